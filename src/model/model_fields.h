// The names of the JSON model and how its values map onto the problem data: one table per
// kind of record, shared by the writer of the JSON and the writer of keyword text, so that
// both follow the readers' order of values.
#ifndef TAVIK_MODEL_MODEL_FIELDS_H
#define TAVIK_MODEL_MODEL_FIELDS_H

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "input/read_soil_properties.h"
#include "input/section_readers.h"
#include "core/problem_data.h"

namespace tavik {

// Units systems by IUNITS (index 1 to 3): the JSON name and the option line's word.
inline constexpr std::array<std::string_view, 4> kUnitsNames = {"", "US", "SI", "general"};
inline constexpr std::array<std::string_view, 4> kUnitsWords = {"", "USCS", "SI", "GENERAL"};

// Section types by SectionType (0 to 14).
inline constexpr std::array<std::string_view, 15> kSectionTypeNames = {
    "rectangular_concrete",
    "drilled_shaft",
    "cased_shaft",
    "cased_shaft_with_core",
    "steel_pipe",
    "circular_prestressed",
    "circular_hollow_prestressed",
    "square_prestressed",
    "square_hollow_prestressed",
    "octagonal_prestressed",
    "octagonal_hollow_prestressed",
    "elastic",
    "elastic_plastic",
    "user_ei",
    "micropile"};

// Elastic section shapes by ElasticShape (1 to 6).
inline constexpr std::array<std::string_view, 7> kElasticShapeNames = {
    "", "rectangular", "circular", "pipe", "strong_h", "weak_h", "embedded_pole"};

// p-y criteria by SoilTypeIndex (1 to 17).
inline constexpr std::array<std::string_view, 18> kCriterionNames = {"",
                                                                     "soft_clay",
                                                                     "stiff_clay_free_water",
                                                                     "stiff_clay_no_free_water",
                                                                     "stiff_clay_no_free_water_k",
                                                                     "sand_reese",
                                                                     "api_sand",
                                                                     "liquefied_sand",
                                                                     "weak_rock",
                                                                     "vuggy_limestone",
                                                                     "piedmont",
                                                                     "cemented_silt",
                                                                     "loess",
                                                                     "elastic_subgrade",
                                                                     "user_py",
                                                                     "soft_clay_j",
                                                                     "massive_rock",
                                                                     "frozen_soil"};

// Pile-head conditions by LoadType (1 to 5), with the names of their two values.
struct HeadCondition {
  std::string_view Name;
  std::string_view First;
  std::string_view Second;
};
inline constexpr std::array<HeadCondition, 6> kHeadConditions = {{
    {"", "", ""},
    {"shear_and_moment", "shear", "moment"},
    {"shear_and_slope", "shear", "slope"},
    {"shear_and_rotational_stiffness", "shear", "rotational_stiffness"},
    {"deflection_and_moment", "deflection", "moment"},
    {"deflection_and_slope", "deflection", "slope"},
}};

// Piedmont field tests by TestType (1 to 4).
inline constexpr std::array<std::string_view, 5> kTestNames = {"", "SPT", "CPT", "DMT", "PMT"};

// LRFD load kinds by LoadKind (1 to 13), the order of the factors of a combination.
inline constexpr std::array<std::string_view, kLrfdLoadKinds> kLrfdKindNames = {
    "DL", "LL", "EQ", "IM", "Wind", "Watr", "Ice", "Soil", "Roof", "Rain", "Snow", "Temp", "Spec"};

// Design codes of the interaction diagram by InteractionCode (1 to 3).
inline constexpr std::array<std::string_view, 4> kInteractionCodeNames = {"", "AASHTO", "ACI318",
                                                                          "Eurocode2"};

// Strand patterns by StrandPattern (0 to 2): a circle, or the sides of a square (two ways
// of sharing the strands between the horizontal and vertical sides).
inline constexpr std::array<std::string_view, 3> kStrandPatternNames = {"circle", "square_1",
                                                                        "square_2"};

// One real value of a section, in the readers' order.
struct SectionField {
  std::string_view Key;
  double PileSection::*Member;
  SectionQuantity Quantity;
};

// The values that follow a section's type line (the length first).
std::span<const SectionField> Section_Fields(int type);
// The values of an elastic (or elastic-plastic) section after its shape line.
std::vector<SectionField> Elastic_Fields(int shape, bool plastic);

inline bool Has_Concrete(int type) {
  return (type >= kRectangularConcrete && type <= kCasedShaftWithCore) ||
         Is_Prestressed_Section(type);
}
inline bool Has_Rebar(int type) {
  return type >= kRectangularConcrete && type <= kCasedShaftWithCore;
}

// The JSON name of one value of a soil property line for a criterion (the names an engineer
// uses for that criterion: qu and Em for weak rock, krm for its strain factor, ...).
std::string_view Soil_Value_Name(int criterion, SoilValue value);
// The layout of a criterion's property lines (null for an undefined index).
const SoilCodeLayout* Criterion_Layout(int criterion);

}  // namespace tavik

#endif  // TAVIK_MODEL_MODEL_FIELDS_H
