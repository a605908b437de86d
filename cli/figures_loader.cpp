/*
 * Finds and opens the shared figures module and returns the function table that its entry point
 * hands back.
 */
#include "figures_loader.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace tavik::cli {

const FiguresModule* Load_Figures_Module(std::string& error) {
  namespace fs = std::filesystem;
  std::error_code failure;
  // Reading /proc/self/exe works on Linux; when it fails, the search goes straight to the loader's
  // own search path.
  const fs::path program = fs::read_symlink("/proc/self/exe", failure);
  void* handle = nullptr;
  if (!failure) {
    const fs::path beside = program.parent_path().parent_path() / "lib" / kFiguresModuleFile;
    // For /opt/tavik/bin/tavik this is /opt/tavik/lib/libtavik_figures_module.so.
    if (fs::is_regular_file(beside, failure)) handle = ::dlopen(beside.c_str(), RTLD_NOW);
  }
  if (handle == nullptr) handle = ::dlopen(kFiguresModuleFile, RTLD_NOW);
  if (handle == nullptr) {
    // Gives the reason for the last failed dlopen; the file name is printed when it gives none.
    const char* reason = ::dlerror();
    error = std::string("the figures module could not be loaded: ") +
            (reason != nullptr ? reason : kFiguresModuleFile);
    return nullptr;
  }
  using Entry = const FiguresModule* (*)();
  auto entry = reinterpret_cast<Entry>(::dlsym(handle, kFiguresModuleEntry));
  if (entry == nullptr) {
    error = std::string("the figures module has no entry ") + kFiguresModuleEntry;
    return nullptr;
  }
  return entry();
}

}  // namespace tavik::cli
