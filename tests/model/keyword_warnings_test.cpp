// tavik check's warnings on keyword text the readers accept but a person rarely means, each
// on its line, and the starter files of tavik new, which check clean and run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tavik/model.h"
#include "test_support.h"

namespace tavik {
namespace {

std::string Example() {
  return testing::Read_File(std::string(TAVIK_SOURCE_DIR) +
                            "/examples/drilled_shaft_clay_over_sand.inp");
}

// The whole line `line` of `text` as "\nLINE\n".
std::string Framed(const std::string& line) {
  std::string framed(1, '\n');
  framed.append(line).push_back('\n');
  return framed;
}

int Line_Of(const std::string& text, const std::string& line) {
  const std::size_t at = text.find(Framed(line));
  return at == std::string::npos
             ? -1
             : 1 + static_cast<int>(std::count(text.begin(), text.begin() + at + 1, '\n'));
}

struct WarningCase {
  const char* what;
  const char* from;
  const char* to;
  const char* message_part;
  bool also_error;  // the readers refuse the changed text as well
};

const WarningCase kCases[] = {
    {"decimal comma", "50.0 400.0 0.01", "50.0 400,5 0.01", "decimal comma", false},
    {"text after the values", "36.0", "36.0 inch diameter", "text after the values", false},
    {"gap between layers", "5 15.0 60.0", "5 16.0 60.0", "a gap", false},
    {"overlap between layers", "5 15.0 60.0", "5 14.0 60.0", "an overlap", false},
    {"misspelt keyword", "SOIL LAYERS", "Soil Layers", "did you mean \"SOIL LAYERS\"", true},
    {"options out of order", "ComputeKmatrix NO", "UseTipShear NO", "fixed order", true},
};

TEST(KeywordWarnings, EachIsReportedOnItsLine) {
  for (const WarningCase& c : kCases) {
    SCOPED_TRACE(c.what);
    std::string text = Example();
    const std::size_t at = text.find(Framed(c.from));
    ASSERT_NE(at, std::string::npos);
    text.replace(at + 1, std::string(c.from).size(), c.to);
    const int line = Line_Of(text, c.to);
    const std::vector<ModelIssue> issues = Check_Keyword_Input(text);
    int warnings = 0;
    int errors = 0;
    for (const ModelIssue& issue : issues) {
      if (!issue.warning) {
        ++errors;
        continue;
      }
      ++warnings;
      EXPECT_EQ(issue.line, line);
      EXPECT_NE(issue.message.find(c.message_part), std::string::npos) << issue.message;
    }
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(errors, c.also_error ? 1 : 0);
  }
}

TEST(KeywordWarnings, NotesAfterAnExclamationMarkAndTheBundledExamplesAreClean) {
  std::string text = Example();
  text.replace(text.find("\n36.0\n") + 1, 4, "36.0 ! diameter, in");
  EXPECT_TRUE(Check_Keyword_Input(text).empty());
}

// tavik new writes starter files that check clean and run to a normal end.
TEST(NewCommand, StarterFilesCheckCleanAndRun) {
  testing::ScratchDir dir;
  for (const char* units : {"US", "SI"}) {
    SCOPED_TRACE(units);
    const std::string input = dir.File(std::string("pile_") + units + ".inp");
    const auto made =
        testing::Run_Command(std::string(TAVIK_CLI_PATH) + " new --units " + units + " > " + input);
    ASSERT_EQ(made.exit_code, 0);
    EXPECT_TRUE(Check_Keyword_Input(testing::Read_File(input)).empty());
    const auto run = testing::Run_Command(std::string(TAVIK_CLI_PATH) + " run " + input);
    EXPECT_EQ(run.exit_code, 0) << run.output;
    EXPECT_NE(run.output.find("ended normally"), std::string::npos) << run.output;
  }
}

}  // namespace
}  // namespace tavik
