/*
 * Ends a run on an error by writing a closing line to the report and recording the message code
 * and number in the run status. Stage_Not_Built writes an error-999 block to both the report and
 * the message file, then closes through Terminate_With_Error. Write_Report_And_Messages mirrors
 * one line to both files.
 */
#include "context/run_context.h"

namespace tavik {

namespace {
// The empty-input error gets an extra block after the closing line, and that block calls it input
// data error 25.
constexpr int kEmptyInputError = 125;
constexpr int kLastInputErrorNumber = 199;
}  // namespace

void Terminate_With_Error(RunContext& run, std::string_view code, int number) {
  TextChannel& report = run.Report;
  report.Empty_Lines(2);
  // Numbers 1 to 199 close as input errors; 0, negative numbers and anything above 199 close as
  // runtime errors.
  if (number >= 1 && number <= kLastInputErrorNumber) {
    report.Line().A("Tavik ended prematurely due to input error number ").A(code);
  } else {
    report.Line().A("Tavik ended prematurely due to runtime error number ").A(code);
  }
  report.End_Line();
  if (number == kEmptyInputError) {
    report.Empty_Lines(1);
    report.Write_Line("**** Input Data Error No. 25 ****");
    report.Empty_Lines(1);
    report.Write_Line("Length of input file is 0 bytes.  No analysis can be performed.");
  }
  // A status that already holds an error keeps its first code, so the earliest failure's code
  // survives repeated calls; the number is passed to Store_Error_Number every time.
  if (!run.Status.Has_Error()) run.Status.ErrorCode = code;
  Store_Error_Number(run.Status, number);
}

void Write_Report_And_Messages(RunContext& run, std::string_view text) {
  run.Report.Write_Line(text);
  run.Messages.Write_Line(text);
}

void Stage_Not_Built(RunContext& run, std::string_view what) {
  for (TextChannel* channel : {&run.Report, &run.Messages}) {
    channel->Empty_Lines(2);
    channel->Write_Line("**** Runtime Error No. 999 ****");
    channel->Empty_Lines(1);
    channel->Line().A("This build of Tavik cannot yet compute ").A(what).A(".");
    channel->End_Line();
  }
  // The closing line goes to the report only: the message file gets the block above but not the
  // "ended prematurely" line.
  Terminate_With_Error(run, Runtime_Error_Code(kInternalError), kInternalError);
}

}  // namespace tavik
