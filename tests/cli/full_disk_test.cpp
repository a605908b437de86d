// The program on a disk that fills up (a per-file size limit in a child process, writes
// past it failing as on a full disk): every command says that its files are incomplete,
// in its exit code and its words, and never that the run ended normally.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "test_support.h"

namespace tavik {
namespace {

using testing::CommandResult;
using testing::Read_File;
using testing::Run_Command;
using testing::Run_Command_With_File_Size_Limit;
using testing::ScratchDir;

std::string Cli() {
  return TAVIK_CLI_PATH;
}

std::string Example(const std::string& name) {
  return std::string(TAVIK_SOURCE_DIR) + "/examples/" + name + ".inp";
}

bool Contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// Complete files of the examples: prestressed square pile: report 40,239 bytes, plot file
// 32,465; elastic SI pile: report 19,274, plot file 37,495, JSON 23,620, figures from
// 27,600 bytes up. 36 KiB cuts the first's report and the second's plot file; 16 KiB cuts
// the second's JSON and every figure.
constexpr long kCutsReportOrPlot = 36 * 1024;
constexpr long kCutsJsonAndFigures = 16 * 1024;

TEST(FullDisk, RunSaysWhichFileIsIncompleteAndExportsOnlyWhatTheIntactPlotFileHolds) {
  ScratchDir dir;
  const CommandResult cut_report =
      Run_Command_With_File_Size_Limit(Cli() + " run " + Example("prestressed_square_pile_sand") +
                                           " --out-dir " + dir.path().string() + " --json",
                                       kCutsReportOrPlot);
  EXPECT_EQ(cut_report.exit_code, 2);
  // The report that was cut is not named as the report of the run. The plot file was written
  // completely up to where the run stopped, after load case 1: its finished load case is
  // exported as partial results.
  EXPECT_TRUE(Contains(cut_report.output,
                       "tavik: ended on runtime error 240 (RUN00040): an output file could not "
                       "be written completely: " +
                           dir.File("prestressed_square_pile_sand.out") +
                           ": file too large; partial JSON: " +
                           dir.File("prestressed_square_pile_sand.json") + "\n"))
      << cut_report.output;

  const CommandResult cut_plot = Run_Command_With_File_Size_Limit(
      Cli() + " run " + Example("elastic_pile_stiff_clay_si") + " --out-dir " +
          dir.path().string() + " --json --plots " + dir.File("plots"),
      kCutsReportOrPlot);
  EXPECT_EQ(cut_plot.exit_code, 2);
  // The page of the run (no figure: the plot file is incomplete) says how it ended.
  EXPECT_TRUE(Contains(Read_File(dir.File("plots/index.html")),
                       "ended on runtime error 240 (RUN00040): an output file could not be "
                       "written completely"));
  EXPECT_TRUE(Contains(cut_plot.output,
                       dir.File("elastic_pile_stiff_clay_si.plt") + ": file too large; report: " +
                           dir.File("elastic_pile_stiff_clay_si.out") + "; no JSON"))
      << cut_plot.output;
  EXPECT_FALSE(Contains(cut_plot.output, "ended normally"));
}

// The JSON, a figure and the batch summary are checked when they are closed: exit 4.
TEST(FullDisk, JsonFiguresAndSummaryThatCannotBeWrittenExitFour) {
  ScratchDir dir;
  ASSERT_EQ(Run_Command(Cli() + " run " + Example("elastic_pile_stiff_clay_si") + " --out-dir " +
                        dir.path().string())
                .exit_code,
            0);
  const std::string plot = dir.File("elastic_pile_stiff_clay_si.plt");
  const CommandResult json = Run_Command_With_File_Size_Limit(
      Cli() + " export " + plot + " -o " + dir.File("cut.json"), kCutsJsonAndFigures);
  EXPECT_EQ(json.exit_code, 4);
  EXPECT_TRUE(Contains(json.output, dir.File("cut.json") + ": cannot be written")) << json.output;

  const CommandResult figures = Run_Command_With_File_Size_Limit(
      Cli() + " plot " + plot + " --out " + dir.File("plots"), kCutsJsonAndFigures);
  EXPECT_EQ(figures.exit_code, 4);
  EXPECT_TRUE(Contains(figures.output, "could not be written completely")) << figures.output;

  if (std::filesystem::exists("/dev/full")) {
    const CommandResult summary =
        Run_Command(Cli() + " batch " + Example("elastic_pile_stiff_clay_si") + " --out-dir " +
                    dir.File("batch") + " --summary /dev/full");
    EXPECT_EQ(summary.exit_code, 4);
    EXPECT_TRUE(Contains(summary.output, "cannot write the summary /dev/full")) << summary.output;
  }
}

// Each run of a batch whose file was cut has its row: runtime_error, 240, RUN00040, the file
// named; values only for the load cases of a plot file that was not cut.
TEST(FullDisk, BatchRowsOfCutRunsSayRuntimeError240) {
  ScratchDir dir;
  const CommandResult batch = Run_Command_With_File_Size_Limit(
      Cli() + " batch " + Example("prestressed_square_pile_sand") + " " +
          Example("elastic_pile_stiff_clay_si") + " -j 2 --out-dir " + dir.path().string() +
          " --summary " + dir.File("summary.csv"),
      kCutsReportOrPlot);
  EXPECT_EQ(batch.exit_code, 1);
  const std::string summary = Read_File(dir.File("summary.csv"));
  const std::string cut_report_row =
      Example("prestressed_square_pile_sand") +
      ",runtime_error,240,RUN00040,an output file could not be written completely: " +
      dir.File("prestressed_square_pile_sand.out") + ": file too large,";
  EXPECT_TRUE(Contains(summary, cut_report_row)) << summary;
  const std::string cut_plot_row =
      Example("elastic_pile_stiff_clay_si") +
      ",runtime_error,240,RUN00040,an output file could not be written completely: " +
      dir.File("elastic_pile_stiff_clay_si.plt") + ": file too large,";
  EXPECT_TRUE(Contains(summary, cut_plot_row)) << summary;
  EXPECT_TRUE(Contains(summary, "file too large,,,,,,,,,,,,\n")) << summary;  // no values
  EXPECT_TRUE(Contains(batch.output, "2 runs, 0 ended normally, 2 did not"));
}

}  // namespace
}  // namespace tavik
