// What an engineer reads without opening the report, channel by channel: the LRFD verdict of
// a failing design (console line, exit code, JSON, page, batch summary), the explanation of an
// input error, and the load cases a run finished before a runtime error.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "test_support.h"

namespace tavik {
namespace {

using testing::CommandResult;
using testing::Read_File;
using testing::ScratchDir;
using testing::Write_File;
using Json = nlohmann::json;

// The command line is built from the CLI path and the arguments; the output and exit code come
// back in a CommandResult.
CommandResult Run_Tavik(const std::string& arguments) {
  return testing::Run_Command(std::string(TAVIK_CLI_PATH) + " " + arguments);
}

// Test inputs are read from the source tree. Edited copies and every output go to the scratch
// directory.
std::string Source(const std::string& relative) {
  return std::string(TAVIK_SOURCE_DIR) + "/" + relative;
}

// A substring test, so text around the expected phrase does not fail a check.
bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// tests/cases/lrfd_elastic_plastic_pipe.inp: combination 3 develops 1.0842 times the
// factored capacity 0.9 x 1.2e6 in-lb (see its check file); 1 and 2 pass.
TEST(VerdictChannels, AFailingLrfdDesignInEveryChannel) {
  ScratchDir dir;
  // A single run feeds three channels at once: the console line, the JSON (--json) and the page
  // (--plots into dir/page).
  const CommandResult run =
      Run_Tavik("run " + Source("tests/cases/lrfd_elastic_plastic_pipe.inp") + " --out-dir " +
                dir.path().string() + " --json --plots " + dir.File("page"));
  // Exit 5 marks a run that ended normally but whose LRFD design fails, which keeps it apart from
  // 0, 1 and 2.
  EXPECT_EQ(run.exit_code, 5) << run.output;
  // The line joins warning 400 and its count with the verdict. The ratio 1.0842 is of the factored
  // capacity 0.9 x 1.2e6 = 1.08e6 in-lb, so about 1.171e6 in-lb was developed.
  EXPECT_TRUE(Contains(run.output,
                       "tavik: ended normally with warning 400 (1 time): one or more LRFD load "
                       "combinations overloaded the structural capacity of the pile (design "
                       "fails); LRFD design FAILS: 1 of 3 combinations fail (largest moment "
                       "ratio M/phiMn 1.0842 in combination 3 \"Overload: 1.4 DL + 2.2 LL\", "
                       "section 1)"))
      << run.output;

  const Json json = Json::parse(Read_File(dir.File("lrfd_elastic_plastic_pipe.json")));
  EXPECT_EQ(json["lrfd"]["verdict"], "fail");
  // The checks are stored as columns, one array per field indexed by combination, so index 2 is
  // combination 3.
  EXPECT_EQ(json["lrfd"]["checks"]["verdict"], Json::array({"pass", "pass", "fail"}));
  // The comparison is exact, so the JSON must hold the ratio already rounded to the four decimals
  // the console prints.
  EXPECT_EQ(json["lrfd"]["checks"]["ratio"][2], 1.0842);
  EXPECT_EQ(json["lrfd"]["checks"]["name"][2], "Overload: 1.4 DL + 2.2 LL");
  // Warnings are parallel arrays of numbers and counts; here there is one warning, 400, reported
  // once.
  EXPECT_EQ(json["outcome"]["warnings"]["number"], Json::array({400}));
  EXPECT_EQ(json["outcome"]["warnings"]["count"], Json::array({1}));

  // substr keeps a failure message to the start of the page.
  const std::string page = Read_File(dir.File("page/index.html"));
  EXPECT_TRUE(Contains(page, "<p class=\"verdict fail\">LRFD design FAILS: 1 of 3 combinations"))
      << page.substr(0, 3000);
  // In the row of combination 3, both the ratio cell and the verdict cell carry the class fail.
  EXPECT_TRUE(Contains(page, "<td class=\"fail\">1.0842</td><td class=\"fail\">FAIL</td>"));
  EXPECT_TRUE(Contains(page, "Warning 400 (reported 1 time): one or more LRFD load combinations"));

  // The batch: status design_fails, the combination's ratio and verdict, exit code 5.
  const CommandResult batch =
      Run_Tavik("batch " + Source("tests/cases/lrfd_elastic_plastic_pipe.inp") + " --out-dir " +
                dir.File("batch") + " --summary " + dir.File("batch/summary.csv"));
  EXPECT_EQ(batch.exit_code, 5) << batch.output;
  const std::string csv = Read_File(dir.File("batch/summary.csv"));
  // The code column holds -400, the warning number with a minus sign, next to the status
  // design_fails.
  EXPECT_TRUE(Contains(csv, ",design_fails,-400,")) << csv;
  EXPECT_TRUE(Contains(csv, ",3,Overload: 1.4 DL + 2.2 LL,")) << csv;
  // Each combination's row ends with its ratio and verdict: 1.0842,fail for combination 3 and
  // 0.888,pass for a passing one.
  EXPECT_TRUE(Contains(csv, ",1.0842,fail\n")) << csv;
  EXPECT_TRUE(Contains(csv, ",0.888,pass\n")) << csv;
}

TEST(VerdictChannels, AnInputErrorIsExplainedOnTheConsoleLineAndInTheBatchSummary) {
  ScratchDir dir;
  std::string text = Read_File(Source("tests/cases/lrfd_elastic_plastic_pipe.inp"));
  // The 10 characters replaced are the whole number 29000000.0, and the x makes it unreadable.
  text.replace(text.find("29000000.0"), 10, "29x00000.0");
  Write_File(dir.File("bad.inp"), text);
  // The same explanation, naming the block, the line and the offending text, must reach the run's
  // console line, its page, and the batch output.
  const std::string explained =
      "In the SECTIONS block, line 31 of the input file, the value \"29x00000.0\" cannot be "
      "read as a number.";
  const CommandResult run =
      Run_Tavik("run " + dir.File("bad.inp") + " --plots " + dir.File("page"));
  EXPECT_EQ(run.exit_code, 1);
  EXPECT_TRUE(Contains(run.output,
                       "input error 190 (INP00090): a value of the input file "
                       "cannot be read as a number"))
      << run.output;
  EXPECT_TRUE(Contains(run.output, explained)) << run.output;
  EXPECT_TRUE(Contains(Read_File(dir.File("page/index.html")), "line 31 of the input file"));

  const CommandResult batch =
      Run_Tavik("batch " + dir.File("bad.inp") + " --summary " + dir.File("summary.csv"));
  // A batch whose only run ends on an input error exits 1, as the run does.
  EXPECT_EQ(batch.exit_code, 1);
  EXPECT_TRUE(Contains(batch.output, explained)) << batch.output;
  EXPECT_TRUE(Contains(Read_File(dir.File("summary.csv")), "line 31 of the input file"));
}

// The bundled drilled shaft with load case 2 raised from 80 to 900 kips ends on runtime
// error 9 (excess deflection) after load case 1.
TEST(VerdictChannels, ARunEndedOnAnErrorExportsAndShowsTheLoadCasesItFinished) {
  ScratchDir dir;
  std::string text = Read_File(Source("examples/drilled_shaft_clay_over_sand.inp"));
  // The record is found by its whole text so that only the load of case 2 changes, from 80000.0 to
  // 900000.0.
  const std::string second = "2 1 80000.0 0.0 300000.0 1";
  text.replace(text.find(second), second.size(), "2 1 900000.0 0.0 300000.0 1");
  Write_File(dir.File("over.inp"), text);
  const CommandResult run =
      Run_Tavik("run " + dir.File("over.inp") + " --json --plots " + dir.File("page"));
  // The runtime error exits 2; error 9 is shown as 209 with the code RUN00009.
  EXPECT_EQ(run.exit_code, 2) << run.output;
  EXPECT_TRUE(Contains(run.output, "runtime error 209 (RUN00009)")) << run.output;
  EXPECT_TRUE(Contains(run.output,
                       "The computed deflection is larger than the specified excess "
                       "deflection limit."))
      << run.output;
  // A partial JSON is still named because load case 1 finished before the error.
  EXPECT_TRUE(Contains(run.output, "; partial JSON: " + dir.File("over.json"))) << run.output;

  const Json json = Json::parse(Read_File(dir.File("over.json")));
  // The outcome marks the results incomplete, names load case 2 as the one that failed, and gives
  // the error title; load_cases holds case 1 alone.
  EXPECT_EQ(json["outcome"]["complete"], false);
  EXPECT_EQ(json["outcome"]["failed_load_case"], 2);
  EXPECT_EQ(json["outcome"]["error_title"], "Runtime Error No. 9");
  ASSERT_EQ(json["load_cases"].size(), 1u);
  EXPECT_EQ(json["load_cases"][0]["number"], 1);

  const std::string page = Read_File(dir.File("page/index.html"));
  // The page names the failing case out of the total and says the case before it is shown; the
  // <img> check confirms that its figures were drawn.
  EXPECT_TRUE(Contains(page,
                       "Incomplete results: the run ended on an error in load case 2 of 2. "
                       "The load case before it, 1, was analysed to the end and is shown."))
      << page.substr(0, 3000);
  EXPECT_TRUE(Contains(page, "Runtime Error No. 9: An error in the analysis"));
  EXPECT_TRUE(Contains(page, "<img"));  // the figures of load case 1
}

}  // namespace
}  // namespace tavik
