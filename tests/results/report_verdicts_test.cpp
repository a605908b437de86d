// What the results take from the report and the run-message file beside the plot file: the
// LRFD verdicts, the warnings in words, how the run ended and the load cases a run finished
// before an error.
#include "results/report_verdicts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "results/plot_file_reader.h"
#include "results/results_test_support.h"
#include "results/warning_meanings.h"
#include "run/warning_summary.h"

namespace tavik::results {
namespace {

using tavik::testing::Read_File;
using tavik::testing::ScratchDir;
using testing::Run_Engine_On_Text;
using testing::Source_File;

// Every warning text of the engine is recognised as its own number, joined as the reader
// joins the summary's lines (trailing blanks dropped, empty lines skipped, one blank between).
TEST(WarningMeanings, EveryWarningTextIsRecognisedAndHasAMeaning) {
  int texts = 0;
  for (int w = 1; w <= 4000; ++w) {
    const auto lines = Warning_Text(w);
    if (lines.empty()) continue;
    ++texts;
    std::string joined;
    for (std::string_view line : lines) {
      while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
      while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
      if (line.empty()) continue;
      if (!joined.empty()) joined.push_back(' ');
      joined.append(line.data(), line.size());
    }
    EXPECT_EQ(Identify_Warning(joined), w) << joined;
    EXPECT_EQ(Warning_Meaning(w).find("no description"), std::string::npos) << w;
  }
  EXPECT_EQ(texts, 46);  // the warning texts of the warning summary, 302 to 3264
  EXPECT_EQ(Warning_Meaning(1234), "warning 1234 (no description; see the report)");
}

// tests/cases/lrfd_elastic_plastic_pipe.inp: an elastic-plastic pipe of plastic moment
// Mp = 1.2e6 in-lb, phi = 0.9 in every combination, so the factored capacity is
// phi*Mp = 1,080,000 in-lb; the report's ratio is the largest moment over it. Combination 3
// (1.4 x 5 + 2.2 x 10 = 29 kips) develops 1,170,902 in-lb: 1.0842, it fails; 1 and 2 pass.
TEST(ReportVerdicts, LrfdChecksNamesAndWarningOfAFailingDesign) {
  ScratchDir dir;
  const std::string stem = Run_Engine_On_Text(
      dir, "lrfd", Read_File(Source_File("tests/cases/lrfd_elastic_plastic_pipe.inp")));
  const ReadResult read = Read_Results(stem + ".plt", stem + ".out", stem + ".msg");
  ASSERT_TRUE(read.ok) << read.error;
  const RunResults& r = read.results;
  ASSERT_EQ(r.lrfd_checks.size(), 3u);
  const char* names[] = {"Strength I: 1.25 DL + 1.75 LL", "Live load alone",
                         "Overload: 1.4 DL + 2.2 LL"};
  for (int c = 0; c < 3; ++c) {
    const LrfdCheck& check = r.lrfd_checks[c];
    SCOPED_TRACE(c + 1);
    EXPECT_EQ(check.combination, c + 1);
    EXPECT_EQ(check.section, 1);
    EXPECT_EQ(check.resistance_factor, 0.9);
    ASSERT_TRUE(check.capacity.has_value());
    EXPECT_EQ(*check.capacity, 0.9 * 1.2e6);
    ASSERT_TRUE(check.ratio.has_value());
    EXPECT_NEAR(*check.ratio, check.max_moment / *check.capacity, 0.6e-4);
    // The check's moment is the combination's largest moment of the summary.
    EXPECT_NEAR(check.max_moment, r.load_cases[c].summary->max_moment, 0.5);
    EXPECT_EQ(check.verdict, c == 2 ? LrfdVerdict::kFail : LrfdVerdict::kPass);
    EXPECT_EQ(r.load_cases[c].name, names[c]);
  }
  EXPECT_EQ(*r.lrfd_checks[2].ratio, 1.0842);
  EXPECT_TRUE(Lrfd_Design_Fails(r));
  EXPECT_EQ(Largest_Lrfd_Ratio(r, 3), 1.0842);
  EXPECT_EQ(Lrfd_Verdict_In_Words(r),
            "LRFD design FAILS: 1 of 3 combinations fail (largest moment ratio M/phiMn 1.0842 "
            "in combination 3 \"Overload: 1.4 DL + 2.2 LL\", section 1)");
  ASSERT_EQ(r.warnings.size(), 1u);
  EXPECT_EQ(r.warnings[0], (WarningTally{400, 1}));
  EXPECT_EQ(r.ending.closing,
            "The analysis ended with one or more warning messages. The analysis ended normally.");
  EXPECT_TRUE(r.ending.explanation.empty());
  // The report's head: the first title line, the input file, the engine's version.
  EXPECT_EQ(r.identity.title,
            "LRFD check of an elastic-plastic steel pipe pile on an elastic subgrade (US "
            "customary units)");
  EXPECT_EQ(r.identity.input_file, "lrfd.inp");
  EXPECT_EQ(r.identity.engine_version, "6.0.27");
  EXPECT_FALSE(r.identity.date.empty());
}

TEST(ReportVerdicts, APassingDesignAndARunWithoutLrfd) {
  ScratchDir dir;
  // Combination 3 at the factors of combination 1 passes like it: no combination fails.
  std::string text = Read_File(Source_File("tests/cases/lrfd_elastic_plastic_pipe.inp"));
  const std::string overload = "3 1.4 2.2 ";
  text.replace(text.find(overload), overload.size(), "3 1.25 1.75 ");
  const std::string passing = Run_Engine_On_Text(dir, "passing", text);
  const ReadResult read = Read_Results(passing + ".plt", passing + ".out");
  ASSERT_TRUE(read.ok) << read.error;
  EXPECT_FALSE(Lrfd_Design_Fails(read.results));
  EXPECT_TRUE(read.results.warnings.empty());
  EXPECT_EQ(Lrfd_Verdict_In_Words(read.results)
                .rfind("LRFD design passes: all 3 combinations "
                       "pass (largest moment ratio M/phiMn 0.8880",
                       0),
            0u)
      << Lrfd_Verdict_In_Words(read.results);

  const std::string plain = Run_Engine_On_Text(
      dir, "plain", Read_File(Source_File("examples/drilled_shaft_clay_over_sand.inp")));
  const ReadResult none = Read_Results(plain + ".plt", plain + ".out");
  ASSERT_TRUE(none.ok);
  EXPECT_TRUE(none.results.lrfd_checks.empty());
  EXPECT_EQ(Lrfd_Verdict_In_Words(none.results), "");
}

// The bundled drilled shaft with its second load case raised from 80 to 900 kips: the head
// deflection passes the 100-in excess-deflection limit (runtime error 9). Load case 1 was
// analysed to the end and must read as in the run without the overload.
TEST(PartialResults, ARunEndedOnAnErrorKeepsTheLoadCasesItFinished) {
  ScratchDir dir;
  const std::string example = Read_File(Source_File("examples/drilled_shaft_clay_over_sand.inp"));
  std::string text = example;
  const std::string second = "2 1 80000.0 0.0 300000.0 1";
  text.replace(text.find(second), second.size(), "2 1 900000.0 0.0 300000.0 1");
  const std::string failed = Run_Engine_On_Text(dir, "failed", text);
  const std::string whole = Run_Engine_On_Text(dir, "whole", example);

  const ReadResult read = Read_Results(failed + ".plt", failed + ".out", failed + ".msg");
  ASSERT_TRUE(read.ok) << read.error;
  const RunResults& r = read.results;
  EXPECT_FALSE(r.complete);
  EXPECT_EQ(r.cases_announced, 2);
  ASSERT_EQ(r.load_cases.size(), 1u);
  EXPECT_FALSE(r.load_cases[0].summary.has_value());
  const ReadResult reference = Read_Results(whole + ".plt", whole + ".out");
  ASSERT_TRUE(reference.ok);
  EXPECT_TRUE(reference.results.complete);
  EXPECT_EQ(r.load_cases[0].nodes, reference.results.load_cases[0].nodes);
  EXPECT_EQ(r.ending.error_title, "Runtime Error No. 9");
  EXPECT_NE(r.ending.explanation.find(
                "Problem: The computed deflection is larger than the specified excess "
                "deflection limit."),
            std::string::npos)
      << r.ending.explanation;
  EXPECT_EQ(r.ending.closing, "The analysis ended due to a runtime error.");
}

// An input error: the explanation names the block, the line and the value.
TEST(PartialResults, AnInputErrorIsExplainedFromTheMessageFile) {
  ScratchDir dir;
  std::string text = Read_File(Source_File("tests/cases/lrfd_elastic_plastic_pipe.inp"));
  text.replace(text.find("29000000.0"), 10, "29x00000.0");
  const std::string stem = Run_Engine_On_Text(dir, "bad", text);
  const RunEnding ending = Read_Run_Ending(stem + ".msg");
  EXPECT_EQ(ending.error_title, "Input Data Error No. 90");
  EXPECT_EQ(ending.explanation,
            "Problem: In the SECTIONS block, line 31 of the input file, the value \"29x00000.0\" "
            "cannot be read as a number. Solution: Correct the value in the input file.");
  EXPECT_FALSE(Read_Results(stem + ".plt").ok);  // no record before the error
}

// The block of a line out of place (input error 99) has no "Error" heading of its own kind:
// its explanation shows the line, and where the file ended when that is the fault.
TEST(PartialResults, ALineOutOfPlaceIsExplainedWithTheLine) {
  ScratchDir dir;
  const std::string title = "TAVIKP6\nTITLE\nt\nt\nt\nt\nt\n";
  const RunEnding ended =
      Read_Run_Ending(Run_Engine_On_Text(dir, "ended", title + "OPTIONS\nUnits USCS\n") + ".msg");
  EXPECT_EQ(ended.error_title, "INPUT ERROR");
  EXPECT_EQ(ended.explanation,
            "The input file ended inside the OPTIONS block. The following line is unrecognized "
            "or is out-of-order");
  const RunEnding stray =
      Read_Run_Ending(Run_Engine_On_Text(dir, "stray", title + "SOIL LAYRS\n") + ".msg");
  EXPECT_EQ(stray.explanation, "The following line is unrecognized or is out-of-order SOIL LAYRS");
}

}  // namespace
}  // namespace tavik::results
