// Round trips of every input the project has (the bundled examples, the end-to-end cases
// and the fuzz corpus files that read without error) through the tidy keyword writer and
// the JSON model: keyword -> keyword -> a run whose plot file is the original's, byte for
// byte; keyword -> JSON -> keyword gives the tidy text; JSON -> keyword -> JSON is identical.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/keyword_model.h"
#include "tavik/model.h"
#include "tavik/tavik.h"
#include "test_support.h"

namespace tavik {
namespace {

namespace fs = std::filesystem;
using testing::Read_File;
using testing::ScratchDir;
using testing::Write_File;

struct NamedInput {
  std::string name;
  std::string text;
};

// The project's inputs, and the inputs of tests/model/inputs (every block, section type and
// criterion) in each of the three units systems.
std::vector<NamedInput> All_Inputs() {
  std::vector<NamedInput> inputs;
  const fs::path root = TAVIK_SOURCE_DIR;
  for (const char* folder : {"examples", "tests/cases", "fuzz/corpus", "tests/model/inputs"}) {
    for (const auto& entry : fs::directory_iterator(root / folder)) {
      const fs::path& path = entry.path();
      if (std::string(folder) != "fuzz/corpus" && path.extension() != ".inp") continue;
      const std::string text = Read_File(path.string());
      inputs.push_back({path.string(), text});
      if (std::string(folder) != "tests/model/inputs") continue;
      for (const char* units : {"SI", "GENERAL"}) {
        std::string variant = text;
        const std::size_t at = variant.find("Units USCS");
        variant.replace(at, 10, std::string("Units ") + units);
        inputs.push_back({path.string() + " in units " + units, variant});
      }
    }
  }
  return inputs;
}

struct RunFilesText {
  RunOutcome outcome;
  std::string plot;
  std::string report;
};

RunFilesText Run_Text(const ScratchDir& dir, const std::string& stem, const std::string& text) {
  const std::string input = dir.File(stem + ".inp");
  Write_File(input, text);
  RunPaths paths{input, dir.File(stem + ".out"), dir.File(stem + ".plt"), dir.File(stem + ".msg")};
  RunFilesText result;
  result.outcome = Run_Analysis(paths);
  result.plot = fs::exists(paths.plot) ? Read_File(paths.plot) : "";
  result.report = fs::exists(paths.report) ? Read_File(paths.report) : "";
  return result;
}

TEST(ModelRoundTrip, EveryProjectInputRunsTheSameAfterKeywordAndJsonRoundTrips) {
  int round_trips = 0;
  int refused = 0;
  for (const auto& [name, original] : All_Inputs()) {
    SCOPED_TRACE(name);
    const KeywordReading reading = Read_Keyword_Model(original);
    if (reading.Error) {
      // An input the readers refuse: the same error as the run's, its message in the report.
      EXPECT_EQ(name.find("tests/model/inputs"), std::string::npos) << reading.Error->message;
      ScratchDir dir;
      const RunFilesText run = Run_Text(dir, "refused", original);
      EXPECT_EQ(reading.Error->error_number, run.outcome.error_number);
      EXPECT_EQ(reading.Error->code, run.outcome.message_code);
      EXPECT_NE(
          run.report.find(reading.Error->message.substr(0, reading.Error->message.find('\n'))),
          std::string::npos)
          << reading.Error->message;
      ++refused;
      continue;
    }
    ++round_trips;
    const std::string tidy = Write_Keyword_Text(*reading.Problem);

    // The tidy text reads back to the same data, so it writes the same text again.
    const KeywordReading again = Read_Keyword_Model(tidy);
    ASSERT_FALSE(again.Error) << again.Error->message << "\n" << tidy;
    EXPECT_EQ(Write_Keyword_Text(*again.Problem), tidy);

    // keyword -> JSON -> keyword is the tidy text; JSON -> keyword -> JSON is identical.
    const ModelText json = Keyword_To_Json(original);
    ASSERT_TRUE(json.Ok());
    const ModelText keyword = Json_To_Keyword(json.text);
    ASSERT_TRUE(keyword.Ok()) << keyword.issues.front().path << ": "
                              << keyword.issues.front().message << "\n"
                              << json.text;
    EXPECT_EQ(keyword.text, tidy);
    EXPECT_EQ(Keyword_To_Json(keyword.text).text, json.text);

    // The run of the tidy text: the same outcome and the same plot file.
    ScratchDir dir;
    const RunFilesText before = Run_Text(dir, "original", original);
    const RunFilesText after = Run_Text(dir, "tidy", tidy);
    EXPECT_EQ(after.outcome.error_number, before.outcome.error_number);
    EXPECT_EQ(after.plot, before.plot);
  }
  EXPECT_GE(round_trips, 30);
  EXPECT_GE(refused, 1);
}

}  // namespace
}  // namespace tavik
