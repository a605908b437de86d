// Every example of docs/input.md reads without error: the complete example as it stands, and
// each section, soil layer and auxiliary block example spliced into it in place of its block.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "model/keyword_model.h"
#include "tavik/model.h"
#include "test_support.h"

namespace tavik {
namespace {

struct Fenced {
  std::string kind;  // the word after the backticks: tavik, tavik-sections, ...
  std::string text;
};

std::vector<Fenced> Fenced_Blocks(const std::string& markdown) {
  std::vector<Fenced> blocks;
  std::istringstream lines(markdown);
  std::string line;
  Fenced* open = nullptr;
  while (std::getline(lines, line)) {
    if (open == nullptr && (line.starts_with("```tavik") || line == "```json")) {
      blocks.push_back({line.substr(3), ""});
      open = &blocks.back();
    } else if (open != nullptr && line == "```") {
      open = nullptr;
    } else if (open != nullptr) {
      open->text.append(line).push_back('\n');
    }
  }
  return blocks;
}

// `base` with the lines from `first` up to (not including) `next` replaced by `block`.
std::string Spliced(const std::string& base, const std::string& first, const std::string& next,
                    const std::string& block) {
  const std::size_t from = base.find(first + "\n");
  const std::size_t to = base.find(next + "\n", from);
  std::string text = base;
  text.replace(from, to - from, block);
  return text;
}

TEST(InputDoc, EveryExampleReadsWithoutError) {
  const std::vector<Fenced> blocks =
      Fenced_Blocks(testing::Read_File(std::string(TAVIK_SOURCE_DIR) + "/docs/input.md"));
  ASSERT_FALSE(blocks.empty());
  ASSERT_EQ(blocks[0].kind, "tavik");
  const std::string& base = blocks[0].text;
  int sections = 0;
  int layers = 0;
  for (const Fenced& block : blocks) {
    std::string text = base;
    if (block.kind == "tavik-sections") {
      text = Spliced(base, "SECTIONS", "SOIL LAYERS", block.text);
      ++sections;
    } else if (block.kind == "tavik-layers") {
      text = Spliced(base, "SOIL LAYERS", "LOADING", block.text);
      ++layers;
    } else if (block.kind == "tavik-blocks") {
      text = Spliced(base, "LOADING", "LOADING", block.text);
    }
    SCOPED_TRACE(block.text);
    const KeywordReading reading = Read_Keyword_Model(text);
    EXPECT_FALSE(reading.Error) << reading.Error->message;
  }
  EXPECT_EQ(layers, 17);  // one per criterion
  EXPECT_GE(sections, 9);
}

// docs/examples holds the bundled examples with a note on every value line; each reads to the
// same model as its bundled original.
TEST(InputDoc, AnnotatedExamplesAreTheBundledOnes) {
  const std::string source = TAVIK_SOURCE_DIR;
  int annotated = 0;
  for (const auto& entry : std::filesystem::directory_iterator(source + "/docs/examples")) {
    SCOPED_TRACE(entry.path().string());
    const std::string text = testing::Read_File(entry.path().string());
    const std::string original =
        testing::Read_File(source + "/examples/" + entry.path().filename().string());
    EXPECT_NE(text, original);
    EXPECT_TRUE(Check_Keyword_Input(text).empty());
    const ModelText tidy = Tidy_Keyword(text);
    ASSERT_TRUE(tidy.Ok());
    EXPECT_EQ(tidy.text, Tidy_Keyword(original).text);
    ++annotated;
  }
  EXPECT_EQ(annotated, 4);
}

// The example of docs/model.md is a model without faults.
TEST(ModelDoc, TheExampleChecksClean) {
  const std::vector<Fenced> blocks =
      Fenced_Blocks(testing::Read_File(std::string(TAVIK_SOURCE_DIR) + "/docs/model.md"));
  ASSERT_EQ(blocks.size(), 1u);
  EXPECT_TRUE(Check_Json_Model(blocks[0].text).empty());
}

}  // namespace
}  // namespace tavik
