// Loads the figures module (cli/figures) on first use.
#ifndef TAVIK_CLI_FIGURES_LOADER_H
#define TAVIK_CLI_FIGURES_LOADER_H

#include <string>

#include "figures/figures_module.h"

namespace tavik::cli {

// The figure routines, from the module beside the program's library folder (BIN/../lib) or,
// failing that, where the dynamic loader finds it. Null when it cannot be loaded, with the
// reason in `error`. The module stays loaded for the rest of the process.
const FiguresModule* Load_Figures_Module(std::string& error);

}  // namespace tavik::cli

#endif  // TAVIK_CLI_FIGURES_LOADER_H
