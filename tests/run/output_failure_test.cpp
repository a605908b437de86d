// A run whose output files cannot be written completely (a full disk, a file-size limit)
// ends on runtime error 40, naming the file and the reason, never "ended normally".
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tavik/tavik.h"
#include "test_support.h"

namespace tavik {
namespace {

using testing::In_Child_With_File_Size_Limit;
using testing::Read_File;
using testing::Read_Lines;
using testing::ScratchDir;

std::string Example(const std::string& name) {
  return std::string(TAVIK_SOURCE_DIR) + "/examples/" + name + ".inp";
}

RunPaths Paths_In(const ScratchDir& dir, const std::string& example) {
  return RunPaths{Example(example), dir.File("run.out"), dir.File("run.plt"), dir.File("run.msg")};
}

// The status and meaning a run gives in a child process limited to `max_file_bytes` per file.
std::string Outcome_With_Limit(const RunPaths& paths, long max_file_bytes) {
  return In_Child_With_File_Size_Limit(max_file_bytes, [&] {
    const RunOutcome outcome = Run_Analysis(paths);
    return std::to_string(outcome.status) + " " + outcome.error_meaning;
  });
}

// The last line of a file that is not empty, trailing blanks kept.
std::string Last_Text_Line(const std::string& path) {
  const std::vector<std::string> lines = Read_Lines(path);
  const auto last = std::find_if(lines.rbegin(), lines.rend(),
                                 [](const std::string& line) { return !line.empty(); });
  return last == lines.rend() ? "" : *last;
}

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Sizes of the complete files, from the bundled examples' runs: prestressed square pile:
// report 40,239 bytes, plot file 32,465; elastic SI pile: report 19,274, plot file 37,495;
// the run-message files are under 2,500. A limit between the two larger sizes cuts one file
// only; the run must name that file and end on error 40 however far it got.
TEST(OutputFailure, AFileCutByAFullDiskEndsTheRunOnRuntimeError40) {
  struct Case {
    const char* example;
    long limit;
    const char* failed;  // the file the run must name
  };
  const Case cases[] = {
      {"prestressed_square_pile_sand", 36 * 1024, "run.out"},
      {"elastic_pile_stiff_clay_si", 24 * 1024, "run.plt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.example);
    ScratchDir dir;
    const RunPaths paths = Paths_In(dir, c.example);
    const std::string outcome = Outcome_With_Limit(paths, c.limit);
    EXPECT_EQ(outcome, "240 an output file could not be written completely: " + dir.File(c.failed) +
                           ": file too large");
    EXPECT_EQ(std::filesystem::file_size(dir.File(c.failed)), static_cast<std::uintmax_t>(c.limit));
    // The run-message file, which did fit, says why the run ended and ends on it.
    const std::string messages = Read_File(paths.messages);
    EXPECT_TRUE(Contains(messages,
                         "**** Runtime Error No. 40 ****\n\nAn output file could not "
                         "be written completely: " +
                             dir.File(c.failed) + ": file too large\n"))
        << messages;
    EXPECT_FALSE(Contains(messages, "ended normally"));
    EXPECT_EQ(Last_Text_Line(paths.messages), "The analysis ended due to a runtime error. ");
  }
  // With the plot file cut, the report could still be written: it says so too.
  ScratchDir dir;
  const RunPaths paths = Paths_In(dir, "elastic_pile_stiff_clay_si");
  Outcome_With_Limit(paths, 24 * 1024);
  const std::string report = Read_File(paths.report);
  EXPECT_TRUE(Contains(report, "**** Runtime Error No. 40 ****"));
  EXPECT_TRUE(Contains(report, "Tavik ended prematurely due to runtime error number RUN00040"));
  EXPECT_FALSE(Contains(report, "ended normally"));
  EXPECT_EQ(Last_Text_Line(paths.report), "The analysis ended due to a runtime error. ");
}

// The limit is the only cause: with room for every file the same run ends normally.
TEST(OutputFailure, TheSameRunWithRoomEndsNormally) {
  ScratchDir dir;
  EXPECT_EQ(Outcome_With_Limit(Paths_In(dir, "prestressed_square_pile_sand"), 1 << 20), "0 ");
}

// A run-message file on a device that is always full (writes fail with ENOSPC): the report
// and the plot file are complete, the report says why the run did not end normally, and the
// console says it as the run-message file could not.
TEST(OutputFailure, AFullRunMessageFileIsNamedOnTheConsoleAndInTheReport) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  ScratchDir dir;
  RunPaths paths = Paths_In(dir, "elastic_pile_stiff_clay_si");
  paths.messages = "/dev/full";
  ::testing::internal::CaptureStderr();
  const RunOutcome outcome = Run_Analysis(paths);
  const std::string console = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(outcome.status, 240);
  EXPECT_EQ(outcome.message_code, "RUN00040");
  EXPECT_EQ(outcome.error_meaning,
            "an output file could not be written completely: /dev/full: no space left on device");
  EXPECT_EQ(console,
            "**** Runtime Error No. 40 ****\nAn output file could not be written completely: "
            "/dev/full: no space left on device\n");
  EXPECT_TRUE(Contains(Read_File(paths.report), "**** Runtime Error No. 40 ****"));
  EXPECT_EQ(Last_Text_Line(paths.report), "The analysis ended due to a runtime error. ");
}

// Files that could not be written are what a host must learn first, even of a run that
// ended on an error of its input: an empty input (input error 25) with a full run-message
// file gives 240.
TEST(OutputFailure, AFailedWriteOutranksAnEarlierError) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  ScratchDir dir;
  testing::Write_File(dir.File("empty.inp"), "");
  const RunPaths paths{dir.File("empty.inp"), dir.File("run.out"), dir.File("run.plt"),
                       "/dev/full"};
  ::testing::internal::CaptureStderr();
  const RunOutcome outcome = Run_Analysis(paths);
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(outcome.status, 240);
  EXPECT_EQ(outcome.message_code, "RUN00040");
}

// A host calling TGO gets the error number, not 0.
TEST(OutputFailure, TgoReturns240) {
  ScratchDir dir;
  testing::Write_File(dir.File("NAMES.DAT"),
                      Example("prestressed_square_pile_sand") + "\nrun.out\nrun.plt\nrun.msg\n");
  const std::string status = In_Child_With_File_Size_Limit(36 * 1024, [&] {
    std::filesystem::current_path(dir.path());
    return std::to_string(TGO(kInterfaceVersion));
  });
  EXPECT_EQ(status, "240");
}

}  // namespace
}  // namespace tavik
