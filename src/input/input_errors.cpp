/*
 * Writes input-error message blocks to both the report and the runtime message file, then ends the
 * run through Terminate_With_Error with the error's code and an exit value of 100 plus the error
 * number. Heading and Report_Impossible_Geometry give the shared layout of a numbered error: the
 * problem on the block and line, then the solution. A read failure is routed either to the
 * end-of-file path or to the not-a-number block. The end-of-file path writes a line naming the
 * block and then reuses the unrecognised-line block with an empty line, so it ends as input error
 * 99.
 */
#include "input/input_errors.h"

#include <string>

#include "core/shortest_text.h"

namespace tavik {

namespace {
// The heading of a numbered input error, written between single empty lines, so every numbered
// block in both files opens alike.
void Heading(TextChannel& channel, int error) {
  channel.Empty_Lines(1);
  channel.Line().A("**** Input Data Error No. ").I(error, 0).A(" ****");
  channel.End_Line();
  channel.Empty_Lines(1);
}
// The length unit of the pile and soil depths: ft in US customary units, m in SI.
std::string_view Depth_Unit(const RunContext& run) {
  if (run.Problem.IUNITS == kUnitsUSCustomary) return " ft";
  if (run.Problem.IUNITS == kUnitsSI) return " m";
  // General units give no unit text, so the value is printed without a unit.
  return "";
}

// A geometry that cannot be, on one line of a block: the heading, the block and line, what
// is wrong (composed by the caller), the rule it breaks and the advice; then the input error
// ends the run.
void Report_Impossible_Geometry(RunContext& run, int error, std::string_view block, int line_number,
                                const FortranLine& problem, std::string_view rule) {
  // The same lines go to each channel in turn, so the report and the runtime message file hold
  // identical blocks.
  for (TextChannel* channel : {&run.Report, &run.Messages}) {
    Heading(*channel, error);
    channel->Line().A("Problem: In the ").A(block).A(" block, line ").I(line_number, 0);
    channel->Line().A(" of the input file,");
    channel->End_Line();
    channel->Line().A("         ").A(problem.str());
    channel->End_Line();
    channel->Line().A("         ").A(rule);
    channel->End_Line();
    channel->Write_Line("Solution: Correct the value in the input file.");
  }
  // Called only after both channels are written, so neither file misses the message. For example,
  // error 57 ends the run with exit value 157.
  Terminate_With_Error(run, Input_Error_Code(error), 100 + error);
}

}  // namespace

void Report_Unrecognized_Line(RunContext& run, std::string_view line) {
  // This block has no numbered heading of its own; the run still ends as input error 99, with exit
  // value 199.
  for (TextChannel* channel : {&run.Report, &run.Messages}) {
    channel->Empty_Lines(2);
    channel->Write_Line("***** INPUT ERROR *****");
    channel->Empty_Lines(2);
    channel->Write_Line("The following line is unrecognized or is out-of-order");
    channel->Empty_Lines(2);
    channel->Write_Line(Padded_Line(line));
    channel->Empty_Lines(2);
  }
  Terminate_With_Error(run, Input_Error_Code(kInputErrorUnrecognizedLine),
                       100 + kInputErrorUnrecognizedLine);
}

void Report_Read_Failure(RunContext& run, const FreeFormatRead& read, std::string_view block) {
  // The end of the file is tested first; every other failure is reported as a value that is not a
  // number.
  if (read.Failure() == ReadFailure::kEndOfFile) {
    Report_End_Of_File(run, block);
    return;
  }
  Report_Not_A_Number(run, block, read.Line_Number(), read.Bad_Item(),
                      read.Failure() == ReadFailure::kNotAnInteger);
}

void Report_End_Of_File(RunContext& run, std::string_view block) {
  for (TextChannel* channel : {&run.Report, &run.Messages}) {
    channel->Empty_Lines(1);
    channel->Line().A("The input file ended inside the ").A(block).A(" block.");
    channel->End_Line();
  }
  // An empty line is shown because no line was read; after the line naming the block, the run ends
  // as input error 99.
  Report_Unrecognized_Line(run, "");
}

void Report_Not_A_Number(RunContext& run, std::string_view block, int line_number,
                         std::string_view item, bool integer_expected) {
  // kNotAnInteger selects the wording, so an integer field reports "an integer" and any other
  // field reports "a number".
  const std::string_view kind = integer_expected ? "an integer" : "a number";
  for (TextChannel* channel : {&run.Report, &run.Messages}) {
    Heading(*channel, kInputErrorNotANumber);
    channel->Line().A("Problem: In the ").A(block).A(" block, line ").I(line_number, 0);
    channel->Line().A(" of the input file, the value \"").A(item).A("\"");
    channel->End_Line();
    channel->Line().A("         cannot be read as ").A(kind).A(".");
    channel->End_Line();
    channel->Write_Line("Solution: Correct the value in the input file.");
  }
  Terminate_With_Error(run, Input_Error_Code(kInputErrorNotANumber), 100 + kInputErrorNotANumber);
}

void Report_Count_Too_Large(RunContext& run, std::string_view block, std::string_view what,
                            int count, int limit) {
  for (TextChannel* channel : {&run.Report, &run.Messages}) {
    Heading(*channel, kInputErrorTableFull);
    // The line number comes from run.Input at the time of the call, so this must be called before
    // any further line is read after the count.
    channel->Line().A("Problem: The ").A(block).A(" block, line ").I(run.Input.Line_Number(), 0);
    channel->Line().A(", gives ").I(count, 0).A(" ").A(what).A(".");
    channel->End_Line();
    channel->Line().A("Solution: Give at most ").I(limit, 0).A(" ").A(what).A(".");
    channel->End_Line();
  }
  Terminate_With_Error(run, Input_Error_Code(kInputErrorTableFull), 100 + kInputErrorTableFull);
}

void Report_Value_Out_Of_Range(RunContext& run, std::string_view block, std::string_view what,
                               int value, std::string_view allowed) {
  for (TextChannel* channel : {&run.Report, &run.Messages}) {
    Heading(*channel, kInputErrorValueOutOfRange);
    // As above, the line number is that of the line last read, so the call must follow the read of
    // the value directly.
    channel->Line().A("Problem: The ").A(block).A(" block, line ").I(run.Input.Line_Number(), 0);
    channel->Line().A(", gives ").A(what).A(" = ").I(value, 0).A(".");
    channel->End_Line();
    channel->Line().A("Solution: Use one of ").A(allowed).A(".");
    channel->End_Line();
  }
  Terminate_With_Error(run, Input_Error_Code(kInputErrorValueOutOfRange),
                       100 + kInputErrorValueOutOfRange);
}

void Report_Section_Length_Not_Positive(RunContext& run, std::string_view block, int line_number,
                                        int section, double length) {
  FortranLine problem;
  problem.A("section ")
      .I(section, 0)
      .A(" has a length of ")
      .A(Shortest_Text(length))
      .A(Depth_Unit(run));
  // The semicolon closes the problem line; the rule line that follows completes the sentence.
  problem.A(";");
  Report_Impossible_Geometry(run, kInputErrorPileLength, block, line_number, problem,
                             "a pile and each of its sections must be longer than zero.");
}

void Report_Layer_Top_Not_Above_Bottom(RunContext& run, std::string_view block, int line_number,
                                       int layer, double top, double bottom) {
  // Both depths share one unit, which is fetched once and placed after each value.
  const std::string_view unit = Depth_Unit(run);
  FortranLine problem;
  problem.A("soil layer ").I(layer, 0).A(" has its top at ").A(Shortest_Text(top)).A(unit);
  problem.A(" and its bottom at ").A(Shortest_Text(bottom)).A(unit);
  problem.A(";");
  Report_Impossible_Geometry(run, kInputErrorLayerTopNotAbove, block, line_number, problem,
                             "the top must lie above the bottom (depths are positive downwards).");
}

}  // namespace tavik
