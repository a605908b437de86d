// Reading an input data file from its first line: the format word, then the reader of that
// format.
#include <string>
#include <string_view>

#include "core/input_file.h"
#include "input/input_errors.h"
#include "input/read_keyword_input.h"

namespace tavik {

namespace {

constexpr int kFormatWordLength = 7;
constexpr std::string_view kKeywordFormatWord = "TAVIKP6";

// The older positional formats have no reader: the first line is shown as unrecognised.
void Refuse_Positional_Format(RunContext& run) {
  run.Input.Rewind();
  std::string first_line;
  run.Input.Read_Line(first_line);
  Report_Unrecognized_Line(run, first_line);
}

}  // namespace

void Read_Input_Data(RunContext& run) {
  // The format word is the first free-format item of the file, taken as 7 characters.
  std::string word;
  FreeFormatRead read(run.Input);
  read.Word(word, kFormatWordLength);
  if (read.Failed() || word != kKeywordFormatWord) {
    Refuse_Positional_Format(run);
    return;
  }
  Read_Keyword_Input(run);
  if (run.Status.Has_Error()) return;
  run.Messages.Write_Line("Input of data completed");
}

}  // namespace tavik
