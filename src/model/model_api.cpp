// The model functions of the library API: thin wrappers that catch every exception (a
// fault of the engine or an exhausted memory is reported, never thrown to the host).
#include <exception>

#include "model/keyword_model.h"
#include "tavik/model.h"

namespace tavik {

namespace {

using json = nlohmann::ordered_json;

ModelIssue Internal_Issue(const std::string& what) {
  ModelIssue issue;
  issue.error_number = 999;
  issue.code = "RUN00999";
  issue.message = "internal error of the model conversion: " + what;
  return issue;
}

void Add_Issue(ModelText& result, ModelIssue issue) {
  result.issues.push_back(std::move(issue));
}
void Add_Issue(std::vector<ModelIssue>& result, ModelIssue issue) {
  result.push_back(std::move(issue));
}

template <typename Result, typename Body>
Result Guarded(Body body) {
  std::string what;
  try {
    return body();
  } catch (const std::exception& fault) {
    what = fault.what();
  } catch (...) {
    what = "an unknown exception";
  }
  Result result{};
  Add_Issue(result, Internal_Issue(what));
  return result;
}

// The JSON value a whole-input check of the engine concerns, by its error number.
std::string Path_Of_Check(int error_number) {
  switch (error_number) {
    case 117:  // number of pile property points
    case 127:  // a pile width of zero
    case 152:  // sections the section engine refuses
    case 154:
      return "sections";
    case 118:  // soil profile above the pile tip
    case 119:
    case 120:
      return "soil_layers";
    case 121:
      return "py_modifiers";
    case 128:
      return "options.cycles";
    case 129:
    case 130:
      return "py_output_depths";
    case 150:
      return "tip_shear";
    default:
      return "";
  }
}

// Parses JSON text; a syntax error is the one issue.
bool Parse_Json(std::string_view text, json& document, std::vector<ModelIssue>& issues) {
  try {
    document = json::parse(text);
    return true;
  } catch (const json::parse_error& fault) {
    ModelIssue issue;
    issue.message = std::string("not valid JSON: ") + fault.what();
    issues.push_back(issue);
    return false;
  }
}

std::string Dump(const json& document) {
  return document.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

// JSON text -> keyword text read by the engine's readers; the reading as well when asked.
ModelText Keyword_Of_Json(std::string_view json_text, KeywordReading* reading) {
  ModelText result;
  json document;
  if (!Parse_Json(json_text, document, result.issues)) return result;
  KeywordEmission emission = Json_To_Keyword_Text(document);
  if (!emission.Issues.empty()) {
    result.issues = std::move(emission.Issues);
    return result;
  }
  KeywordReading read = Read_Keyword_Model(emission.Text);
  if (read.Error) {
    ModelIssue issue = *read.Error;
    const int line = issue.line;
    if (line >= 1 && line <= static_cast<int>(emission.LinePaths.size())) {
      issue.path = emission.LinePaths[line - 1];
    }
    issue.line = 0;
    result.issues.push_back(issue);
    return result;
  }
  result.text = std::move(emission.Text);
  if (reading != nullptr) *reading = std::move(read);
  return result;
}

}  // namespace

std::string Write_Keyword_Text(const ProblemData& problem) {
  return Json_To_Keyword_Text(Problem_To_Json(problem)).Text;
}

ModelText Keyword_To_Json(std::string_view keyword_text) {
  return Guarded<ModelText>([&] {
    ModelText result;
    KeywordReading reading = Read_Keyword_Model(keyword_text);
    if (reading.Error) {
      result.issues.push_back(*reading.Error);
      return result;
    }
    const json model = Problem_To_Json(*reading.Problem);
    result.text = Dump(model);
    // Values the keyword readers take but the JSON model refuses (a friction angle above 90
    // degrees, a number of cycles too long for its columns): the JSON is written, with a
    // warning for each, since it will not convert back.
    for (ModelIssue& issue : Json_To_Keyword_Text(model).Issues) {
      issue.warning = true;
      issue.message = "the JSON model will be refused: " + issue.message;
      result.issues.push_back(std::move(issue));
    }
    return result;
  });
}

ModelText Json_To_Keyword(std::string_view json_text) {
  return Guarded<ModelText>([&] { return Keyword_Of_Json(json_text, nullptr); });
}

ModelText Tidy_Keyword(std::string_view keyword_text) {
  return Guarded<ModelText>([&] {
    ModelText result;
    KeywordReading reading = Read_Keyword_Model(keyword_text);
    if (reading.Error) {
      result.issues.push_back(*reading.Error);
      return result;
    }
    KeywordEmission emission = Json_To_Keyword_Text(Problem_To_Json(*reading.Problem));
    if (!emission.Issues.empty()) {
      result.issues = std::move(emission.Issues);
      return result;
    }
    result.text = std::move(emission.Text);
    return result;
  });
}

std::vector<ModelIssue> Check_Keyword_Input(std::string_view keyword_text) {
  return Guarded<std::vector<ModelIssue>>([&] {
    std::vector<ModelIssue> issues = Keyword_Warnings(keyword_text);
    KeywordReading reading = Read_Keyword_Model(keyword_text);
    if (reading.Error) {
      issues.push_back(*reading.Error);
      return issues;
    }
    Add_Layer_Warnings(issues, keyword_text, *reading.Problem);
    if (auto error = Check_Problem_Data(*reading.Problem)) issues.push_back(*error);
    return issues;
  });
}

std::vector<ModelIssue> Check_Json_Model(std::string_view json_text) {
  return Guarded<std::vector<ModelIssue>>([&] {
    KeywordReading reading;
    ModelText converted = Keyword_Of_Json(json_text, &reading);
    if (!converted.Ok()) return converted.issues;
    std::vector<ModelIssue> issues;
    if (auto error = Check_Problem_Data(*reading.Problem)) {
      error->path = Path_Of_Check(error->error_number);
      issues.push_back(*error);
    }
    return issues;
  });
}

}  // namespace tavik
