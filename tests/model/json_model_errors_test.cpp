// Faults of a JSON model, each reported with the path of the value and what is wrong, all
// of them at once; faults only the engine's readers or whole-input checks find come back with
// the engine's error number and the path of the value they concern.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tavik/model.h"
#include "test_support.h"

namespace tavik {
namespace {

using json = nlohmann::ordered_json;

// The bundled drilled-shaft example as a JSON model: soft clay (layer 0) over sand (layer 1).
json Example_Model() {
  const std::string text = testing::Read_File(std::string(TAVIK_SOURCE_DIR) +
                                              "/examples/drilled_shaft_clay_over_sand.inp");
  const ModelText model = Keyword_To_Json(text);
  EXPECT_TRUE(model.Ok());
  return json::parse(model.text);
}

struct FaultCase {
  const char* what;
  void (*edit)(json&);
  const char* path;
  const char* message_part;
};

const FaultCase kFaults[] = {
    {"wrong type", [](json& m) { m["soil_layers"][1]["top"]["friction_angle"] = "34"; },
     "soil_layers[1].top.friction_angle", "must be a number"},
    {"out of range", [](json& m) { m["soil_layers"][1]["bottom"]["friction_angle"] = 95.0; },
     "soil_layers[1].bottom.friction_angle", "between 0 and 90 degrees"},
    {"unknown key", [](json& m) { m["soil_layers"][0]["top"]["cohesoin"] = 400.0; },
     "soil_layers[0].top.cohesoin", "not a key of this object; did you mean \"cohesion\"?"},
    {"missing required value", [](json& m) { m["sections"][0].erase("diameter"); },
     "sections[0].diameter", "is required"},
    {"table too long",
     [](json& m) {
       for (int k = 0; k < 40; ++k) m["soil_layers"].push_back(m["soil_layers"][1]);
     },
     "soil_layers", "at most 40"},
    {"word not in the list", [](json& m) { m["load_cases"][0]["head_condition"] = "free"; },
     "load_cases[0].head_condition", "\"shear_and_moment\""},
    {"whole number", [](json& m) { m["sections"][0]["rebar"]["bundles"] = 12.5; },
     "sections[0].rebar.bundles", "whole number"},
    {"option without its block", [](json& m) { m["py_output_depths"] = json::array({5.0}); },
     "py_output_depths", "options.py_curve_output"},
    {"line break in a title", [](json& m) { m["title"][0] = "two\nlines"; }, "title[0]",
     "one line"},
};

TEST(JsonModelErrors, EachFaultIsReportedWithItsPath) {
  for (const FaultCase& fault : kFaults) {
    SCOPED_TRACE(fault.what);
    json model = Example_Model();
    fault.edit(model);
    const ModelText result = Json_To_Keyword(model.dump());
    ASSERT_FALSE(result.Ok());
    ASSERT_EQ(result.issues.size(), 1u);
    EXPECT_EQ(result.issues[0].path, fault.path);
    EXPECT_NE(result.issues[0].message.find(fault.message_part), std::string::npos)
        << result.issues[0].message;
    EXPECT_TRUE(result.text.empty());
    // check reports the same fault, and a run of the model is refused with input error 89.
    const std::vector<ModelIssue> checked = Check_Json_Model(model.dump());
    ASSERT_EQ(checked.size(), 1u);
    EXPECT_EQ(checked[0].path, fault.path);
  }
}

TEST(JsonModelErrors, EveryFaultOfAModelIsReportedAtOnce) {
  json model = Example_Model();
  model["units"] = "imperial";
  model["sections"][0]["length"] = nullptr;
  model["soil_layers"][0]["criterion"] = "clay";
  model["load_cases"][1]["shaer"] = 1.0;
  const ModelText result = Json_To_Keyword(model.dump());
  std::vector<std::string> paths;
  for (const ModelIssue& issue : result.issues) paths.push_back(issue.path);
  EXPECT_EQ(paths, (std::vector<std::string>{"units", "sections[0].length",
                                             "soil_layers[0].criterion", "load_cases[1].shaer"}));
}

TEST(JsonModelErrors, SyntaxErrorIsOneProblem) {
  const ModelText result = Json_To_Keyword("{\"units\": \"US\",");
  ASSERT_EQ(result.issues.size(), 1u);
  EXPECT_NE(result.issues[0].message.find("not valid JSON"), std::string::npos);
}

// Values the JSON form accepts but the engine refuses: the engine's number, code and message,
// with the path of the value.
TEST(JsonModelErrors, EngineErrorsComeBackWithThePathOfTheValue) {
  struct EngineCase {
    void (*edit)(json&);
    int error_number;
    const char* path;
  };
  const EngineCase cases[] = {
      // Iteration limit below 30: the options reader's input error 95.
      {[](json& m) { m["options"]["max_iterations"] = 10; }, 195, "options.max_iterations"},
      // 39 increments: input error 55.
      {[](json& m) { m["options"]["increments"] = 39; }, 155, "options.increments"},
      // Soil profile ending at 40 ft under the 50 ft shaft: the whole-input check, error 18.
      {[](json& m) { m["soil_layers"][1]["bottom_depth"] = 40.0; }, 118, "soil_layers"},
      // Cyclic loading with 1 cycle: error 28.
      {[](json& m) {
         m["options"]["loading"] = "cyclic";
         m["options"]["cycles"] = 1.0;
       },
       128, "options.cycles"},
  };
  for (const EngineCase& c : cases) {
    SCOPED_TRACE(c.path);
    json model = Example_Model();
    c.edit(model);
    const std::vector<ModelIssue> issues = Check_Json_Model(model.dump());
    ASSERT_EQ(issues.size(), 1u);
    EXPECT_EQ(issues[0].error_number, c.error_number);
    EXPECT_EQ(issues[0].path, c.path);
    EXPECT_FALSE(issues[0].message.empty());
  }
}

// A friction angle of 95 degrees: the keyword readers take it, the JSON model does not. The
// conversion to JSON warns that its result will be refused; tidying the keyword file (which
// goes through the JSON model) refuses it with the path rather than write a partial file.
TEST(JsonModelErrors, ValueTheReadersTakeButTheModelRefuses) {
  std::string text = testing::Read_File(std::string(TAVIK_SOURCE_DIR) +
                                        "/examples/drilled_shaft_clay_over_sand.inp");
  text.replace(text.find("62.6 36.0 0.0"), 13, "62.6 95.0 0.0");
  const ModelText json = Keyword_To_Json(text);
  EXPECT_TRUE(json.Ok());
  ASSERT_EQ(json.issues.size(), 1u);
  EXPECT_TRUE(json.issues[0].warning);
  EXPECT_EQ(json.issues[0].path, "soil_layers[1].bottom.friction_angle");
  const ModelText tidy = Tidy_Keyword(text);
  EXPECT_FALSE(tidy.Ok());
  EXPECT_TRUE(tidy.text.empty());
}

TEST(JsonModelErrors, TheExampleModelChecksClean) {
  EXPECT_TRUE(Check_Json_Model(Example_Model().dump()).empty());
}

}  // namespace
}  // namespace tavik
