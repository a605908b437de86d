/*
 * Lets a run take a JSON model in place of a keyword input file. A path ending in .json is read
 * whole, converted to keyword text in memory and handed to run.Input; any other path is left to
 * the usual readers. When the conversion reports faults, the same error block goes to both the
 * report and the message channel, listing every non-warning issue with its path. The function then
 * calls Terminate_With_Error and returns false.
 */
#include "model/json_model_input.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "tavik/model.h"

namespace tavik {

namespace {

bool Is_Json_Path(const std::string& path) {
  // The extension is lower-cased so "model.JSON" also matches. A path without an extension yields
  // an empty text and is not treated as JSON.
  std::string extension = std::filesystem::path(path).extension().string();
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension == ".json";
}

}  // namespace

bool Use_Json_Model_Input(RunContext& run) {
  if (!Is_Json_Path(run.Files.InputPath)) return true;
  std::ifstream file(run.Files.InputPath, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  const ModelText keyword = Json_To_Keyword(text.str());
  if (keyword.Ok()) {
    run.Input.Open_Text(keyword.text);
    return true;
  }
  for (TextChannel* channel : {&run.Report, &run.Messages}) {
    channel->Empty_Lines(1);
    channel->Line().A("**** Input Data Error No. ").I(kJsonModelError, 0).A(" ****");
    channel->End_Line();
    channel->Empty_Lines(1);
    channel->Line().A("Problem: The JSON model ").A(run.Files.InputPath).A(" is not valid:");
    channel->End_Line();
    for (const ModelIssue& issue : keyword.issues) {
      if (issue.warning) continue;
      channel->Line().A("  ").A(issue.path.empty() ? "(the model)" : issue.path).A(": ");
      // An engine error found on the converted model keeps its own message block.
      std::istringstream lines(issue.message);
      std::string line;
      bool first = true;
      // The first message line follows the "path: " prefix on the same line, and each later line
      // starts a new line indented by four spaces.
      while (std::getline(lines, line)) {
        if (!first) channel->Line().A("    ");
        channel->Line().A(line);
        channel->End_Line();
        first = false;
      }
    }
    channel->Write_Line("Solution: Correct the model; tavik check lists every fault.");
  }
  // The exit value is 100 plus the error number.
  Terminate_With_Error(run, Input_Error_Code(kJsonModelError), 100 + kJsonModelError);
  return false;
}

}  // namespace tavik
