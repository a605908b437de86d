/*
 * Reads a run's report head and closing tables into `RunResults`, reads how the run ended from the
 * run-message file, and words the LRFD results. `Read_Report_Verdicts` walks the report line by
 * line as a small state machine: head lines fill the run identity until the problem title is
 * found, the performance title switches to fixed-column row parsing, and the warning summary title
 * gathers each tallied warning's text. Each performance row also names the load case of the same
 * number when it has no name yet, so `load_cases` should already be filled. The remaining
 * functions only query `lrfd_checks` and `load_cases`.
 */
#include "results/report_verdicts.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>

#include "results/warning_meanings.h"

namespace tavik::results {

namespace {

// The LRFD performance rows are fixed columns: combination I3, blank, section I7, 3 blanks,
// phi F10, 6 blanks, capacity (or " Infinite ") 10, 3 blanks, largest moment 10, 3 blanks,
// ratio F10.4 (or "    N/A   "), 3 blanks, verdict 13, largest shear 10, 3 blanks, head
// deflection 10, 3 blanks, head rotation 10, 3 blanks, then the combination's name.
constexpr std::size_t kComboAt = 0, kComboWidth = 3;
constexpr std::size_t kSectionAt = 4, kSectionWidth = 7;
// Each start is the previous start plus its width and the blanks after it: phi at 4 + 7 + 3 = 14,
// capacity at 14 + 10 + 6 = 30, moment at 30 + 10 + 3 = 43, ratio at 56, verdict at 69.
constexpr std::size_t kPhiAt = 14, kCapacityAt = 30, kMomentAt = 43, kRatioAt = 56;
// The deflection and rotation columns are not read; the name starts past them at 82 + 10 + 3 + 10
// + 3 + 10 + 3 = 121.
constexpr std::size_t kVerdictAt = 69, kVerdictWidth = 13, kShearAt = 82, kNameAt = 121;
constexpr std::size_t kRealWidth = 10;

constexpr std::string_view kPerformanceTitle = "LRFD Performance by Load Case Combination";
constexpr std::string_view kWarningTitle = "Summary of Warning Messages";
constexpr std::string_view kTallyStart = "The following warning was reported ";
constexpr std::string_view kClosingStart = "The analysis ended";
constexpr std::string_view kInputFileKey = "Name of input data file:";
constexpr std::string_view kDateKey = "Date:";
constexpr std::string_view kTimeKey = "Time:";
constexpr std::string_view kTitleHeading = "Problem Title";
constexpr std::string_view kEndedInsideStart = "The input file ended inside the ";
constexpr std::string_view kVersionKey = "Version ";

// Strips blanks, tabs and carriage returns from both ends; a line of nothing else gives an empty
// string.
std::string Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return "";
  const std::size_t last = text.find_last_not_of(" \t\r");
  return std::string(text.substr(first, last - first + 1));
}

std::string Field(const std::string& line, std::size_t at, std::size_t width) {
  // A start past the line's end gives an empty field instead of letting substr throw; a field cut
  // short by the line's end is just shorter.
  return at < line.size() ? Trimmed(std::string_view(line).substr(at, width)) : "";
}

// A number of the table; NaN when the field is not one (asterisks of an overflow).
double Real_Field(const std::string& line, std::size_t at) {
  const std::string text = Field(line, at, kRealWidth);
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  // The whole field must parse, so an empty field or one with trailing text gives NaN rather than
  // a partial number.
  return (!text.empty() && end == text.c_str() + text.size()) ? value : std::nan("");
}

bool Int_Field(const std::string& line, std::size_t at, std::size_t width, int& value) {
  const std::string text = Field(line, at, width);
  char* end = nullptr;
  const long parsed = std::strtol(text.c_str(), &end, 10);
  // Partial parses, negatives and values above 100000 are rejected, which lets `Performance_Row`
  // tell a table row from any other line.
  if (text.empty() || end != text.c_str() + text.size() || parsed < 0 || parsed > 100000) {
    return false;
  }
  value = static_cast<int>(parsed);
  return true;
}

// The head of the report: the version in the banner ("Version 6 (6.0.27)"), the input file,
// the date and time, and the first line under "Problem Title" (after its rule).
void Identity_Line(const std::string& line, bool& title_next, RunIdentity& identity) {
  const std::string text = Trimmed(line);
  if (title_next) {
    // After the heading, blank lines and the rule of dashes are skipped; the first other line
    // becomes the title.
    if (!text.empty() && text.find_first_not_of('-') != std::string::npos) {
      identity.title = text;
      title_next = false;
    }
    return;
  }
  if (text == kTitleHeading) {
    title_next = true;
  } else if (text.rfind(kInputFileKey, 0) == 0) {
    identity.input_file = Trimmed(std::string_view(text).substr(kInputFileKey.size()));
  } else if (text.rfind(kDateKey, 0) == 0) {
    const std::size_t time = text.find(kTimeKey);
    // Without "Time:" the position is npos, so the length wraps to a huge value and substr keeps
    // the rest of the line.
    identity.date = Trimmed(std::string_view(text).substr(kDateKey.size(), time - kDateKey.size()));
    if (time != std::string::npos) {
      identity.date.push_back(' ');
      identity.date.append(Trimmed(std::string_view(text).substr(time + kTimeKey.size())));
    }
  } else if (identity.engine_version.empty() && text.find(kVersionKey) != std::string::npos) {
    const std::size_t open = text.find('(', text.find(kVersionKey));
    const std::size_t close = text.find(')', open);
    if (open != std::string::npos && close != std::string::npos) {
      identity.engine_version = text.substr(open + 1, close - open - 1);
    }
  }
}

bool Performance_Row(const std::string& line, LrfdCheck& check, std::string& name) {
  if (!Int_Field(line, kComboAt, kComboWidth, check.combination) ||
      !Int_Field(line, kSectionAt, kSectionWidth, check.section)) {
    return false;
  }
  check.resistance_factor = Real_Field(line, kPhiAt);
  // "Infinite" capacity and "N/A" ratio leave those fields at their defaults; the ratio then stays
  // unset and is skipped by the ratio queries below.
  if (Field(line, kCapacityAt, kRealWidth) != "Infinite") {
    check.capacity = Real_Field(line, kCapacityAt);
  }
  check.max_moment = Real_Field(line, kMomentAt);
  if (Field(line, kRatioAt, kRealWidth) != "N/A") check.ratio = Real_Field(line, kRatioAt);
  const std::string verdict = Field(line, kVerdictAt, kVerdictWidth);
  // Any other verdict text, a blank field included, counts as not applicable.
  check.verdict = verdict == "Pass"       ? LrfdVerdict::kPass
                  : verdict == "> FAIL <" ? LrfdVerdict::kFail
                                          : LrfdVerdict::kNotApplicable;
  check.max_shear = Real_Field(line, kShearAt);
  name = line.size() > kNameAt ? Trimmed(std::string_view(line).substr(kNameAt)) : "";
  return true;
}

// One warning of the summary: its tally line has been read; the text runs to the next tally
// line or the closing lines.
void Add_Warning(const std::string& text, int count, RunResults& results) {
  const int number = Identify_Warning(text);
  // Texts `Identify_Warning` does not give a positive number for are dropped.
  if (number > 0) results.warnings.push_back({number, count});
}

}  // namespace

void Read_Report_Verdicts(std::istream& report, RunResults& results) {
  // Cleared and reset on entry so that reading a second report does not add to the first one's
  // entries.
  results.lrfd_checks.clear();
  results.warnings.clear();
  enum class Part { kBefore, kPerformanceHead, kPerformanceRows, kWarnings };
  Part part = Part::kBefore;
  bool in_head = true;  // before the first load case: the report's head
  bool title_next = false;
  results.identity = RunIdentity{};
  std::string line;
  std::string warning_text;
  int warning_count = -1;  // -1: no warning's text in hand
  while (std::getline(report, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // These titles are checked before the switch, so a repeated table or summary replaces what the
    // earlier one gave.
    if (line.find(kPerformanceTitle) != std::string::npos) {
      part = Part::kPerformanceHead;
      results.lrfd_checks.clear();
      continue;
    }
    if (line.find(kWarningTitle) != std::string::npos) {
      part = Part::kWarnings;
      results.warnings.clear();
      continue;
    }
    switch (part) {
      case Part::kBefore:
        if (in_head) {
          Identity_Line(line, title_next, results.identity);
          // The head ends with the problem title.
          if (!results.identity.title.empty()) in_head = false;
        }
        break;
      case Part::kPerformanceHead:
        // The column heads end with the line of dashes under them (the title has one above
        // and one below it).
        if (line.rfind("----   -------", 0) == 0) part = Part::kPerformanceRows;
        break;
      case Part::kPerformanceRows: {
        // A blank line before the first row is passed over; a blank line after rows ends the
        // table.
        if (Trimmed(line).empty()) {
          if (!results.lrfd_checks.empty()) part = Part::kBefore;
          break;
        }
        LrfdCheck check;
        std::string name;
        // The first line whose combination or section is not an integer also ends the table.
        if (!Performance_Row(line, check, name)) {
          part = Part::kBefore;
          break;
        }
        results.lrfd_checks.push_back(check);
        for (LoadCaseResults& load_case : results.load_cases) {
          // Only an unnamed case takes the name, so the first row of a combination wins over later
          // rows of other sections.
          if (load_case.number == check.combination && load_case.name.empty()) {
            load_case.name = name;
          }
        }
        break;
      }
      case Part::kWarnings:
        // A tally line starts a new warning and a closing line ends the summary; either first
        // stores the warning in hand. Text before the first tally is ignored because the count is
        // -1.
        if (line.rfind(kTallyStart, 0) == 0 || line.rfind(kClosingStart, 0) == 0) {
          if (warning_count >= 0) Add_Warning(warning_text, warning_count, results);
          warning_text.clear();
          warning_count = -1;
          if (line.rfind(kTallyStart, 0) == 0) {
            // The count is read from just after the prefix: "...reported 3 times:" gives 3.
            warning_count = std::atoi(line.c_str() + kTallyStart.size());
          } else {
            part = Part::kBefore;
          }
        } else if (warning_count >= 0) {
          const std::string text = Trimmed(line);
          if (!text.empty()) warning_text += (warning_text.empty() ? "" : " ") + text;
        }
        break;
    }
  }
  // A report that ends inside the summary without a closing line still keeps its last warning.
  if (part == Part::kWarnings && warning_count >= 0) {
    Add_Warning(warning_text, warning_count, results);
  }
}

RunEnding Read_Run_Ending(const std::string& messages_path) {
  RunEnding ending;
  std::ifstream in(messages_path);
  // An unreadable messages file gives a default `RunEnding`.
  if (!in) return ending;
  std::string line;
  bool in_block = false;
  // The readers say where the file ended before the block of an unrecognised line.
  std::string ended_inside;
  while (std::getline(in, line)) {
    const std::string text = Trimmed(line);
    // Only the latest such line is kept; it becomes the start of the explanation when an error
    // line follows.
    if (text.rfind(kEndedInsideStart, 0) == 0) {
      ended_inside = text;
      continue;
    }
    // An error line starts with four asterisks and mentions Error or ERROR, but not Warning.
    if (text.rfind("****", 0) == 0 &&
        (text.find("Error") != std::string::npos || text.find("ERROR") != std::string::npos) &&
        text.find("Warning") == std::string::npos) {
      // "**** Input Data Error No. 25 ****" -> "Input Data Error No. 25"
      std::string title = text;
      while (!title.empty() && (title.front() == '*' || title.front() == ' ')) title.erase(0, 1);
      while (!title.empty() && (title.back() == '*' || title.back() == ' ')) title.pop_back();
      ending.error_title = title;
      ending.explanation = ended_inside;
      in_block = true;
      continue;
    }
    // Closing lines are joined with spaces and end any error block.
    if (text.rfind(kClosingStart, 0) == 0) {
      ending.closing += (ending.closing.empty() ? "" : " ") + text;
      in_block = false;
      continue;
    }
    // Lines outside an error block, blank lines and the premature-end notice do not join the
    // explanation.
    if (!in_block || text.empty() || text.rfind("Tavik ended prematurely", 0) == 0) continue;
    // One line: the block's lines joined, runs of blanks made one.
    if (!ending.explanation.empty()) ending.explanation += ' ';
    for (const char c : text) {
      // Runs of spaces collapse to one, so "a   b" becomes "a b"; tabs are kept as they are.
      if (c == ' ' && !ending.explanation.empty() && ending.explanation.back() == ' ') continue;
      ending.explanation += c;
    }
  }
  return ending;
}

std::string Combination_Name(const RunResults& results, int combination) {
  // The first load case of that number decides; no such case, or an unnamed one, gives an empty
  // string.
  for (const LoadCaseResults& load_case : results.load_cases) {
    if (load_case.number == combination) return load_case.name;
  }
  return "";
}

bool Lrfd_Design_Fails(const RunResults& results) {
  for (const LrfdCheck& check : results.lrfd_checks) {
    if (check.verdict == LrfdVerdict::kFail) return true;
  }
  return false;
}

double Largest_Lrfd_Ratio(const RunResults& results, int combination) {
  double largest = std::nan("");
  for (const LrfdCheck& check : results.lrfd_checks) {
    if (check.combination != combination || !check.ratio) continue;
    // Uses the largest absolute ratio; NaN is kept only while no row of the combination has a
    // ratio, so NaN means none had one.
    if (std::isnan(largest) || std::fabs(*check.ratio) > largest) largest = std::fabs(*check.ratio);
  }
  return largest;
}

std::string Lrfd_Verdict_In_Words(const RunResults& results) {
  // `total` counts distinct combinations, not rows: rows for combinations 1, 1 and 2 with 2
  // failing give "LRFD design FAILS: 1 of 2 combinations fail".
  if (results.lrfd_checks.empty()) return "";
  std::set<int> combinations;
  std::set<int> failed;
  const LrfdCheck* governing = nullptr;
  for (const LrfdCheck& check : results.lrfd_checks) {
    combinations.insert(check.combination);
    if (check.verdict == LrfdVerdict::kFail) failed.insert(check.combination);
    // Rows without a ratio are never chosen, so `governing` stays null when no row has one.
    if (check.ratio && (governing == nullptr || !governing->ratio ||
                        std::fabs(*check.ratio) > std::fabs(*governing->ratio))) {
      governing = &check;
    }
  }
  const std::size_t total = combinations.size();
  std::string text = failed.empty() ? "LRFD design passes: all " + std::to_string(total) +
                                          " combination" + (total == 1 ? "" : "s") + " pass"
                                    : "LRFD design FAILS: " + std::to_string(failed.size()) +
                                          " of " + std::to_string(total) + " combination" +
                                          (total == 1 ? "" : "s") + " fail";
  // With no governing row, the sentence ends without the parenthesis on the largest ratio.
  if (governing != nullptr) {
    char ratio[32];
    std::snprintf(ratio, sizeof ratio, "%.4f", std::fabs(*governing->ratio));
    text += std::string(" (largest moment ratio M/phiMn ") + ratio + " in combination " +
            std::to_string(governing->combination);
    const std::string name = Combination_Name(results, governing->combination);
    if (!name.empty()) text += " \"" + name + "\"";
    text += ", section " + std::to_string(governing->section) + ")";
  }
  return text;
}

}  // namespace tavik::results
