#include "subcommand.h"

#include <cctype>
#include <fstream>

#include "results/plot_file_reader.h"
#include "results/report_verdicts.h"
#include "results/warning_meanings.h"

namespace tavik::cli {

namespace {

// True when the explanation only says again what the meaning says (the message block of an
// output failure is its meaning with a capital letter).
bool Restates(const std::string& explanation, const std::string& meaning) {
  std::string a = explanation;
  while (!a.empty() && (a.back() == '.' || a.back() == ' ')) a.pop_back();
  if (a.size() != meaning.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(meaning[i]))) {
      return false;
    }
  }
  return true;
}

}  // namespace

std::string Describe_Outcome(const RunOutcome& outcome, const std::string& explanation) {
  if (outcome.error_number > 0) {
    const bool input = outcome.error_number >= 100 && outcome.error_number <= 199;
    std::string text = input ? "ended on input error " : "ended on runtime error ";
    text += std::to_string(outcome.error_number);
    if (!outcome.message_code.empty()) text += " (" + outcome.message_code + ")";
    if (!outcome.error_meaning.empty()) text += ": " + outcome.error_meaning;
    if (!explanation.empty() && !Restates(explanation, outcome.error_meaning)) {
      text += " -- " + explanation;
    }
    return text;
  }
  if (outcome.warnings.empty()) return "ended normally";
  std::vector<results::WarningTally> warnings;
  for (const WarningCount& w : outcome.warnings) warnings.push_back({w.number, w.count});
  return "ended normally with " + results::Warnings_In_Words(warnings);
}

RunVerdict Read_Run_Verdict(const RunPaths& paths, const RunOutcome& outcome) {
  RunVerdict verdict;
  if (outcome.error_number > 0) {
    verdict.explanation = results::Read_Run_Ending(paths.messages).explanation;
    return verdict;
  }
  // The plot file says whether the run is LRFD; only then is the report read for its checks.
  results::ReadResult read = results::Read_Results(paths.plot);
  if (!read.ok || !read.results.lrfd) return verdict;
  std::ifstream report(paths.report, std::ios::binary);
  if (!report) return verdict;
  results::Read_Report_Verdicts(report, read.results);
  verdict.lrfd = results::Lrfd_Verdict_In_Words(read.results);
  verdict.design_fails = results::Lrfd_Design_Fails(read.results);
  return verdict;
}

}  // namespace tavik::cli
