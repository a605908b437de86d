/*
 * Test helpers for per-process scratch folders, whole-file reading and writing, and running shell
 * commands or test code while collecting their output. Files written through Write_File can also
 * be copied into a capture folder. The size-limited runners fork a child that lowers its file-size
 * limit and ignores SIGXFSZ. The parent reads everything the child writes into a pipe until it
 * closes, then reaps the child. A child killed by a signal gives exit code -1.
 */
#include "test_support.h"

#include <sys/resource.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

#include <unistd.h>

namespace tavik::testing {

namespace {
// Shared by all ScratchDir objects so each one in a process gets a distinct name, e.g.
// tavik_test_<pid>_0 and then tavik_test_<pid>_1.
std::atomic<int> scratch_counter{0};
}

ScratchDir::ScratchDir() {
  path_ = std::filesystem::temp_directory_path() /
          ("tavik_test_" + std::to_string(::getpid()) + "_" + std::to_string(scratch_counter++));
  // A leftover folder from an earlier process with the same pid is emptied first, so each scratch
  // folder starts empty.
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

ScratchDir::~ScratchDir() {
  // The error_code overload keeps a failed delete from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

namespace {
// With TAVIK_CAPTURE_INPUTS naming a folder, every input data file a test writes is also kept
// there, named after the test, so that the identity guard (tests/identity) can run the same
// inputs through the program.
void Capture_Input(const std::string& path, const std::string& text) {
  const char* folder = std::getenv("TAVIK_CAPTURE_INPUTS");
  if (folder == nullptr || std::filesystem::path(path).extension() != ".inp") return;
  const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
  // Outside a running test there is no name to file the copy under, so nothing is kept.
  if (test == nullptr) return;
  std::string name = std::string(test->test_suite_name()) + "." + test->name();
  for (char& c : name) {
    // Parameterized suite and test names contain '/', which would otherwise create subfolders.
    if (c == '/') c = '_';
  }
  const std::string stem = name + "." + std::filesystem::path(path).stem().string();
  std::filesystem::path kept = std::filesystem::path(folder) / (stem + ".inp");
  // An existing copy is never overwritten: a second write of a.inp in one test is kept as
  // Suite.Test.a_2.inp, then _3.
  for (int copy = 2; std::filesystem::exists(kept); ++copy) {
    kept = std::filesystem::path(folder) / (stem + "_" + std::to_string(copy) + ".inp");
  }
  std::ofstream out(kept, std::ios::binary);
  out << text;
}
}  // namespace

void Write_File(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  Capture_Input(path, text);
}

std::string Read_File(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A missing file yields an empty string, because the failed stream supplies no characters.
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::vector<std::string> Read_Lines(const std::string& path) {
  std::vector<std::string> lines;
  std::istringstream in(Read_File(path));
  // A trailing newline adds no empty entry, while a last line without one is still kept.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

CommandResult Run_Command(const std::string& command) {
  CommandResult result{-1, ""};
  std::FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return result;
  std::array<char, 512> buffer;
  while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) result.output += buffer.data();
  const int status = ::pclose(pipe);
  result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

namespace {
// Everything the other end of a pipe writes until it closes it.
std::string Read_All(int fd) {
  std::string text;
  std::array<char, 4096> buffer;
  for (;;) {
    const ssize_t got = ::read(fd, buffer.data(), buffer.size());
    if (got > 0) {
      text.append(buffer.data(), static_cast<std::size_t>(got));
    } else if (got == 0 || errno != EINTR) {
      return text;
    }
  }
}

void Limit_File_Size(long max_file_bytes) {
  const rlimit limit{static_cast<rlim_t>(max_file_bytes), static_cast<rlim_t>(max_file_bytes)};
  ::setrlimit(RLIMIT_FSIZE, &limit);
  // With SIGXFSZ ignored, a write past the limit fails with an error instead of killing the child.
  std::signal(SIGXFSZ, SIG_IGN);
}

// Forks; the child runs `child` with its standard output (and error, with `both`) and the
// returned text going into a pipe. Returns the pipe's text and the child's exit code.
CommandResult Fork_With_Pipe(const std::function<void(int)>& child) {
  int fds[2];
  if (::pipe(fds) != 0) return {-1, ""};
  const pid_t pid = ::fork();
  if (pid < 0) return {-1, ""};
  if (pid == 0) {
    ::close(fds[0]);
    child(fds[1]);
    ::_exit(0);
  }
  ::close(fds[1]);
  // The pipe is drained before waitpid, so a child that fills the pipe buffer cannot block
  // forever.
  CommandResult result{-1, Read_All(fds[0])};
  ::close(fds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}
}  // namespace

std::string In_Child_With_File_Size_Limit(long max_file_bytes,
                                          const std::function<std::string()>& body) {
  return Fork_With_Pipe([&](int out) {
           Limit_File_Size(max_file_bytes);
           const std::string text = body();
           for (std::size_t done = 0; done < text.size();) {
             const ssize_t put = ::write(out, text.data() + done, text.size() - done);
             // A short write is continued from where it stopped; a failed write leaves the text
             // cut short.
             if (put <= 0) break;
             done += static_cast<std::size_t>(put);
           }
         })
      .output;
}

CommandResult Run_Command_With_File_Size_Limit(const std::string& command, long max_file_bytes) {
  return Fork_With_Pipe([&](int out) {
    Limit_File_Size(max_file_bytes);
    ::dup2(out, STDOUT_FILENO);
    ::dup2(out, STDERR_FILENO);
    ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  });
}

}  // namespace tavik::testing
