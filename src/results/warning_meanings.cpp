/*
 * Maps the engine's warning numbers to short meanings and recognises a warning's number from its
 * printed text. One constant table drives all three functions. Warning_Meaning and
 * Identify_Warning scan the table in order and stop at the first matching entry. Warnings_In_Words
 * builds on Warning_Meaning to turn a warning summary into one line of text.
 */
#include "results/warning_meanings.h"

#include <algorithm>
#include <initializer_list>

namespace tavik::results {

namespace {

// Every warning number with its meaning and the phrases of its text that together tell it
// from every other warning text (the texts differ mostly in the limit they name and its unit).
struct WarningEntry {
  // The number as the engine reports it, and the key Warning_Meaning searches by.
  int number;
  // The text Warning_Meaning returns and Warnings_In_Words prints after each tally.
  std::string_view meaning;
  // Matched as an exact, case-sensitive substring of the warning text, spacing included.
  std::string_view phrase;
  // Needed where several warnings share the first phrase: 309 to 312 all contain "vuggy limestone"
  // and differ only here.
  std::string_view second_phrase;  // empty when the first phrase is enough
};

// clang-format off
constexpr WarningEntry kWarnings[] = {
    {302, "friction angle of a sand layer (Reese) below 20 or above 48 degrees", "defined uisng the sand criteria", ""},
    {303, "friction angle of an API sand layer below 20 or above 48 degrees", "defined uisng the API sand criteria", ""},
    {305, "too many moment-curvature values: the section may be too weak or under-reinforced", "Too many values were calculated for moment-curvature", ""},
    {306, "negative bending moments in the nonlinear stiffness: the section may be under-reinforced", "Negative values of bending moment were computed", ""},
    {307, "the user's nonlinear bending stiffness looks wrongly entered (moments must be positive and increasing)", "nonlinear bending appears to be have been input incorrectly", ""},
    {308, "uniaxial compressive strength of vuggy limestone outside 1,000 to 2,500 psi (6,895 to 17,237 kPa)", "outside of the range of 1,000 to 2,500 psi", ""},
    {309, "uniaxial compressive strength of vuggy limestone below 1,000 psi", "vuggy limestone", "less than 1000 psi"},
    {310, "uniaxial compressive strength of vuggy limestone above 2,000 psi", "vuggy limestone", "greater than 2000 psi"},
    {311, "uniaxial compressive strength of vuggy limestone below 3,447 kPa", "vuggy limestone", "less than 3447 kPa"},
    {312, "uniaxial compressive strength of vuggy limestone above 6,894 kPa", "vuggy limestone", "greater than 6894 kN/m2"},
    {315, "the pile deflection exceeded the failure deflection of the vuggy limestone criteria", "exceeded the failure deflection for the vuggy", ""},
    {316, "k_rm of a weak rock layer below 0.00005", "weak rock criteria is smaller than", ""},
    {317, "k_rm of a weak rock layer above 0.0005", "greater than 0.0005.", ""},
    {318, "pile deflection below 1.0E-14: the limiting soil modulus of the soft clay curve was used", "The pile deflection is less than 1.0E-14", ""},
    {351, "effective unit weight of a soil outside 20 to 140 pcf", "the limits of 20 pcf or 140 pcf", ""},
    {352, "effective unit weight of a soil outside 3.15 to 22 kN/m3", "the limits of 3.15 kN/m3 or 22 kN/m3", ""},
    {353, "effective unit weights not checked in general units", "general units have been selected", ""},
    {354, "a liquefied sand layer deeper than the 6 m limit of its p-y criterion", "deeper than the recommended depth", ""},
    {355, "moment capacity reached at a compressive strain below 0.003: the section is likely under-reinforced", "smaller than 0.003", ""},
    {400, "one or more LRFD load combinations overloaded the structural capacity of the pile (design fails)", "Failure for One or More LRFD Load Cases", ""},
    {3041, "shear strength of a soft clay layer above 8.68 psi (1,250 psf)", "soft clay criteria", "greater than 8.68"},
    {3042, "shear strength of a soft clay layer above 59.85 kPa", "soft clay criteria", "greater than 59.85"},
    {3051, "shear strength of a stiff clay layer with free water below 3.47 psi (500 psf)", "stiff clay with free water", "less than 3.47 psi"},
    {3052, "shear strength of a stiff clay layer with free water above 55.55 psi (8,000 psf)", "stiff clay with free water", "greater than 55.55 psi"},
    {3053, "shear strength of a stiff clay layer with free water below 23.94 kPa", "stiff clay with free water", "less than 23.94"},
    {3054, "shear strength of a stiff clay layer with free water above 383.04 kPa", "stiff clay with free water", "greater than 383.04"},
    {3061, "shear strength of a stiff clay layer without free water below 3.47 psi (500 psf)", "without free water criteria.  The", "less than 3.47 psi"},
    {3062, "shear strength of a stiff clay layer without free water above 8,000 psf (55.55 psi)", "without free water criteria.  The", "greater than 8,000 psf"},
    {3063, "shear strength of a stiff clay layer without free water below 23.94 kPa", "without free water criteria.  The", "less than 23.94"},
    {3064, "shear strength of a stiff clay layer without free water above 383.04 kPa", "without free water criteria.  The", "greater than 383.04"},
    {3071, "compressive strength of a weak rock layer below 100 psi", "weak rock criteria", "less than 100 psi"},
    {3072, "compressive strength of a weak rock layer above 1,000 psi", "weak rock criteria", "greater than 1000 psi"},
    {3073, "compressive strength of a weak rock layer below 689.5 kPa", "weak rock criteria", "689.5 kN/m2"},
    {3074, "compressive strength of a weak rock layer above 6,895 kPa", "weak rock criteria", "greater than 6895 kN/m2"},
    {3091, "concrete compressive strength outside 2,000 to 8,000 psi", "smaller than 2000 psi", ""},
    {3092, "concrete compressive strength outside 13,790 to 55,160 kPa", "smaller than 13790 kN/m2", ""},
    {3101, "modulus of elasticity of the reinforcing steel outside 27,500,000 to 30,500,000 psi", "27,500,000 psi", ""},
    {3102, "modulus of elasticity of the reinforcing steel outside 189,600,000 to 210,300,000 kPa", "189,600,000 kPa", ""},
    {3111, "yield strength of the reinforcing steel outside 38,000 to 80,000 psi", "38,000 psi", ""},
    {3112, "yield strength of the reinforcing steel outside 262,000 to 551,600 kPa", "262,000 kPa", ""},
    {3121, "concrete cover outside 0.8 to 6 inches", "0.8 inches", ""},
    {3122, "concrete cover outside 0.02 to 0.16 m", "0.02 meters", ""},
    {3261, "shear strength of a stiff clay layer without free water (with k) below 500 psf (3.47 psi)", "criteria using k.", "less than 500 psf"},
    {3262, "shear strength of a stiff clay layer without free water (with k) above 8,000 psf (55.55 psi)", "criteria using k.", "greater than 8,000 psf"},
    {3263, "shear strength of a stiff clay layer without free water (with k) below 23.94 kPa", "criteria using k.", "less than 23.94"},
    {3264, "shear strength of a stiff clay layer without free water (with k) above 383.04 kPa", "criteria using k.", "greater than 383.04"},
};
// clang-format on

bool Contains(std::string_view text, std::string_view part) {
  // Plain case-sensitive substring test.
  return text.find(part) != std::string_view::npos;
}

}  // namespace

// Linear search through the table; the first entry with the number wins.
std::string Warning_Meaning(int number) {
  for (const WarningEntry& entry : kWarnings) {
    if (entry.number == number) return std::string(entry.meaning);
  }
  // A number not in the table still gets a readable line, e.g. 999 gives "warning 999 (no
  // description; see the report)".
  return "warning " + std::to_string(number) + " (no description; see the report)";
}

// Returns the first entry in table order whose phrases all appear in `text`, so the order settles
// overlaps: a text holding "weak rock criteria is smaller than" matches 316 before reaching 3071
// to 3074, which need "weak rock criteria" plus a limit. Returns 0, a number no entry uses, when
// nothing matches.
int Identify_Warning(std::string_view text) {
  for (const WarningEntry& entry : kWarnings) {
    // Both phrases must be found, and an empty second phrase lets the first decide alone. Example:
    // a text with "soft clay criteria" and "greater than 59.85" fails 3041, which needs "greater
    // than 8.68", and returns 3042.
    if (Contains(text, entry.phrase) &&
        (entry.second_phrase.empty() || Contains(text, entry.second_phrase))) {
      return entry.number;
    }
  }
  return 0;
}

// Joins the tallies in the order given, separated by "; ", with the singular "time" for a count of
// one. Example: {302, 1} and {351, 3} give "warning 302 (1 time): friction angle ...; warning 351
// (3 times): effective unit weight ...". An empty list gives an empty string.
std::string Warnings_In_Words(const std::vector<WarningTally>& warnings) {
  std::string text;
  for (const WarningTally& w : warnings) {
    if (!text.empty()) text += "; ";
    text += "warning " + std::to_string(w.number) + " (" + std::to_string(w.count) +
            (w.count == 1 ? " time): " : " times): ") + Warning_Meaning(w.number);
  }
  return text;
}

}  // namespace tavik::results
