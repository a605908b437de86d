// A JSON model as the input of a run: converted to keyword text in memory, which the
// readers then read as they read an input data file.
#ifndef TAVIK_MODEL_JSON_MODEL_INPUT_H
#define TAVIK_MODEL_JSON_MODEL_INPUT_H

#include "context/run_context.h"

namespace tavik {

inline constexpr int kJsonModelError = 89;  // INP00089: the JSON model is not valid

// When the run's input path ends in ".json" (any letter case), converts the model and puts
// its keyword text in place of the file's text; true. A model with faults writes every
// fault (its path and what is wrong) to the report and the runtime message file, ends the
// run with input error 89 and returns false. Any other input is left alone (true).
bool Use_Json_Model_Input(RunContext& run);

}  // namespace tavik

#endif  // TAVIK_MODEL_JSON_MODEL_INPUT_H
