// The one-line meaning of every error number, for the command-line program and hosts that
// show a run's outcome without reading the report.
#ifndef TAVIK_CORE_ERROR_VOCABULARY_H
#define TAVIK_CORE_ERROR_VOCABULARY_H

#include <string_view>

namespace tavik {

// The meaning of an error, found by its message code when it has one (a few numbers are
// shared by two codes), else by its number; a number outside the vocabulary gets the kind of
// error. Empty only for 0 (no error).
std::string_view Error_Meaning(std::string_view code, int number);

}  // namespace tavik

#endif  // TAVIK_CORE_ERROR_VOCABULARY_H
