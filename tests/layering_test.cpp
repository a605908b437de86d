// The include layering of src/: every include of a project header names a folder that the
// table of docs/ARCHITECTURE.md ("## Layering") allows for the including folder, so that
// includes run one way from the foundation up.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace tavik {
namespace {

namespace fs = std::filesystem;

// Both the layering table in docs and the sources under src are found from this root.
const fs::path kSourceDir = fs::path(TAVIK_SOURCE_DIR);

// The rows of the layering table: folder -> the folders it may include (itself added).
std::map<std::string, std::set<std::string>> Layering_Table() {
  std::ifstream doc(kSourceDir / "docs" / "ARCHITECTURE.md");
  std::map<std::string, std::set<std::string>> table;
  std::string line;
  bool in_section = false;
  // Captures one backquoted lower-case folder name; the same pattern reads the folder cell and
  // every name in the allowed cell.
  const std::regex name("`([a-z_]+)`");
  while (std::getline(doc, line)) {
    // Every level-two heading resets the flag, so only rows between "## Layering" and the next
    // such heading count.
    if (line.rfind("## ", 0) == 0) in_section = line == "## Layering";
    // Only table rows whose first cell starts with a backquote are read, which skips the header
    // and separator rows.
    if (!in_section || line.rfind("| `", 0) != 0) continue;
    const std::size_t split = line.find('|', 1);
    const std::string folder_cell = line.substr(1, split - 1);
    const std::string allowed_cell = line.substr(split + 1);
    std::smatch folder;
    if (!std::regex_search(folder_cell, folder, name)) continue;
    // A folder listed on two rows gets one merged set.
    std::set<std::string>& allowed = table[folder[1]];
    // A folder may always include itself, so the core row alone yields {"core"}.
    allowed.insert(folder[1]);
    for (std::sregex_iterator it(allowed_cell.begin(), allowed_cell.end(), name), end; it != end;
         ++it) {
      allowed.insert((*it)[1]);
    }
  }
  return table;
}

TEST(Layering, TheTableNamesTheFoundationFirst) {
  const auto table = Layering_Table();
  ASSERT_TRUE(table.contains("core"));
  EXPECT_EQ(table.at("core"), std::set<std::string>{"core"});
  EXPECT_EQ(table.at("context"), (std::set<std::string>{"core", "context"}));
}

TEST(Layering, EveryIncludeOfSrcFollowsTheTable) {
  const auto table = Layering_Table();
  // Only quoted includes whose path starts with a lower-case folder are checked; angle-bracket
  // includes never match.
  const std::regex include_line(R"(^\s*#\s*include\s*"([a-z_]+)/[^"]+")");
  std::vector<std::string> breaches;
  for (const auto& entry : fs::recursive_directory_iterator(kSourceDir / "src")) {
    if (!entry.is_regular_file()) continue;
    const std::string ext = entry.path().extension().string();
    if (ext != ".h" && ext != ".cpp") continue;
    // The first component of the path under src is the folder; a file directly in src yields its
    // own file name, which no row names, so it is reported as a breach.
    const std::string folder = fs::relative(entry.path(), kSourceDir / "src").begin()->string();
    const auto row = table.find(folder);
    if (row == table.end()) {
      breaches.push_back(folder + ": folder missing from the layering table");
      continue;
    }
    std::ifstream file(entry.path());
    std::string line;
    // Counts from 1 so each breach cites the line as an editor shows it.
    int number = 0;
    while (std::getline(file, line)) {
      ++number;
      std::smatch match;
      if (std::regex_search(line, match, include_line) && !row->second.contains(match[1])) {
        breaches.push_back(fs::relative(entry.path(), kSourceDir).string() + ":" +
                           std::to_string(number) + ": " + line);
      }
    }
  }
  std::ostringstream list;
  for (const std::string& breach : breaches) list << breach << "\n";
  // All breaches are gathered before a single expectation, so one failure lists every offending
  // include.
  EXPECT_TRUE(breaches.empty()) << list.str();
}

}  // namespace
}  // namespace tavik
