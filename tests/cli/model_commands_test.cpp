// tavik convert and tavik check as a user runs them, and tavik run on a JSON model.
#include <gtest/gtest.h>

#include <string>

#include "test_support.h"

namespace tavik {
namespace {

using testing::Read_File;
using testing::Run_Command;
using testing::ScratchDir;
using testing::Write_File;

// Appending "2>&1" makes the shell merge the program's standard error into the captured output, so
// the searches of result.output below see messages written to either stream.
std::string Tavik(const std::string& arguments) {
  return std::string(TAVIK_CLI_PATH) + " " + arguments + " 2>&1";
}
// Every test here starts from this bundled keyword input, and the tests that edit it search for
// its exact text ("MaxIterations 100"), so changing the example can break them.
const std::string kExample =
    std::string(TAVIK_SOURCE_DIR) + "/examples/drilled_shaft_clay_over_sand.inp";

// The example goes to JSON and the JSON back to keyword form. Each file runs beside itself in the
// scratch directory, and both plot files must match, byte for byte, the plot file of the example
// run unchanged.
TEST(ConvertCommand, KeywordToJsonAndBackRunsToTheSamePlotFile) {
  ScratchDir dir;
  const std::string json = dir.File("shaft.json");
  const std::string back = dir.File("back.inp");
  ASSERT_EQ(Run_Command(Tavik("convert " + kExample + " -o " + json)).exit_code, 0);
  ASSERT_EQ(Run_Command(Tavik("convert " + json + " -o " + back)).exit_code, 0);
  const auto from_json = Run_Command(Tavik("run " + json));
  EXPECT_EQ(from_json.exit_code, 0) << from_json.output;
  ASSERT_EQ(Run_Command(Tavik("run " + back)).exit_code, 0);
  // The unchanged example is run into its own folder so that its plot file lands in the scratch
  // directory and not beside the example in the source tree.
  ASSERT_EQ(Run_Command(Tavik("run " + kExample + " --out-dir " + dir.File("original"))).exit_code,
            0);
  const std::string original = Read_File(dir.File("original/drilled_shaft_clay_over_sand.plt"));
  EXPECT_EQ(Read_File(dir.File("shaft.plt")), original);
  EXPECT_EQ(Read_File(dir.File("back.plt")), original);
}

TEST(ConvertCommand, RefusesUnknownExtensionsAndReportsFaults) {
  ScratchDir dir;
  // An output name ending in .txt is refused as a usage error, exit 64.
  EXPECT_EQ(Run_Command(Tavik("convert " + kExample + " -o " + dir.File("x.txt"))).exit_code, 64);
  const std::string bad = dir.File("bad.json");
  // The top-level keys are accepted, but the one section has a type outside the allowed set;
  // conversion exits 1 and names the fault by its JSON path, sections[0].type.
  Write_File(bad, R"({"units": "US", "options": {}, "sections": [{"type": "pile"}]})");
  const auto result = Run_Command(Tavik("convert " + bad + " -o " + dir.File("bad.inp")));
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_NE(result.output.find("sections[0].type: must be one of"), std::string::npos)
      << result.output;
}

TEST(CheckCommand, ExitCodesAndProblemsWithLineOrPath) {
  ScratchDir dir;
  const auto clean = Run_Command(Tavik("check " + kExample));
  EXPECT_EQ(clean.exit_code, 0);
  EXPECT_NE(clean.output.find("0 errors, 0 warnings"), std::string::npos);

  std::string text = Read_File(kExample);
  // The 17 characters replaced are exactly "MaxIterations 100"; with the limit lowered to 10,
  // check must refuse the file.
  text.replace(text.find("MaxIterations 100"), 17, "MaxIterations 10");
  const std::string bad = dir.File("bad.inp");
  Write_File(bad, text);
  const auto refused = Run_Command(Tavik("check " + bad));
  EXPECT_EQ(refused.exit_code, 1);
  // Line 17 of the example is the iteration limit: input error 95.
  EXPECT_NE(refused.output.find("bad.inp:17: input error 195 (INP00095)"), std::string::npos)
      << refused.output;

  const std::string json = dir.File("bad.json");
  ASSERT_EQ(Run_Command(Tavik("convert " + kExample + " -o " + json)).exit_code, 0);
  std::string model = Read_File(json);
  // The 21 characters are "max_iterations": 100 with its quotes, so the converted model carries
  // the same lowered limit, and the problem is located by its path instead of a line.
  model.replace(model.find("\"max_iterations\": 100"), 21, "\"max_iterations\": 10");
  Write_File(json, model);
  const auto json_refused = Run_Command(Tavik("check " + json));
  EXPECT_EQ(json_refused.exit_code, 1);
  EXPECT_NE(json_refused.output.find("options.max_iterations: input error 195"), std::string::npos)
      << json_refused.output;
  // check writes no file.
  EXPECT_FALSE(std::filesystem::exists(dir.File("bad.out")));
}

// This model has two faults, sections that is not an array and the unknown key sand. The run ends
// on INP00089 with exit 1 and still writes a report beside the input.
TEST(RunCommand, JsonModelWithFaultsEndsOnInputError89) {
  ScratchDir dir;
  const std::string bad = dir.File("bad.json");
  Write_File(bad, R"({"units": "US", "sections": {}, "sand": 1})");
  const auto result = Run_Command(Tavik("run " + bad));
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_NE(result.output.find("INP00089"), std::string::npos) << result.output;
  // The report lists both faults, each with its path, and not only the first one found.
  const std::string report = Read_File(dir.File("bad.out"));
  EXPECT_NE(report.find("sand: is not a key of this object"), std::string::npos) << report;
  EXPECT_NE(report.find("sections: must be an array"), std::string::npos) << report;
}

}  // namespace
}  // namespace tavik
