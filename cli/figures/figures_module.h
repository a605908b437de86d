// The figures and the page of a run as a module loaded on demand (libtavik_figures_module.so):
// the program loads the plotting library only when it draws, so that a run without figures
// starts without it. The module exports one function, which returns the table below.
#ifndef TAVIK_CLI_FIGURES_FIGURES_MODULE_H
#define TAVIK_CLI_FIGURES_FIGURES_MODULE_H

#include <optional>
#include <string>

#include "results/run_plots.h"

namespace tavik::cli {

struct FiguresModule {
  results::PlotsWritten (*write_run_plots)(const results::RunResults&, const results::PageHead&,
                                           const std::string&, results::FigureFormat);
  std::string (*outcome_from_messages)(const std::string&);
  std::optional<results::FigureFormat> (*parse_figure_format)(const std::string&);
};

// The module's file and the exported function that returns its table.
inline constexpr const char* kFiguresModuleFile = "libtavik_figures_module.so";
inline constexpr const char* kFiguresModuleEntry = "Tavik_Figures_Module";

}  // namespace tavik::cli

#endif  // TAVIK_CLI_FIGURES_FIGURES_MODULE_H
