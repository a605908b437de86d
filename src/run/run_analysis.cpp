#include "run/run_analysis.h"

#include <cerrno>

#include "analysis/lateral_analysis.h"
#include "core/file_error_reason.h"
#include "core/internal_units.h"
#include "echo/echo_input.h"
#include "input/input_checks.h"
#include "input/input_errors.h"
#include "input/read_keyword_input.h"
#include "model/json_model_input.h"
#include "run/console.h"
#include "run/report_head.h"
#include "run/warning_summary.h"
#include "sections/stiffness_only.h"

namespace tavik {

namespace {
constexpr int kEmptyInputError = 125;
constexpr int kOverlongLineError = 93;

bool Is_Input_Error(int number) {
  return number >= 100 && number <= 199;
}
bool Is_Runtime_Error(int number) {
  return number >= 200 && number <= 299;
}

// Step 5: the input data file must be a readable regular file; the three output files are
// created or replaced, and each reports a failure to write to the run status.
bool Open_Data_Files(RunContext& run) {
  const RunFiles& files = run.Files;
  if (!run.Input.Open(files.InputPath)) {
    run.Status.ErrorDetail = files.InputPath + ": " + run.Input.Open_Failure();
    Write_Console(run, "**** Runtime Error No. 18 ****");
    Write_Console(run, "The input data file cannot be opened: " + run.Status.ErrorDetail);
    Terminate_With_Error(run, Runtime_Error_Code(kRuntimeInputFileNotOpened),
                         200 + kRuntimeInputFileNotOpened);
    return false;
  }
  const std::pair<TextChannel*, const std::string*> outputs[] = {
      {&run.Report, &files.ReportPath},
      {&run.Plot, &files.PlotPath},
      {&run.Messages, &files.MessagePath}};
  for (const auto& [channel, path] : outputs) {
    errno = 0;
    if (!channel->Open(*path)) {
      run.Status.ErrorDetail = *path + ": " + File_Error_Reason(errno);
      Write_Console(run, "**** Runtime Error No. 19 ****");
      Write_Console(run, "The output file cannot be created: " + run.Status.ErrorDetail);
      Terminate_With_Error(run, Runtime_Error_Code(kRuntimeOutputFileNotOpened),
                           200 + kRuntimeOutputFileNotOpened);
      return false;
    }
    channel->Report_Failures_To(run.Status);
  }
  return true;
}

// Step 6: an empty input data file.
void Refuse_Empty_Input(RunContext& run) {
  run.Messages.Write_Line("**** Input Data Error No. 25 ****");
  run.Messages.Write_Line("Size of input data file is 0 bytes.  No analysis performed.");
  Terminate_With_Error(run, Input_Error_Code(25), kEmptyInputError);
}

// A line beyond what any input holds (a binary file, a file without line ends): refused
// before anything is read, naming the line.
void Refuse_Overlong_Line(RunContext& run) {
  for (TextChannel* channel : {&run.Report, &run.Messages}) {
    channel->Write_Line("**** Input Data Error No. 93 ****");
    channel->Empty_Lines(1);
    channel->Line()
        .A("Line ")
        .I(run.Input.First_Overlong_Line(), 0)
        .A(" of the input data file is longer than ")
        .I(static_cast<long long>(kMaxInputLineLength), 0)
        .A(" characters, the most an input line may hold.");
    channel->End_Line();
    channel->Line()
        .A("An input line holds at most ")
        .I(static_cast<long long>(kInputLineLength), 0)
        .A(" characters of data: is this file an");
    channel->End_Line();
    channel->Write_Line("input data file?");
  }
  Terminate_With_Error(run, Input_Error_Code(kOverlongLineError), 100 + kOverlongLineError);
}

// Steps 14 to 16: the computation chosen by ICOM, once the sections are known to be fit for
// the section analysis.
void Compute(RunContext& run) {
  Check_Section_Data(run);
  if (run.Status.Has_Error()) return;
  Write_Plot_Line2(run);
  if (run.Problem.Options.ICOM == kComputeEIOnly) {
    Compute_Stiffness_Only(run);
  } else {
    Run_Lateral_Analysis(run);
  }
}

constexpr std::string_view kOutputFailureHeading = "**** Runtime Error No. 40 ****";

std::string Output_Failure_Line(const RunContext& run) {
  return "An output file could not be written completely: " + run.Status.ErrorDetail;
}

// The message block of runtime error 40 (an output file could not be written completely),
// in the run-message file and the report where they can still be written.
void Write_Output_Failure(RunContext& run) {
  for (TextChannel* channel : {&run.Messages, &run.Report}) {
    channel->Empty_Lines(2);
    channel->Write_Line(kOutputFailureHeading);
    channel->Empty_Lines(1);
    channel->Write_Line(Output_Failure_Line(run));
  }
}

bool Output_Failed(const RunContext& run) {
  return run.Status.ErrorNumber == 200 + kRuntimeOutputFileNotWritten;
}

// The closing line of a run that ended on an error; empty for a normal end and for an
// internal error (999), which gets none.
std::string_view Error_Closing_Line(int error) {
  if (Is_Input_Error(error)) return "The analysis ended due to an input error. ";
  if (Is_Runtime_Error(error)) return "The analysis ended due to a runtime error. ";
  return {};
}

void Write_Closing_Line(TextChannel& channel, std::string_view line) {
  if (line.empty()) return;
  channel.Empty_Lines(1);
  channel.Write_Line(line);
  channel.Empty_Lines(1);
}

// Steps 17 to 19. The plot file and what the run-message file holds so far are flushed
// before the report says how the run ended, and the report before the run-message file
// does, so that a failure to write any of them is the outcome they state (only a failure of
// the run-message file's own closing lines comes too late for the report; the status and
// the console still give it).
void Write_Closing_Lines(RunContext& run) {
  run.Plot.Flush();
  run.Messages.Flush();
  if (Output_Failed(run)) {
    Write_Output_Failure(run);
    Terminate_With_Error(run, run.Status.ErrorCode, run.Status.ErrorNumber);
  }
  TextChannel& report = run.Report;
  Write_Closing_Line(report, Error_Closing_Line(run.Status.ErrorNumber));
  if (run.Status.b_AnyWarningReported) Write_Warning_Summary(report, run.Status);
  if (run.Status.ErrorNumber == 0) Write_Closing_Line(report, "The analysis ended normally. ");
  if (!Output_Failed(run) && !report.Flush()) Write_Output_Failure(run);

  TextChannel& messages = run.Messages;
  Write_Closing_Line(messages, Error_Closing_Line(run.Status.ErrorNumber));
  if (run.Status.b_AnyWarningReported) {
    messages.Empty_Lines(2);
    messages.Write_Line("The analysis ended with one or more warning messages.");
    messages.Empty_Lines(2);
  }
  if (run.Status.ErrorNumber == 0) Write_Closing_Line(messages, "The analysis ended normally. ");
}

// Closes the four files. A report or plot file whose close fails after its closing lines
// were written still makes runtime error 40 the outcome: the run-message file says so
// before it is closed itself, and the console says so in any case (the run-message file
// may be the one that failed).
void Close_Data_Files(RunContext& run) {
  run.Input.Close();
  const bool failed_before = Output_Failed(run);
  run.Report.Close();
  run.Plot.Close();
  if (!failed_before && Output_Failed(run)) {
    Write_Output_Failure(run);
    Write_Closing_Line(run.Messages, Error_Closing_Line(run.Status.ErrorNumber));
  }
  run.Messages.Close();
  if (Output_Failed(run)) {
    Write_Console(run, kOutputFailureHeading);
    Write_Console(run, Output_Failure_Line(run));
  }
}
}  // namespace

void Run_With_Files(RunContext& run) {
  if (Open_Data_Files(run)) {
    if (Use_Json_Model_Input(run)) {
      Run_With_Open_Files(run);
    } else {
      Write_Closing_Lines(run);
    }
  }
  Close_Data_Files(run);
}

void Run_With_Open_Files(RunContext& run) {
  if (run.Input.Size_Bytes() < 1) {
    Refuse_Empty_Input(run);
  } else if (run.Input.First_Overlong_Line() > 0) {
    Refuse_Overlong_Line(run);
  } else {
    Read_Input_Data(run);
  }
  if (!run.Status.Has_Error()) {
    Set_Unit_Labels(run.Units, run.Problem.IUNITS);
    run.Report.Restart();
    Write_Report_Head(run, Local_Time_Now());
    Write_Plot_Line1(run);
    Echo_Input(run);
  }
  if (!run.Status.Has_Error()) {
    Convert_To_Internal_Units(run.Problem);
    Compute(run);
  }
  Write_Closing_Lines(run);
}

}  // namespace tavik
