// Reading keyword text and checking it with the engine's own routines, and the message
// of the error a run would end on.
#include <unistd.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "echo/echo_input.h"
#include "input/input_checks.h"
#include "model/keyword_model.h"
#include "run/internal_units.h"
#include "run/run_analysis.h"
#include "core/unit_labels.h"

namespace tavik {

namespace {

constexpr int kEmptyInputError = 125;

// The error message block of a run's report, without its empty lines, trailing blanks and
// the closing "Tavik ended prematurely ..." line (the number and code are given apart).
// After an echo (the whole-input checks), the block starts at the last error heading.
std::string Message_Block(const std::string& report, bool after_echo) {
  std::istringstream lines(report);
  std::string line;
  std::string message;
  while (std::getline(lines, line)) {
    line.erase(line.find_last_not_of(' ') + 1);
    if (line.empty() || line.starts_with("Tavik ended prematurely")) continue;
    if (after_echo && (line.find("Input Data Error No.") != std::string::npos ||
                       line.find("INPUT ERROR") != std::string::npos)) {
      message.clear();
    }
    if (!message.empty()) message += '\n';
    message += line;
  }
  return message;
}

// Runs `body` on a fresh run context whose output channels stay closed (their writes are
// dropped). When it ends on an error, runs it again with the report written to a temporary
// file, to take the error's message block: the readers write their messages as they go,
// and a second pass costs nothing on the path of an input without errors.
using RunBody = std::function<void(RunContext&)>;

std::unique_ptr<RunContext> Run_Quietly(const RunBody& body) {
  auto run = std::make_unique<RunContext>();
  body(*run);
  return run;
}

std::string Report_Of_Failed_Run(const RunBody& body) {
  std::string path = (std::filesystem::temp_directory_path() / "tavik-model-XXXXXX").string();
  const int fd = mkstemp(path.data());
  if (fd < 0) return "";
  close(fd);
  {
    auto run = std::make_unique<RunContext>();
    if (run->Report.Open(path)) body(*run);
  }
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  std::remove(path.c_str());
  return text.str();
}

ModelIssue Issue_Of(const RunContext& run, const RunBody& body, int line, bool after_echo) {
  ModelIssue issue;
  issue.error_number = run.Status.ErrorNumber;
  issue.code = run.Status.ErrorCode;
  issue.line = line;
  issue.message = Message_Block(Report_Of_Failed_Run(body), after_echo);
  return issue;
}

}  // namespace

KeywordReading Read_Keyword_Model(std::string_view text) {
  KeywordReading reading;
  const RunBody body = [text](RunContext& run) {
    run.Input.Open_Text(std::string(text));
    if (text.empty()) {
      Terminate_With_Error(run, Input_Error_Code(25), kEmptyInputError);
      return;
    }
    Read_Input_Data(run);
  };
  auto run = Run_Quietly(body);
  if (run->Status.Has_Error()) {
    reading.Error = Issue_Of(*run, body, run->Input.Line_Number(), false);
    if (text.empty()) reading.Error->message = "Size of input data file is 0 bytes.";
    return reading;
  }
  // The problem data stay in the context that read them: no copy of the large tables.
  std::shared_ptr<RunContext> owner(std::move(run));
  reading.Problem = std::shared_ptr<const ProblemData>(owner, &owner->Problem);
  return reading;
}

std::optional<ModelIssue> Check_Problem_Data(const ProblemData& problem) {
  const RunBody body = [&problem](RunContext& run) {
    run.Problem = problem;
    Set_Unit_Labels(run.Units, run.Problem.IUNITS);
    Echo_Input(run);
    if (run.Status.Has_Error()) return;
    Convert_To_Internal_Units(run.Problem);
    Check_Section_Data(run);
  };
  auto run = Run_Quietly(body);
  if (!run->Status.Has_Error()) return std::nullopt;
  return Issue_Of(*run, body, 0, true);
}

}  // namespace tavik
