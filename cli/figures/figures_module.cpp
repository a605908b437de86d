// The module's one export: the figure routines of src/results, as a table.
#include "figures/figures_module.h"

extern "C" __attribute__((visibility("default"))) const tavik::cli::FiguresModule*
Tavik_Figures_Module() {
  static constexpr tavik::cli::FiguresModule kModule{&tavik::results::Write_Run_Plots,
                                                     &tavik::results::Outcome_From_Messages,
                                                     &tavik::results::Parse_Figure_Format};
  return &kModule;
}
