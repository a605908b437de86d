// Warnings on keyword text: what the readers accept but a person rarely means.
#include "model/keyword_model.h"

namespace tavik {

std::vector<ModelIssue> Keyword_Warnings(std::string_view) {
  return {};
}

}  // namespace tavik
