// What the report of a run says that the plot file does not hold: the LRFD performance
// check of every combination and section (with the combinations' names) and the warning
// summary. Read after the plot file, into the same `RunResults`.
#ifndef TAVIK_RESULTS_REPORT_VERDICTS_H
#define TAVIK_RESULTS_REPORT_VERDICTS_H

#include <istream>
#include <string>

#include "results/results_model.h"

namespace tavik::results {

// Fills `results.identity`, `results.lrfd_checks`, the names of the LRFD combinations and
// `results.warnings` from the report text. A report without the tables leaves them empty. Never
// throws.
void Read_Report_Verdicts(std::istream& report, RunResults& results);

// How the run ended, from its run-message file: the closing lines and, after an error, the
// error's message block on one line. An empty `RunEnding` when the file cannot be read.
RunEnding Read_Run_Ending(const std::string& messages_path);

// The name of LRFD combination `combination` (empty when the report gave none).
std::string Combination_Name(const RunResults& results, int combination);

// The overall LRFD verdict: true when a combination failed in a section.
bool Lrfd_Design_Fails(const RunResults& results);

// The largest |ratio| of each combination (NaN where no section has a finite capacity).
double Largest_Lrfd_Ratio(const RunResults& results, int combination);

// "LRFD design fails: 1 of 3 combinations (largest moment ratio 1.0842, combination 3
// "Overload: 1.4 DL + 2.2 LL", section 1)" or "LRFD design passes: ..."; empty without LRFD
// checks.
std::string Lrfd_Verdict_In_Words(const RunResults& results);

}  // namespace tavik::results

#endif  // TAVIK_RESULTS_REPORT_VERDICTS_H
