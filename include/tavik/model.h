// The model as data: the keyword input file and the JSON model, converted both ways and
// checked with the engine's own readers and whole-input checks. Every function takes the
// whole text and returns text and problems; nothing is run and no file is written, so a
// host (the program, a Python binding, a web service) calls them on strings.
#ifndef TAVIK_MODEL_H
#define TAVIK_MODEL_H

#include <string>
#include <string_view>
#include <vector>

#include "tavik/tavik.h"

namespace tavik {

// One problem of an input: an error (the engine's input error, or a fault of the JSON model)
// or a warning (accepted, but rarely what a person means).
struct ModelIssue {
  bool warning = false;
  int line = 0;          // keyword input: the line it concerns (0: none)
  std::string path;      // JSON model: the value it concerns, "soil_layers[2].bottom.k"
  int error_number = 0;  // the engine's error number (100 + n); 0 for a fault of the JSON
  std::string code;      // the engine's message code, "INP00099"; empty for a JSON fault
  std::string message;   // what is wrong (the engine's message block, one line per line)
};

struct ModelText {
  std::string text;                // the converted model; empty when there are errors
  std::vector<ModelIssue> issues;  // errors and warnings, in the order found
  bool Ok() const {
    for (const ModelIssue& issue : issues) {
      if (!issue.warning) return false;
    }
    return true;
  }
};

// Keyword input text -> JSON model text (2-space indented). The readers' first error ends
// the conversion with its number, code, message and line.
TAVIK_API ModelText Keyword_To_Json(std::string_view keyword_text);

// JSON model text -> keyword input text. Every fault of the JSON (syntax, unknown key,
// missing value, wrong type, value out of range, table too long) is reported with its path;
// the text is then read by the engine's readers, whose error is mapped back to a path.
TAVIK_API ModelText Json_To_Keyword(std::string_view json_text);

// Keyword input text -> the same model written tidily (blocks in order, one item per line
// as the readers expect, numbers in their shortest exact form).
TAVIK_API ModelText Tidy_Keyword(std::string_view keyword_text);

// The readers and the whole-input checks a run makes before computing, on keyword text or
// on a JSON model; for keyword text also the warnings about what the readers accept but a
// person rarely means (a decimal comma, text after a line's values, gaps or overlaps between
// soil layers, a misspelt keyword). An empty list: the input would be analysed.
TAVIK_API std::vector<ModelIssue> Check_Keyword_Input(std::string_view keyword_text);
TAVIK_API std::vector<ModelIssue> Check_Json_Model(std::string_view json_text);

}  // namespace tavik

#endif  // TAVIK_MODEL_H
