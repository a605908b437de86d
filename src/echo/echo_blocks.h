// The blocks of the input echo, in the order Echo_Input writes them, and the layout helpers
// they share. Every block reads run.Problem as entered (before the conversion to internal
// units: US customary depths in feet, unit weights in pcf, cohesion in psf) and writes the
// report; the blocks that carry a whole-input check call it at its place. The layout helpers
// they share with the section reports are in core/report_layout.h.
#ifndef TAVIK_ECHO_ECHO_BLOCKS_H
#define TAVIK_ECHO_ECHO_BLOCKS_H

#include <string>
#include <string_view>

#include "context/run_context.h"
#include "core/report_layout.h"
#include "core/report_writers.h"
#include "core/unit_labels.h"

namespace tavik {

// ---- Blocks, in report order ----------------------------------------------------------

void Echo_Title(RunContext& run);
// Units, basic options; for a full analysis also the computation options, the solution
// controls (with the reset of a convergence tolerance of 0 or less) and the output options.
void Echo_Program_Options(RunContext& run);
// Pile length, ground surface, pile property table, every section; then the width check.
void Echo_Pile_Structure(RunContext& run);
void Echo_Section(RunContext& run, int section);  // one section's lines (1-based)
void Echo_Slope_And_Batter(RunContext& run);
// Every soil layer with its extra lines and the liquefied sand depth check.
void Echo_Soil_Layers(RunContext& run);
// Table of effective unit weight against depth, then the unit weight check.
void Echo_Effective_Unit_Weights(RunContext& run);
// Two rows per layer, US customary and SI units only.
void Echo_Soil_Summary(RunContext& run);
void Echo_User_Py_Curves(RunContext& run);    // only when a layer uses user p-y curves
void Echo_Py_Modifiers(RunContext& run);      // only when the table has points
void Echo_Soil_Movements(RunContext& run);    // only with more than one point
void Echo_Loading_Type(RunContext& run);      // then the number-of-cycles check
void Echo_Distributed_Load(RunContext& run);  // only when the table has points
void Echo_Pile_Head_Loads(RunContext& run);
// The LRFD loads and combinations, written in place of the pile-head loads with UseLRFD.
void Echo_Lrfd_Input(RunContext& run);
void Echo_Tip_Shear(RunContext& run);         // only with points; then the curve check
void Echo_Py_Output_Depths(RunContext& run);  // only with PrintPYCurves; with its check

}  // namespace tavik

#endif  // TAVIK_ECHO_ECHO_BLOCKS_H
