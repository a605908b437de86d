// What an input data file may be: a readable regular file of at most 64 MiB whose lines hold
// at most 65,536 characters. Anything else ends the run at once, with bounded memory, on the
// error that says why; nothing is ever waited on.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "core/input_file.h"
#include "tavik/tavik.h"
#include "test_support.h"

namespace tavik {
namespace {

using testing::Read_File;
using testing::ScratchDir;
using testing::Write_File;

constexpr auto kTimeBound = std::chrono::seconds(1);

struct TimedOutcome {
  RunOutcome outcome;
  std::chrono::steady_clock::duration elapsed;
};

TimedOutcome Run_Timed(const ScratchDir& dir, const std::string& input) {
  const RunPaths paths{input, dir.File("run.out"), dir.File("run.plt"), dir.File("run.msg")};
  const auto start = std::chrono::steady_clock::now();
  ::testing::internal::CaptureStderr();
  TimedOutcome timed{Run_Analysis(paths), {}};
  ::testing::internal::GetCapturedStderr();
  timed.elapsed = std::chrono::steady_clock::now() - start;
  return timed;
}

// A file of `bytes` zero bytes that takes no room on disk.
void Make_Sparse_File(const std::string& path, std::uintmax_t bytes) {
  Write_File(path, "");
  std::filesystem::resize_file(path, bytes);
}

// Endless devices, a directory, a FIFO nobody writes to and a file beyond the size limit:
// each is the input data file that cannot be opened (runtime error 18), with the reason.
TEST(InputFileLimits, WhatIsNoReadableRegularFileEndsOnRuntimeError18) {
  ScratchDir dir;
  const std::string fifo = dir.File("pipe.inp");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::filesystem::create_directory(dir.File("folder.inp"));
  // 200 MB, beyond the 64 MiB limit (sparse: it is refused by its size, before any read).
  Make_Sparse_File(dir.File("huge.inp"), 200'000'000);
  struct Case {
    std::string input;
    std::string reason;
  };
  const Case cases[] = {
      {"/dev/zero", "a device, not a regular file"},
      {"/dev/urandom", "a device, not a regular file"},
      {dir.File("folder.inp"), "a directory, not a regular file"},
      {fifo, "a FIFO (named pipe), not a regular file"},
      {dir.File("huge.inp"), "larger than 64 MiB, the most an input data file may hold"},
      {dir.File("absent.inp"), "no such file or directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    const TimedOutcome run = Run_Timed(dir, c.input);
    EXPECT_LT(run.elapsed, kTimeBound);
    EXPECT_EQ(run.outcome.status, 218);
    EXPECT_EQ(run.outcome.error_meaning,
              "the input data file cannot be opened: " + c.input + ": " + c.reason);
  }
}

// A line beyond the limit (a file of zero bytes without a line end, as a disk image or a
// binary file holds) is input error 93, naming the line; one at the limit is read as usual.
TEST(InputFileLimits, AnOverlongLineEndsOnInputError93) {
  ScratchDir dir;
  Make_Sparse_File(dir.File("zeros.inp"), std::uintmax_t{60} << 20);
  Write_File(dir.File("long.inp"), "TAVIKP6\n" + std::string(65537, 'x') + "\r\n");
  for (const std::string name : {"zeros.inp", "long.inp"}) {
    SCOPED_TRACE(name);
    const TimedOutcome run = Run_Timed(dir, dir.File(name));
    EXPECT_LT(run.elapsed, kTimeBound);
    EXPECT_EQ(run.outcome.status, 193);
    EXPECT_EQ(run.outcome.message_code, "INP00093");
    const std::string line = name == "zeros.inp" ? "1" : "2";
    EXPECT_NE(Read_File(dir.File("run.msg"))
                  .find("Line " + line + " of the input data file is longer than 65536 characters"),
              std::string::npos);
  }
}

TEST(InputFileLimits, LineAndFileLimitsAreInclusive) {
  struct Case {
    std::string text;
    int first_overlong_line;
  };
  const std::string at_limit(kMaxInputLineLength, 'x');
  const Case cases[] = {
      {at_limit, 0},
      {at_limit + "\r\n" + at_limit + "\n", 0},  // the carriage return is part of the line end
      {"a\n" + at_limit + "x", 2},
      {"a\nb\n" + at_limit + "xx\n" + at_limit + "xx\n", 3},
  };
  for (const Case& c : cases) {
    InputFile file;
    file.Open_Text(c.text);
    EXPECT_EQ(file.First_Overlong_Line(), c.first_overlong_line);
  }
  ScratchDir dir;
  Make_Sparse_File(dir.File("at_limit.inp"), kMaxInputFileBytes);
  Make_Sparse_File(dir.File("over_limit.inp"), kMaxInputFileBytes + 1);
  InputFile file;
  EXPECT_TRUE(file.Open(dir.File("at_limit.inp")));
  EXPECT_EQ(file.Size_Bytes(), kMaxInputFileBytes);
  EXPECT_FALSE(file.Open(dir.File("over_limit.inp")));
  EXPECT_EQ(file.Open_Failure(), "larger than 64 MiB, the most an input data file may hold");
}

}  // namespace
}  // namespace tavik
