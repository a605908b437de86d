// tavik convert IN -o OUT: a keyword input file and a JSON model, one into the other (the
// direction from the extensions); keyword to keyword tidies a file. Exit codes: 0 written,
// 1 the input has errors (each printed), 4 the output not written, 64 wrong usage.
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>

#include "export_command.h"
#include "model_commands.h"

namespace tavik::cli {

namespace {

constexpr int kExitInputError = 1;
constexpr int kExitUsage = 64;

// Filled by CLI11 while the command line is parsed and read by the action afterwards, through the
// shared pointer both hold.
struct ConvertArguments {
  std::string input;
  std::string output;
};

// Takes the file's bytes unchanged. Returns false when the file cannot be opened, and `text` is
// then untouched; it also returns false when the stream reports a hard failure after the read.
bool Read_Text(const std::string& path, std::string& text) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  std::stringstream buffer;
  buffer << file.rdbuf();
  text = buffer.str();
  return !file.bad();
}

// Both extensions must be known before anything is read. Keyword input goes to JSON or through the
// tidier. JSON always goes to keyword first, so a JSON output is always produced by
// Keyword_To_Json.
int Run_Convert(const ConvertArguments& arguments) {
  const ModelFormat from = Format_Of(arguments.input);
  const ModelFormat to = Format_Of(arguments.output);
  if (from == ModelFormat::kUnknown || to == ModelFormat::kUnknown) {
    std::fprintf(stderr,
                 "tavik convert: the files must end in .inp or .tv6 (keyword input) or .json "
                 "(JSON model)\n");
    return kExitUsage;
  }
  std::string text;
  if (!Read_Text(arguments.input, text)) {
    std::fprintf(stderr, "tavik convert: cannot read %s\n", arguments.input.c_str());
    return kExitInputError;
  }
  ModelText converted;
  if (from == ModelFormat::kKeyword) {
    converted = to == ModelFormat::kJson ? Keyword_To_Json(text) : Tidy_Keyword(text);
  } else {
    converted = Json_To_Keyword(text);
    // The second step runs only when the first had no errors. Its result replaces the first one
    // whole, so issues the JSON reader reported on a successful first step are not printed.
    if (converted.Ok() && to == ModelFormat::kJson) converted = Keyword_To_Json(converted.text);
  }
  for (const ModelIssue& issue : converted.issues) {
    std::printf("%s\n", Describe_Issue(arguments.input, issue).c_str());
  }
  // Issues are printed before this test, so warnings show even when the file is written. With
  // errors nothing is written, and an existing OUT stays as it was.
  if (!converted.Ok()) return kExitInputError;
  std::ofstream file(arguments.output, std::ios::binary | std::ios::trunc);
  file << converted.text;
  file.close();
  // Tested after close so that a failure to flush the buffered text also counts as not written.
  if (!file) {
    std::fprintf(stderr, "tavik convert: cannot write %s\n", arguments.output.c_str());
    return kExitOutputNotWritten;
  }
  std::printf("tavik convert: wrote %s\n", arguments.output.c_str());
  return 0;
}

}  // namespace

Subcommand Add_Convert_Command(CLI::App& app) {
  auto arguments = std::make_shared<ConvertArguments>();
  CLI::App* command = app.add_subcommand(
      "convert",
      "Convert a keyword input file (.inp, .tv6) to a JSON model (.json) or back, the direction "
      "taken from the extensions; keyword to keyword writes the file tidily. Exit codes: 0 "
      "written, 1 the input has errors, 4 output not written.");
  command->add_option("IN", arguments->input, "keyword input file or JSON model")->required();
  command->add_option("-o,--output", arguments->output, "the file to write")
      ->type_name("OUT")
      ->required();
  return {command, [arguments] { return Run_Convert(*arguments); }};
}

}  // namespace tavik::cli
