// Helpers shared by the tests: scratch folders and whole-file reads.
#ifndef TAVIK_TESTS_TEST_SUPPORT_H
#define TAVIK_TESTS_TEST_SUPPORT_H

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace tavik::testing {

// A fresh empty folder for one test, removed when the object goes out of scope.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::string File(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

void Write_File(const std::string& path, const std::string& text);
std::string Read_File(const std::string& path);
// The file's lines without their line ends.
std::vector<std::string> Read_Lines(const std::string& path);

// A shell command run to its end: its exit code (-1 when it did not exit normally) and its
// standard output and standard error together.
struct CommandResult {
  int exit_code;
  std::string output;
};
CommandResult Run_Command(const std::string& command);

// A disk that fills up, without privileges: `body` (or the shell command) runs in a child
// process whose files may not grow beyond `max_file_bytes`. A write past that fails with
// EFBIG, as one on a full disk fails with ENOSPC (SIGXFSZ is ignored, so the write returns
// its error instead of ending the process). The child's text (what `body` returned) or
// the command's result comes back to the caller.
std::string In_Child_With_File_Size_Limit(long max_file_bytes,
                                          const std::function<std::string()>& body);
CommandResult Run_Command_With_File_Size_Limit(const std::string& command, long max_file_bytes);

}  // namespace tavik::testing

#endif  // TAVIK_TESTS_TEST_SUPPORT_H
