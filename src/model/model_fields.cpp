/*
 * Maps the names of the JSON model's section and soil values onto pile-section members and the
 * kind of quantity each holds, and maps soil criteria to their layouts. Section_Fields picks one
 * of several static tables by section type, and Elastic_Fields builds a list in the elastic
 * reader's order from the shape and the plastic flag. Soil_Value_Name gives each soil value its
 * name, which changes with the criterion for rock criteria. Criterion_Layout looks up a
 * criterion's layout through its soil type code.
 */
#include "model/model_fields.h"

#include "core/soil_type_codes.h"

namespace tavik {

namespace {

using Q = SectionQuantity;
using S = PileSection;

// Shared entries reused by several tables; "diameter" and "width" both point at S::Width, so a
// round and a polygon section keep their one dimension in the same member under different names.
constexpr SectionField kLength = {"length", &S::SectionLength, Q::kPlain};
constexpr SectionField kDiameter = {"diameter", &S::Width, Q::kDimension};
constexpr SectionField kWidth = {"width", &S::Width, Q::kDimension};
constexpr SectionField kVoid = {"void_diameter", &S::VoidDiameter, Q::kDimension};
constexpr SectionField kChamfer = {"chamfer", &S::CornerChamfer, Q::kDimension};

// A rectangular section keeps its depth and width in SectionDepth and SectionWidth, not in Width.
constexpr SectionField kRectangular[] = {kLength,
                                         {"depth", &S::SectionDepth, Q::kDimension},
                                         {"width", &S::SectionWidth, Q::kDimension}};
constexpr SectionField kRound[] = {kLength, kDiameter};
constexpr SectionField kPolygon[] = {kLength, kWidth};
constexpr SectionField kCased[] = {kLength,
                                   kDiameter,
                                   {"casing_thickness", &S::CasingWallThickness, Q::kDimension},
                                   {"casing_yield_stress", &S::CasingYieldStress, Q::kPlain},
                                   {"casing_modulus", &S::CasingModulus, Q::kPlain}};
// The first five entries repeat kCased; the four core fields follow them.
constexpr SectionField kCasedWithCore[] = {
    kLength,
    kDiameter,
    {"casing_thickness", &S::CasingWallThickness, Q::kDimension},
    {"casing_yield_stress", &S::CasingYieldStress, Q::kPlain},
    {"casing_modulus", &S::CasingModulus, Q::kPlain},
    {"core_diameter", &S::CoreDiameter, Q::kDimension},
    {"core_wall_thickness", &S::CoreWallThickness, Q::kDimension},
    {"core_yield_stress", &S::CoreYieldStress, Q::kPlain},
    {"core_modulus", &S::CoreModulus, Q::kPlain}};
// A pipe reuses the casing members under shorter names, so wall_thickness is stored in
// CasingWallThickness.
constexpr SectionField kPipe[] = {kLength,
                                  kDiameter,
                                  {"wall_thickness", &S::CasingWallThickness, Q::kDimension},
                                  {"yield_stress", &S::CasingYieldStress, Q::kPlain},
                                  {"modulus", &S::CasingModulus, Q::kPlain}};
constexpr SectionField kRoundHollow[] = {kLength, kDiameter, kVoid};
constexpr SectionField kPolygonHollow[] = {kLength, kWidth, kVoid};
constexpr SectionField kSquareSolid[] = {kLength, kWidth, kChamfer};
constexpr SectionField kSquareHollow[] = {kLength, kWidth, kVoid, kChamfer};
// The table for any type the switch below does not name: the length alone.
constexpr SectionField kLengthOnly[] = {kLength};

constexpr SectionField kModulus = {"modulus", &S::ElasticModulus, Q::kPlain};
constexpr SectionField kTopArea = {"top_area", &S::TopArea, Q::kArea};
constexpr SectionField kBottomArea = {"bottom_area", &S::BottomArea, Q::kArea};
constexpr SectionField kTopInertia = {"top_inertia", &S::TopInertia, Q::kInertia};
constexpr SectionField kBottomInertia = {"bottom_inertia", &S::BottomInertia, Q::kInertia};
constexpr SectionField kTopDiameter = {"top_diameter", &S::TopWidth, Q::kDimension};
constexpr SectionField kBottomDiameter = {"bottom_diameter", &S::BottomWidth, Q::kDimension};

}  // namespace

// Every table returned lives in static storage, so the span stays valid for the whole program; for
// example, kUserEI shares kRound and yields length and diameter.
std::span<const SectionField> Section_Fields(int type) {
  switch (type) {
    case kRectangularConcrete:
      return kRectangular;
    case kDrilledShaft:
    case kCircularSolidPrestressed:
    case kUserEI:
      return kRound;
    case kOctagonalSolidPrestressed:
      return kPolygon;
    case kCasedShaft:
      return kCased;
    case kCasedShaftWithCore:
      return kCasedWithCore;
    case kSteelPipe:
      return kPipe;
    case kCircularHollowPrestressed:
      return kRoundHollow;
    case kOctagonalHollowPrestressed:
      return kPolygonHollow;
    case kSquareSolidPrestressed:
      return kSquareSolid;
    case kSquareHollowPrestressed:
      return kSquareHollow;
    default:
      return kLengthOnly;
  }
}

// The order of the elastic section reader: modulus, plastic moments (elastic-plastic), then
// the shape's dimensions; an H shape has one value where the others have top and bottom.
std::vector<SectionField> Elastic_Fields(int shape, bool plastic) {
  // The modulus always comes first, whatever the shape or plastic flag.
  std::vector<SectionField> fields = {kModulus};
  const bool h_shape = shape == kShapeStrongH || shape == kShapeWeakH;
  if (plastic) {
    if (h_shape) {
      // An H shape has one plastic moment, kept in TopPlasticMoment; BottomPlasticMoment gets no
      // field.
      fields.push_back({"plastic_moment", &S::TopPlasticMoment, Q::kPlain});
    } else {
      fields.push_back({"top_plastic_moment", &S::TopPlasticMoment, Q::kPlain});
      fields.push_back({"bottom_plastic_moment", &S::BottomPlasticMoment, Q::kPlain});
    }
  }
  // An unknown shape adds no dimensions, leaving only the modulus and any plastic moments.
  switch (shape) {
    case kShapeRectangular:
      fields.insert(fields.end(), {{"top_width", &S::TopWidth, Q::kDimension},
                                   {"bottom_width", &S::BottomWidth, Q::kDimension},
                                   {"top_depth", &S::TopDepthOrWall, Q::kDimension},
                                   {"bottom_depth", &S::BottomDepthOrWall, Q::kDimension},
                                   kTopArea,
                                   kBottomArea,
                                   kTopInertia,
                                   kBottomInertia});
      break;
    case kShapePipe:
      fields.insert(fields.end(), {kTopDiameter,
                                   kBottomDiameter,
                                   {"top_wall_thickness", &S::TopDepthOrWall, Q::kDimension},
                                   {"bottom_wall_thickness", &S::BottomDepthOrWall, Q::kDimension},
                                   kTopArea,
                                   kBottomArea,
                                   kTopInertia,
                                   kBottomInertia});
      break;
    case kShapeCircular:
      fields.insert(fields.end(), {kTopDiameter, kBottomDiameter, kTopArea, kBottomArea,
                                   kTopInertia, kBottomInertia});
      break;
    case kShapeStrongH:
    case kShapeWeakH:
      // The single H-shape values reuse the top members: flange width in TopWidth, depth in
      // TopDepthOrWall, area in TopArea, inertia in TopInertia.
      fields.insert(fields.end(), {{"flange_width", &S::TopWidth, Q::kDimension},
                                   {"depth", &S::TopDepthOrWall, Q::kDimension},
                                   {"flange_thickness", &S::FlangeThickness, Q::kDimension},
                                   {"web_thickness", &S::WebThickness, Q::kDimension},
                                   {"area", &S::TopArea, Q::kArea},
                                   {"inertia", &S::TopInertia, Q::kInertia}});
      break;
    case kShapePole:
      // A pole's hole diameter is stored in Width, the member a round section uses for its
      // diameter.
      fields.insert(fields.end(), {kTopDiameter,
                                   kBottomDiameter,
                                   kTopArea,
                                   kBottomArea,
                                   kTopInertia,
                                   kBottomInertia,
                                   {"hole_diameter", &S::Width, Q::kDimension}});
      break;
    default:
      break;
  }
  return fields;
}

namespace {
// The three criteria whose values take rock names in Soil_Value_Name.
constexpr int kWeakRock = 8;
constexpr int kVuggyLimestone = 9;
constexpr int kMassiveRock = 16;
}  // namespace

// Only cohesion, epsilon50 and the subgrade modulus change names with the criterion; for example,
// criterion 8 gives "compressive_strength", "krm" and "rock_mass_modulus", and criterion 9 gives
// "compressive_strength" but keeps "epsilon50" and "k".
std::string_view Soil_Value_Name(int criterion, SoilValue value) {
  const bool rock =
      criterion == kWeakRock || criterion == kVuggyLimestone || criterion == kMassiveRock;
  switch (value) {
    case SoilValue::kUnitWeight:
      return "unit_weight";
    case SoilValue::kCohesion:
      return rock ? "compressive_strength" : "cohesion";
    case SoilValue::kFrictionAngle:
      return "friction_angle";
    case SoilValue::kEpsilon50:
      return criterion == kWeakRock ? "krm" : "epsilon50";
    case SoilValue::kJFactor:
      return "j";
    case SoilValue::kSubgradeModulus:
      return criterion == kWeakRock      ? "rock_mass_modulus"
             : criterion == kMassiveRock ? "intact_rock_modulus"
                                         : "k";
    case SoilValue::kRQD:
      return "rqd";
    case SoilValue::kTestType:
      return "test";
    case SoilValue::kN60:
      return "n60";
    case SoilValue::kConeTipResistance:
      return "cone_tip_resistance";
    case SoilValue::kDilatometerModulus:
      return "dilatometer_modulus";
    case SoilValue::kPressuremeterModulus:
      return "pressuremeter_modulus";
    case SoilValue::kElasticSubgradeModulus:
      return "subgrade_modulus";
    case SoilValue::kUserCurvePoints:
      return "py_curve";
  }
  // Reached only for a value outside the enumerators, which gets an empty name.
  return "";
}

const SoilCodeLayout* Criterion_Layout(int criterion) {
  // A criterion below 1, or at or beyond the size of kCriterionNames, gets null without a lookup;
  // any other criterion returns whatever Find_Soil_Code_Layout gives for its code.
  if (criterion < 1 || criterion >= static_cast<int>(kCriterionNames.size())) return nullptr;
  return Find_Soil_Code_Layout(Soil_Type_Code(criterion));
}

}  // namespace tavik
