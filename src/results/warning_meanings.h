// What each warning of a run means, in words, for the places an engineer reads a run's outcome
// without its report (the program's outcome line, the page, the JSON, Python, the batch CSV),
// and how a warning of the report's warning summary is recognised from its text (the summary
// prints the tally and the text, not the number).
#ifndef TAVIK_RESULTS_WARNING_MEANINGS_H
#define TAVIK_RESULTS_WARNING_MEANINGS_H

#include <string>
#include <string_view>
#include <vector>

#include "results/results_model.h"

namespace tavik::results {

// One line saying what warning `number` means; a plain "warning N" line for a number the
// program does not know, never empty.
std::string Warning_Meaning(int number);

// The warning whose text `text` is (its lines joined, as the warning summary prints them), or
// 0 when no warning has that text.
int Identify_Warning(std::string_view text);

// "warning 400 (1 time): one or more LRFD load combinations ..." for each, joined by "; ".
std::string Warnings_In_Words(const std::vector<WarningTally>& warnings);

}  // namespace tavik::results

#endif  // TAVIK_RESULTS_WARNING_MEANINGS_H
