/*
 * Builds the table of unit names and scale factors for a run's results from its unit system and a
 * choice between file and engineering units. Parse_Unit_Choice turns the option text into that
 * choice. Result_Units fills one `ResultUnits`, and for file units every scale is one.
 * Display_Name rewrites a unit's name for figures and pages.
 */
#include "results/result_units.h"

namespace tavik::results {

namespace {

constexpr double kInchesPerFoot = 12.0;
constexpr double kPoundsPerKip = 1000.0;
constexpr double kMillimetresPerMetre = 1000.0;

}  // namespace

std::optional<UnitChoice> Parse_Unit_Choice(const std::string& text) {
  if (text == "engineering") return UnitChoice::kEngineering;
  if (text == "file") return UnitChoice::kFile;
  return std::nullopt;
}

ResultUnits Result_Units(UnitSystem system, UnitChoice choice) {
  const bool engineering = choice == UnitChoice::kEngineering;
  switch (system) {
    case UnitSystem::kUSCustomary: {
      if (!engineering) {
        // The braces fill `ResultUnits` in member order (system name, depth, deflection, force,
        // moment, line load, stiffness, rotation, section quantities, then k22 to k33), so
        // reordering its fields shifts every entry without a compile error.
        return {"US customary", {"in"},     {"in"},       {"lbs"},      {"in-lbs"},   {"lb/in"},
                {"lb-in^2"},    {"rad"},    {"kips"},     {"kip-in"},   {"kip-in^2"}, {"rad/in"},
                {"lb/in"},      {"lb/rad"}, {"in-lb/in"}, {"in-lb/rad"}};
      }
      // 1 / (1000 × 12) = 1 / 12000, so a stored 24000 in-lbs shows as 2 kip-ft. The k32 and k33
      // entries reuse this factor.
      const double kip_ft = 1.0 / (kPoundsPerKip * kInchesPerFoot);  // from in-lbs
      return {"US customary",
              {"ft", 1.0 / kInchesPerFoot},
              {"in", 1.0},
              {"kips", 1.0 / kPoundsPerKip},
              {"kip-ft", kip_ft},
              {"lb/in", 1.0},
              {"kip-in^2", 1.0 / kPoundsPerKip},
              {"rad", 1.0},
              {"kips", 1.0},
              {"kip-ft", 1.0 / kInchesPerFoot},  // from kip-in
              {"kip-in^2", 1.0},
              {"rad/in", 1.0},
              {"kips/in", 1.0 / kPoundsPerKip},
              {"kips/rad", 1.0 / kPoundsPerKip},
              {"kip-ft/in", kip_ft},
              {"kip-ft/rad", kip_ft}};
    }
    case UnitSystem::kSI: {
      // Only deflection changes in SI: a stored 0.0025 m shows as 2.5 mm. Entries given only a
      // name keep the default scale 1.0.
      const double mm = engineering ? kMillimetresPerMetre : 1.0;
      return {"SI",        {"m"},      {engineering ? "mm" : "m", mm},
              {"kN"},      {"kN-m"},   {"kN/m"},
              {"kN-m^2"},  {"rad"},    {"kN"},
              {"kN-m"},    {"kN-m^2"}, {"rad/m"},
              {"kN/m"},    {"kN/rad"}, {"kN-m/m"},
              {"kN-m/rad"}};
    }
    // General units fall through to the return below the switch, as does any value outside the
    // three cases.
    case UnitSystem::kGeneral:
      break;
  }
  return {"general", {"L"},   {"L"},     {"F"},     {"F-L"}, {"F/L"},   {"F-L^2"}, {"rad"},
          {"F"},     {"F-L"}, {"F-L^2"}, {"rad/L"}, {"F/L"}, {"F/rad"}, {"F-L/L"}, {"F-L/rad"}};
}

std::string Display_Name(const Unit& unit) {
  std::string name = unit.name;
  // Each pass searches again from the start, and the replacement contains no "^2", so the loop
  // ends: "kip-in^2" becomes "kip-in²".
  for (std::size_t at = name.find("^2"); at != std::string::npos; at = name.find("^2")) {
    name.replace(at, 2, "²");
  }
  return name;
}

}  // namespace tavik::results
