/*
 * Wires the `plot` subcommand and the after-run page writer onto the shared results reader and a
 * figures module loaded at run time. Both paths find the report and the run-message file by
 * changing the plot file's extension, read all three into one results model and fill a page head.
 * They then hand model and head to the module's writer, which prints where the page is. The
 * command path stops with an exit code when the plot file cannot be read or the module cannot be
 * loaded. The after-run path instead draws a page with no results and the run's ending read from
 * the message file.
 */
#include "plot_command.h"

#include <cstdio>
#include <filesystem>

#include "export_command.h"
#include "figures_loader.h"
#include "results/plot_file_reader.h"
#include "results/report_verdicts.h"
#include "results/run_plots.h"

namespace tavik::cli {

namespace {

namespace fs = std::filesystem;
using results::FigureFormat;
using results::UnitChoice;

constexpr int kExitWritten = 0;

// Parsed option values. The defaults hold when an option is not given. Format and units stay
// strings checked by the parser and are mapped to enums only in Run_Plot, which falls back to svg
// and engineering.
struct PlotArguments {
  std::string plot_path;
  std::string out_dir;
  std::string format = "svg";
  std::string units = "engineering";
  double dpi = results::kDefaultPngDpi;
};

// The report beside the plot file, when there is one: it adds the slope.
std::string Existing_Report_Beside(const fs::path& plot) {
  const std::string report = Report_Beside(plot);
  std::error_code failure;
  // The error_code overload makes a missing or unreadable path give false instead of throwing. The
  // empty string then means "no report" both to Read_Results and to Source_Files.
  return fs::is_regular_file(report, failure) ? report : "";
}

// File names only, for the page head: "RUN.plt and RUN.out", or just "RUN.plt" when the report is
// empty.
std::string Source_Files(const fs::path& plot, const std::string& report) {
  std::string text = plot.filename().string();
  if (!report.empty()) text += " and " + fs::path(report).filename().string();
  return text;
}

// The figures module, or null after saying why the figures are not written.
const FiguresModule* Figures() {
  std::string error;
  const FiguresModule* figures = Load_Figures_Module(error);
  if (figures == nullptr) std::printf("tavik: figures not written: %s\n", error.c_str());
  return figures;
}

bool Write(const FiguresModule& figures, const results::RunResults& run,
           const results::PageHead& head, const std::string& dir, FigureFormat format) {
  const results::PlotsWritten written = figures.write_run_plots(run, head, dir, format);
  if (!written.ok) {
    std::printf("tavik: figures not written: %s\n", written.error.c_str());
    return false;
  }
  // Plural by count: one file prints "(1 figure)", three print "(3 figures)".
  std::printf("tavik: page: %s (%zu figure%s)\n", written.page.c_str(), written.files.size(),
              written.files.size() == 1 ? "" : "s");
  return true;
}

int Run_Plot(const PlotArguments& arguments) {
  const fs::path plot(arguments.plot_path);
  const std::string report = Existing_Report_Beside(plot);
  fs::path messages = plot;
  // A copy of the plot path with its extension swapped, so "dir/RUN.plt" gives "dir/RUN.msg"
  // beside it.
  messages.replace_extension(".msg");
  const results::ReadResult read =
      results::Read_Results(arguments.plot_path, report, messages.string());
  if (!read.ok) {
    std::printf("tavik: cannot read the plot file: %s\n", read.error.c_str());
    return kExitPlotFileUnreadable;
  }
  // The module is loaded only after the plot file has been read, so a malformed plot file exits 3
  // even when the module is also unavailable.
  const FiguresModule* figures = Figures();
  if (figures == nullptr) return kExitOutputNotWritten;
  results::PageHead head;
  head.run_name = plot.stem().string();
  head.outcome = figures->outcome_from_messages(messages.string());
  // When the module returns no outcome line, the page says the ending is unknown and names the
  // message file it looked for.
  if (head.outcome.empty()) {
    head.outcome = "How the run ended is not known: no run-message file " +
                   messages.filename().string() + " with its closing line.";
  }
  head.source_files = Source_Files(plot, report);
  // The parser has already limited both strings to known words, and value_or still gives a default
  // if parsing fails.
  head.units = results::Parse_Unit_Choice(arguments.units).value_or(UnitChoice::kEngineering);
  head.png_dpi = arguments.dpi;
  const FigureFormat format =
      figures->parse_figure_format(arguments.format).value_or(FigureFormat::kSvg);
  return Write(*figures, read.results, head, arguments.out_dir, format) ? kExitWritten
                                                                        : kExitOutputNotWritten;
}

}  // namespace

Subcommand Add_Plot_Command(CLI::App& app) {
  auto arguments = std::make_shared<PlotArguments>();  // lives as long as the action
  CLI::App* command = app.add_subcommand(
      "plot",
      "Draw the figures of a run from its plot file RUN.plt (with the slope when the report "
      "RUN.out is beside it) into DIR, with DIR/index.html showing how the run ended (from "
      "RUN.msg), the summary of the load cases and every figure. Exit codes: 0 written, 3 "
      "plot file missing or malformed, 4 figures or page not written, 64 wrong usage.");
  command->add_option("RUN.plt", arguments->plot_path, "plot file of a run")->required();
  // --out-dir as on `tavik run` and `tavik batch`; --out as before.
  command
      ->add_option("--out-dir,--out", arguments->out_dir, "folder for the figures and index.html")
      ->required()
      ->type_name("DIR");
  command->add_option("--format", arguments->format, "figure file format (default svg)")
      ->check(CLI::IsMember({"svg", "png", "pdf"}))
      ->type_name("svg|png|pdf");
  Add_Units_Option(*command, arguments->units);
  command->add_option("--dpi", arguments->dpi, "resolution of png figures (default 108)")
      ->check(CLI::Range(36.0, 1200.0))
      ->type_name("N");
  // The lambda holds its own copy of the shared pointer, so the argument record that CLI11 fills
  // stays alive until the action runs.
  return {command, [arguments] { return Run_Plot(*arguments); }};
}

void Add_Units_Option(CLI::App& command, std::string& units) {
  command
      .add_option("--units", units,
                  "units of the figures and the page: engineering (default: ft, in, kips, "
                  "kip-ft; m, mm, kN, kN-m) or file (the plot file's own: in, lbs, in-lbs; m, "
                  "kN)")
      ->check(CLI::IsMember({"engineering", "file"}))
      ->type_name("engineering|file");
}

bool Write_Plots_Of_Run(const std::string& plot_path, const std::string& report_path,
                        const std::string& outcome, const std::string& dir,
                        const std::string& units) {
  const fs::path plot(plot_path);
  std::error_code failure;
  // Unlike Run_Plot, the report path is taken as given and not derived from the plot path. It is
  // kept only if it exists as a regular file.
  const std::string report = fs::is_regular_file(report_path, failure) ? report_path : "";
  results::ReadResult read = results::Read_Results(
      plot_path, report, fs::path(plot_path).replace_extension(".msg").string());
  results::PageHead head;
  head.run_name = plot.stem().string();
  head.outcome = outcome;
  head.units = results::Parse_Unit_Choice(units).value_or(UnitChoice::kEngineering);
  if (read.ok) {
    head.source_files = Source_Files(plot, report);
  } else {
    head.note = "The run left no results to draw (" + read.error + ").";
    // On a failed read, any partly filled results are replaced by an empty model. Only the run
    // ending from the message file is kept, so the page shows no figures.
    read.results = results::RunResults{};
    // The page still explains the error that ended the run.
    read.results.ending =
        results::Read_Run_Ending(fs::path(plot_path).replace_extension(".msg").string());
  }
  const FiguresModule* figures = Figures();
  // Short-circuits when the module is missing, because Figures has already printed why. Figures
  // from this path are always svg.
  return figures != nullptr && Write(*figures, read.results, head, dir, FigureFormat::kSvg);
}

}  // namespace tavik::cli
