// The reader of the keyword input format ("TAVIKP6"): reads every block up to "END" into
// the run's problem data.
#ifndef TAVIK_INPUT_READ_KEYWORD_INPUT_H
#define TAVIK_INPUT_READ_KEYWORD_INPUT_H

#include <span>
#include <string_view>

#include "context/run_context.h"

namespace tavik {

// Reads from the line after the format word to the "END" line and fills run.Problem; on an
// error it has ended the run through Terminate_With_Error and returns at once.
void Read_Keyword_Input(RunContext& run);

// Every block keyword the reader recognises, in the order it tests them, then "END".
std::span<const std::string_view> Keyword_Words();

// Step 7 of a run: reads the format word and hands the file to its reader. Only the keyword
// format "TAVIKP6" is read; the older positional formats are refused with input error 99.
void Read_Input_Data(RunContext& run);

}  // namespace tavik

#endif  // TAVIK_INPUT_READ_KEYWORD_INPUT_H
