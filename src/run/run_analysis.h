// The run sequence: one complete analysis from its four data files to its status.
#ifndef TAVIK_RUN_RUN_ANALYSIS_H
#define TAVIK_RUN_RUN_ANALYSIS_H

#include "context/run_context.h"

namespace tavik {

// Runs the analysis whose files are named in run.Files: opens the four files, reads and
// echoes the input, computes, writes the closing lines and the warning summary, closes the
// files. The outcome is in run.Status; Run_Return_Value gives the status a host receives.
void Run_With_Files(RunContext& run);

// The same run on files already open (the input data file in run.Input, the three output
// channels; a channel left closed drops what is written to it), which stay open.
void Run_With_Open_Files(RunContext& run);

}  // namespace tavik

#endif  // TAVIK_RUN_RUN_ANALYSIS_H
