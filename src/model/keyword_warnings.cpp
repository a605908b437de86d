// Warnings on keyword text: what the readers accept but a person rarely means. They never
// stop a run; `tavik check` prints them with their line.
#include <algorithm>
#include <array>
#include <cctype>
#include <sstream>
#include <string>
#include <vector>

#include "core/input_file.h"
#include "input/read_keyword_input.h"
#include "model/keyword_model.h"

namespace tavik {

namespace {

// Blocks whose data the reader takes only after the options that govern them.
constexpr std::array<std::string_view, 4> kAfterOptions = {
    "SOIL MOVEMENTS", "DEPTHS OF PRINTED P-Y CURVES", "GROUPEFF", "GROUP EFFECT FACTORS"};

// The option words of the OPTIONS block in the order the reader takes them (line 8, the
// loading type, is in fixed columns and has no word of its own).
constexpr std::array<std::string_view, 15> kOptionWords = {
    "Units",          "UseLRFD",       "ComputeKmatrix",   "UseTipShear",    "UseSoilMovement",
    "UsePYModifiers", "ComputeEIOnly", "Loading",          "MaxIterations",  "DeflectionLimit",
    "Tolerance",      "Increments",    "PrintSummaryOnly", "PrintIncrement", "PrintPYCurves"};

constexpr std::size_t kMaxKeywordEdits = 2;

std::vector<std::string> Lines_Of(std::string_view text) {
  std::vector<std::string> lines;
  std::string line;
  std::istringstream in{std::string(text)};
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> Tokens(std::string_view line) {
  std::vector<std::string> tokens;
  std::string token;
  for (char c : line) {
    if (c == ' ' || c == '\t' || c == ',') {
      if (!token.empty()) tokens.push_back(token);
      token.clear();
    } else {
      token += c;
    }
  }
  if (!token.empty()) tokens.push_back(token);
  return tokens;
}

bool Is_Number(const std::string& token) {
  double unused = 0.0;
  return Parse_Real(token, unused);
}

// The line without blanks and tabs at either end.
std::string Stripped(std::string_view line) {
  const std::size_t first = line.find_first_not_of(" \t");
  if (first == std::string_view::npos) return "";
  const std::size_t last = line.find_last_not_of(" \t");
  return std::string(line.substr(first, last - first + 1));
}

void Warn(std::vector<ModelIssue>& issues, int line, std::string message) {
  ModelIssue issue;
  issue.warning = true;
  issue.line = line;
  issue.message = std::move(message);
  issues.push_back(std::move(issue));
}

// A keyword written with other letter case, blanks before it or a slip of a letter or two.
void Check_Keyword_Spelling(std::vector<ModelIssue>& issues, int number, const std::string& line) {
  const std::string text = Stripped(line);
  if (text.empty() || std::isdigit(static_cast<unsigned char>(text[0])) || text[0] == '-' ||
      text[0] == '.') {
    return;
  }
  for (std::string_view keyword : Keyword_Words()) {
    if (Matches_Word(line, keyword)) return;
  }
  std::string_view nearest;
  std::size_t best = kMaxKeywordEdits + 1;
  for (std::string_view keyword : Keyword_Words()) {
    if (keyword.size() < 5 && Edit_Distance(text, keyword) > 0) continue;  // "END" vs "AND"
    const std::size_t distance = Edit_Distance(text, keyword);
    if (distance < best) {
      best = distance;
      nearest = keyword;
    }
  }
  if (nearest.empty()) return;
  std::ostringstream message;
  message << '"' << text << "\" is not a block keyword; did you mean \"" << nearest
          << "\"? (keywords are upper case, from column 1)";
  Warn(issues, number, message.str());
}

}  // namespace

std::size_t Edit_Distance(std::string_view a, std::string_view b) {
  std::vector<std::size_t> row(b.size() + 1);
  for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= a.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= b.size(); ++j) {
      const std::size_t above = row[j];
      const bool same = std::toupper(static_cast<unsigned char>(a[i - 1])) ==
                        std::toupper(static_cast<unsigned char>(b[j - 1]));
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[b.size()];
}

std::vector<ModelIssue> Keyword_Warnings(std::string_view text) {
  std::vector<ModelIssue> issues;
  const std::vector<std::string> lines = Lines_Of(text);
  bool options_seen = false;
  int title_lines_left = 0;
  int option_line = -1;  // position in the OPTIONS block, -1 outside it
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const int number = static_cast<int>(k) + 1;
    const std::string& line = lines[k];
    if (title_lines_left > 0) {  // title lines are free text
      --title_lines_left;
      continue;
    }
    if (Matches_Word(line, "TITLE")) {
      title_lines_left = kMaxTitleLines;
      continue;
    }
    if (Matches_Word(line, "OPTIONS")) {
      options_seen = true;
      option_line = 0;
      continue;
    }
    for (std::string_view block : kAfterOptions) {
      if (Matches_Word(line, block) && !options_seen) {
        std::ostringstream message;
        message << '"' << block
                << "\" comes before \"OPTIONS\": its data are read only when the option that "
                   "governs it has been read as YES, so they will be taken for keywords";
        Warn(issues, number, message.str());
      }
    }
    const std::vector<std::string> tokens = Tokens(line);
    if (option_line >= 0) {
      // An option word where the reader expects another one.
      if (option_line < static_cast<int>(kOptionWords.size()) && !tokens.empty()) {
        const std::string_view expected = kOptionWords[option_line];
        const auto found = std::find(kOptionWords.begin(), kOptionWords.end(), tokens[0]);
        if (found != kOptionWords.end() && *found != expected) {
          std::ostringstream message;
          message << "option \"" << tokens[0] << "\" stands where the reader takes \"" << expected
                  << "\": the option lines must come in their fixed order";
          Warn(issues, number, message.str());
        }
      }
      ++option_line;
      if (option_line > static_cast<int>(kOptionWords.size())) option_line = -1;
    }
    if (line.find_first_not_of(" \t") == std::string::npos) continue;
    Check_Keyword_Spelling(issues, number, line);

    // A decimal comma: "45,5" is read as the two values 45 and 5.
    for (std::size_t c = 1; c + 1 < line.size(); ++c) {
      if (line[c] == ',' && std::isdigit(static_cast<unsigned char>(line[c - 1])) &&
          std::isdigit(static_cast<unsigned char>(line[c + 1]))) {
        std::ostringstream message;
        message << '"' << Stripped(line)
                << "\" has a comma between digits: a comma separates values, so a decimal "
                   "comma (45,5) is read as two values (45 and 5); write a decimal point";
        Warn(issues, number, message.str());
        break;
      }
    }
    // Text after the values of a value line (a note after "!" is meant and not warned of).
    if (!tokens.empty() && Is_Number(tokens[0])) {
      for (std::size_t t = 1; t < tokens.size(); ++t) {
        if (tokens[t][0] == '!') break;
        if (!Is_Number(tokens[t])) {
          std::ostringstream message;
          message << "text after the values of the line (\"" << tokens[t]
                  << "\" ...) is ignored by the reader; start a note with \"!\"";
          Warn(issues, number, message.str());
          break;
        }
      }
    }
  }
  return issues;
}

// Gaps and overlaps between soil layers: the bottom of each layer should be the top of the
// next. The line named is the heading line of the lower layer.
void Add_Layer_Warnings(std::vector<ModelIssue>& issues, std::string_view text,
                        const ProblemData& problem) {
  const std::vector<std::string> lines = Lines_Of(text);
  std::size_t from = 0;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    if (Matches_Word(lines[k], "SOIL LAYERS")) from = k;
  }
  for (int j = 1; j < problem.i_Number_of_Layers; ++j) {
    const SoilLayer& upper = problem.Layers[j - 1];
    const SoilLayer& lower = problem.Layers[j];
    int number = 0;
    for (std::size_t k = from; k < lines.size(); ++k) {
      const std::vector<std::string> tokens = Tokens(lines[k]);
      double top = 0.0;
      double bottom = 0.0;
      int index = 0;
      if (tokens.size() >= 3 && Parse_Integer(tokens[0], index) && index == lower.SoilTypeIndex &&
          Parse_Real(tokens[1], top) && top == lower.XLayerTop && Parse_Real(tokens[2], bottom) &&
          bottom == lower.XLayerBottom) {
        number = static_cast<int>(k) + 1;
        from = k + 1;
        break;
      }
    }
    if (upper.XLayerBottom == lower.XLayerTop) continue;
    std::ostringstream message;
    message << "soil layer " << j + 1 << " starts at " << lower.XLayerTop << " but layer " << j
            << " ends at " << upper.XLayerBottom
            << (lower.XLayerTop > upper.XLayerBottom ? ": a gap" : ": an overlap")
            << " between the layers";
    Warn(issues, number, message.str());
  }
}

}  // namespace tavik
