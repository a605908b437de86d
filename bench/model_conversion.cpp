// The model as data on the bundled drilled-shaft example (one section with a rebar cage, two
// soil layers, two load cases): reading the keyword text with the engine's readers, writing
// the JSON model, and the JSON model back to keyword text read by the readers. Each must
// stay well under a millisecond, so that an editor or a web page converts on every change.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "model/keyword_model.h"
#include "tavik/model.h"

namespace {

std::string Example_Text() {
  std::ifstream file(std::string(TAVIK_SOURCE_DIR) + "/examples/drilled_shaft_clay_over_sand.inp");
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

void BM_ReadKeyword(benchmark::State& state) {
  const std::string text = Example_Text();
  for (auto _ : state) {
    tavik::KeywordReading reading = tavik::Read_Keyword_Model(text);
    benchmark::DoNotOptimize(reading.Problem.get());
  }
}
BENCHMARK(BM_ReadKeyword)->Unit(benchmark::kMicrosecond);

void BM_KeywordToJson(benchmark::State& state) {
  const std::string text = Example_Text();
  for (auto _ : state) {
    tavik::ModelText json = tavik::Keyword_To_Json(text);
    benchmark::DoNotOptimize(json.text.data());
  }
}
BENCHMARK(BM_KeywordToJson)->Unit(benchmark::kMicrosecond);

void BM_JsonToKeyword(benchmark::State& state) {
  const std::string json = tavik::Keyword_To_Json(Example_Text()).text;
  for (auto _ : state) {
    tavik::ModelText keyword = tavik::Json_To_Keyword(json);
    benchmark::DoNotOptimize(keyword.text.data());
  }
}
BENCHMARK(BM_JsonToKeyword)->Unit(benchmark::kMicrosecond);

}  // namespace
