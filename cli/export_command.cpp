/*
 * Turns a run's plot file, with the report beside it when one exists, into a JSON results file,
 * both for the export subcommand and after "run --json". Export_Results_Json does the reading and
 * writing and turns each failure into an exit code and a message. Run_Export picks the default
 * output path and prints the outcome. Json_After_Run uses how the run ended to decide whether the
 * JSON stays and what note goes on the run's line.
 */
#include "export_command.h"

#include <cstdio>
#include <filesystem>
#include <memory>

#include "results/plot_file_reader.h"
#include "results/results_json.h"

namespace tavik::cli {

namespace {

struct ExportArguments {
  std::string plot;
  std::string output;
};

int Run_Export(const ExportArguments& arguments) {
  // With no -o, "out/pile.plt" becomes "out/pile.json".
  const std::string json_path =
      arguments.output.empty()
          ? std::filesystem::path(arguments.plot).replace_extension(".json").string()
          : arguments.output;
  const std::string report = Report_Beside(arguments.plot);
  const ExportOutcome outcome = Export_Results_Json(arguments.plot, report, json_path);
  if (outcome.exit_code != 0) {
    std::fprintf(stderr, "tavik: %s\n", outcome.message.c_str());
    return outcome.exit_code;
  }
  if (outcome.report_used) {
    std::printf("tavik: wrote %s from %s and %s\n", json_path.c_str(), arguments.plot.c_str(),
                report.c_str());
  } else {
    std::printf(
        "tavik: wrote %s from %s (no report %s: slope, soil spring and distributed load are "
        "null)\n",
        json_path.c_str(), arguments.plot.c_str(), report.c_str());
  }
  return 0;
}

}  // namespace

ExportOutcome Export_Results_Json(const std::string& plot_path, const std::string& report_path,
                                  const std::string& json_path) {
  ExportOutcome outcome;
  try {
    std::error_code ignored;
    // A missing report is not an error: the export goes on without it, and the reader is given an
    // empty path.
    outcome.report_used =
        !report_path.empty() && std::filesystem::is_regular_file(report_path, ignored);
    // The message file is always taken beside the plot file, so "pile.plt" gives "pile.msg".
    const std::string messages =
        std::filesystem::path(plot_path).replace_extension(".msg").string();
    const results::ReadResult read = results::Read_Results(
        plot_path, outcome.report_used ? report_path : std::string(), messages);
    if (!read.ok) {
      outcome.exit_code = kExitPlotFileUnreadable;
      outcome.message = read.error;
      return outcome;
    }
    std::string error;
    if (!results::Write_Results_Json(read.results, json_path, error)) {
      outcome.exit_code = kExitOutputNotWritten;
      outcome.message = error;
    }
  } catch (const std::exception& e) {
    outcome.exit_code = kExitOutputNotWritten;
    outcome.message = e.what();
  }
  return outcome;
}

std::string Json_After_Run(bool ended_normally, const std::string& plot_path,
                           const std::string& report_path, const std::string& json_path,
                           int& exit_code, std::string& problem) {
  const ExportOutcome exported = Export_Results_Json(plot_path, report_path, json_path);
  // After a failed run, a failed export is not reported as a problem. The exit code stays the
  // run's, and any JSON at the path is removed.
  if (!ended_normally) {
    if (exported.exit_code == 0) return "; partial JSON: " + json_path;
    std::error_code ignored;
    std::filesystem::remove(json_path, ignored);
    return "; no JSON (the run ended on an error before any results)";
  }
  if (exported.exit_code != 0) {
    exit_code = exported.exit_code;
    problem = exported.message;
    return "";
  }
  return "; JSON: " + json_path;
}

Subcommand Add_Export_Command(CLI::App& app) {
  // The arguments live as long as the action that reads them.
  auto arguments = std::make_shared<ExportArguments>();
  CLI::App* command = app.add_subcommand(
      "export",
      "Write the results of a run (its plot file, and the report beside it when present) as "
      "JSON, by default to RUN.json beside the plot file. Exit codes: 3 plot file missing or "
      "malformed, 4 JSON file not written.");
  command->add_option("RUN.plt", arguments->plot, "plot file of a run")->required();
  command->add_option("-o,--output", arguments->output, "the JSON file to write")
      ->type_name("RUN.json");
  return {command, [arguments] { return Run_Export(*arguments); }};
}

}  // namespace tavik::cli
