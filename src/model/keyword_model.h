// The model subsystem's own routines: problem data read from keyword text with the engine's
// readers (in input units, before the conversion to internal units), the whole-input checks
// on it, and the two conversions through the JSON model.
#ifndef TAVIK_MODEL_KEYWORD_MODEL_H
#define TAVIK_MODEL_KEYWORD_MODEL_H

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/problem_data.h"
#include "tavik/model.h"

namespace tavik {

struct KeywordReading {
  // As the readers left it (inside the run context that read it); null after an error.
  std::shared_ptr<const ProblemData> Problem;
  std::optional<ModelIssue> Error;  // the readers' error: number, code, message, line
};

// Reads keyword text exactly as a run does (format word, blocks, derived thrust list),
// with the same error a run would end on.
KeywordReading Read_Keyword_Model(std::string_view text);

// The whole-input checks of a run on problem data as read: the echo's checks, then the
// section checks after the conversion to internal units. The first error, or none.
std::optional<ModelIssue> Check_Problem_Data(const ProblemData& problem);

// Problem data (as read) -> the JSON model, every value in input units.
nlohmann::ordered_json Problem_To_Json(const ProblemData& problem);

// The JSON model -> keyword text, with the JSON path each line came from (entry k is line
// k + 1); every fault of the JSON in `issues` (the text is then incomplete).
struct KeywordEmission {
  std::string Text;
  std::vector<std::string> LinePaths;
  std::vector<ModelIssue> Issues;
};
KeywordEmission Json_To_Keyword_Text(const nlohmann::ordered_json& model);

// Warnings on keyword text the readers accept but a person rarely means: a decimal comma
// ("45,5" is read as 45), text after the values of a line, gaps or overlaps between soil
// layers, a misspelt block keyword (with the nearest keyword).
std::vector<ModelIssue> Keyword_Warnings(std::string_view text);
// The number of letters to insert, delete or change to turn `a` into `b`, letter case
// ignored: how near a misspelt word is to a known one.
std::size_t Edit_Distance(std::string_view a, std::string_view b);

// Gaps and overlaps between the soil layers of problem data read from `text`.
void Add_Layer_Warnings(std::vector<ModelIssue>& issues, std::string_view text,
                        const ProblemData& problem);

// Problem data (as read) -> tidy keyword text that the readers read back to the same data
// (incomplete when the JSON model refuses a value the readers took: see Tidy_Keyword).
std::string Write_Keyword_Text(const ProblemData& problem);

}  // namespace tavik

#endif  // TAVIK_MODEL_KEYWORD_MODEL_H
