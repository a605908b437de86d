// The one table of unit names of a run's results, for the JSON, the figures and the page, and
// the factors from the values a run's files hold to the units an engineer reads.
//
// The files keep the engine's internal units: pounds and inches in US customary units (depth
// in inches, not feet), kilonewtons and metres in SI, the consistent force F and length L of
// general units; the section curves in the section engine's kips and inches in US customary
// units. `UnitChoice::kFile` names those (the JSON); `UnitChoice::kEngineering` converts for
// people: US customary depth in ft, deflection in in, moment in kip-ft (the pile's moments,
// the section curves and the capacities alike), shear in kips, soil reaction in lb/in; SI
// depth in m, deflection in mm, moment in kN-m, shear in kN. General units stay as they are.
#ifndef TAVIK_RESULTS_RESULT_UNITS_H
#define TAVIK_RESULTS_RESULT_UNITS_H

#include <optional>
#include <string>

#include "results/results_model.h"

namespace tavik::results {

enum class UnitChoice { kEngineering, kFile };

// "engineering" or "file"; none for anything else.
std::optional<UnitChoice> Parse_Unit_Choice(const std::string& text);

// A unit as shown: its name ("kip-ft", "kip-in^2") and the factor that turns a value as the
// files hold it into this unit.
struct Unit {
  std::string name;
  double scale = 1.0;
  double operator()(double stored) const { return stored * scale; }
};

struct ResultUnits {
  std::string system_name;  // "US customary", "SI", "general"
  Unit depth;               // node depths, pile lengths, p-y curve depths
  Unit deflection;          // deflections, the y of the p-y curves
  Unit force;               // shears
  Unit moment;              // bending moments of the pile, the LRFD checks
  Unit line_load;           // soil reaction, distributed load, p of the p-y curves
  Unit stiffness;           // EI of the node table
  Unit rotation;            // slope and rotation
  Unit section_force;       // axial thrust of the section curves
  Unit section_moment;      // moments of the section curves and their nominal capacity
  Unit section_stiffness;   // EI of the section curves
  Unit section_curvature;   // curvature of the section curves
  Unit k22;                 // pile-head stiffness: force / length
  Unit k23;                 // force / radian
  Unit k32;                 // moment / length
  Unit k33;                 // moment / radian
};

// The units of a unit system. Pure; never fails.
ResultUnits Result_Units(UnitSystem system, UnitChoice choice = UnitChoice::kEngineering);

// A unit name for a figure or page: "^2" written as a superscript two.
std::string Display_Name(const Unit& unit);

}  // namespace tavik::results

#endif  // TAVIK_RESULTS_RESULT_UNITS_H
