// tavik check IN: the readers and the whole-input checks of a run, nothing analysed and no
// file written; every problem is printed with its line (keyword file) or path (JSON model),
// warnings too. Exit codes: 0 no error (warnings allowed), 1 errors, 64 wrong usage.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "model_commands.h"

namespace tavik::cli {

namespace {

// Returned both for input that has errors and for a file that cannot be opened; 64 is kept for a
// name whose extension gives no format.
constexpr int kExitInputError = 1;
constexpr int kExitUsage = 64;

// Picks the checker from the extension and reads the whole file as bytes. It prints each issue in
// the order the checker returned it, then a one-line tally. Warnings are counted but never change
// the exit code.
int Run_Check(const std::string& input) {
  const ModelFormat format = Format_Of(input);
  if (format == ModelFormat::kUnknown) {
    std::fprintf(stderr, "tavik check: the file must end in .inp, .tv6 or .json\n");
    return kExitUsage;
  }
  std::ifstream file(input, std::ios::binary);
  if (!file) {
    std::fprintf(stderr, "tavik check: cannot read %s\n", input.c_str());
    return kExitInputError;
  }
  std::stringstream text;
  text << file.rdbuf();
  const std::vector<ModelIssue> issues =
      format == ModelFormat::kJson ? Check_Json_Model(text.str()) : Check_Keyword_Input(text.str());
  int errors = 0;
  int warnings = 0;
  for (const ModelIssue& issue : issues) {
    std::printf("%s\n", Describe_Issue(input, issue).c_str());
    (issue.warning ? warnings : errors) += 1;
  }
  std::printf("tavik check: %s: %d error%s, %d warning%s\n", input.c_str(), errors,
              errors == 1 ? "" : "s", warnings, warnings == 1 ? "" : "s");
  return errors > 0 ? kExitInputError : 0;
}

}  // namespace

// The extension is compared lower-cased, so "PILE.INP" is a keyword file. Only the last suffix
// counts, so "a.tar.json" is JSON and a name with no suffix is unknown.
ModelFormat Format_Of(const std::string& path) {
  std::string extension = std::filesystem::path(path).extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (extension == ".inp" || extension == ".tv6") return ModelFormat::kKeyword;
  if (extension == ".json") return ModelFormat::kJson;
  return ModelFormat::kUnknown;
}

std::string Describe_Issue(const std::string& file, const ModelIssue& issue) {
  std::string where = file;
  if (issue.line > 0) where += ":" + std::to_string(issue.line);
  std::string text = where + ": " + (issue.warning ? "warning: " : "");
  if (!issue.path.empty()) text += issue.path + ": ";
  if (issue.error_number > 0) {
    text += "input error " + std::to_string(issue.error_number) + " (" + issue.code + "):";
    // The engine's message block, indented under the line that names the error.
    std::istringstream lines(issue.message);
    std::string line;
    while (std::getline(lines, line)) text += "\n    " + line;
    return text;
  }
  return text + issue.message;
}

Subcommand Add_Check_Command(CLI::App& app) {
  auto input = std::make_shared<std::string>();
  CLI::App* command = app.add_subcommand(
      "check",
      "Read a keyword input file or a JSON model and make the checks a run makes before it "
      "computes; print every problem with its line or JSON path, and warnings on what is "
      "accepted but rarely meant. Nothing is analysed, no file written. Exit codes: 0 no "
      "error, 1 errors.");
  command->add_option("IN", *input, "keyword input file (.inp, .tv6) or JSON model (.json)")
      ->required();
  return {command, [input] { return Run_Check(*input); }};
}

}  // namespace tavik::cli
