// What the subcommands of the program share: the parser and action every one gives main(),
// the file beside a plot file, and how a run ended in words.
#ifndef TAVIK_CLI_SUBCOMMAND_H
#define TAVIK_CLI_SUBCOMMAND_H

#include <CLI/CLI.hpp>

#include <filesystem>
#include <functional>
#include <string>

#include "tavik/tavik.h"

namespace tavik::cli {

struct Subcommand {
  CLI::App* command = nullptr;
  std::function<int()> run;  // runs the parsed command and returns the program's exit code
};

// The report beside a plot file (same folder and stem, extension ".out").
inline std::string Report_Beside(const std::filesystem::path& plot) {
  return std::filesystem::path(plot).replace_extension(".out").string();
}

// How a run ended, in the words of the program's outcome lines: "ended normally", "ended
// normally with warning 3041 (2 times): shear strength of a soft clay layer ...", or "ended
// on input error 190 (INP00090): ... -- " followed by `explanation`, the error's message
// block from the run-message file (which block, line and value), when given.
std::string Describe_Outcome(const RunOutcome& outcome, const std::string& explanation = "");

// Exit code of `tavik run` and `tavik batch` when every run was analysed but an LRFD design
// fails (a combination's moment reaches the section's factored capacity).
inline constexpr int kExitDesignFails = 5;

// What a finished run's files add to its outcome line: the error's explanation from the
// run-message file and the LRFD verdict from the report.
struct RunVerdict {
  std::string explanation;    // empty when the run ended normally
  std::string lrfd;           // "LRFD design FAILS: ..." or "LRFD design passes: ..."; or empty
  bool design_fails = false;  // an LRFD combination failed
};
RunVerdict Read_Run_Verdict(const RunPaths& paths, const RunOutcome& outcome);

}  // namespace tavik::cli

#endif  // TAVIK_CLI_SUBCOMMAND_H
