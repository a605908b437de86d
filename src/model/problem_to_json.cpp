// Problem data as the readers left it -> the JSON model, every value in the input units of
// its units system (the values the readers converted as they read them are converted back
// exactly, so that the keyword text written from the JSON reads to the same data).
#include <numbers>

#include "model/keyword_model.h"
#include "model/model_fields.h"
#include "model/number_text.h"

namespace tavik {

namespace {

using json = nlohmann::ordered_json;

// Soil movements read in mm under SI are stored as mm / 1000, so this is the divisor
// Input_Value_Before_Division undoes for them.
constexpr double kMillimetresPerMetre = 1.0e3;
// The readers store angles as degrees times this factor. Input_Value_Before_Product recovers a
// degree value whose shortest text reads back to the same radians.
constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

// A section value in input units: SI dimensions in mm, areas in mm2, inertias in mm4.
double Input_Section_Value(int iunits, double value, SectionQuantity quantity) {
  // Only SI inputs were scaled on reading. The US and general systems keep every section value as
  // read, and kPlain values are never scaled in any system.
  if (iunits != kUnitsSI) return value;
  switch (quantity) {
    case SectionQuantity::kDimension:
      // The input was in mm and stored in m. For example, a stored 0.6 gives the estimate 600, and
      // the shortest-text neighbour whose division by 1e3 is exactly 0.6 is returned.
      return Input_Value_Before_Division(value, 1.0e3);
    case SectionQuantity::kArea:
      return Input_Value_Before_Division(value, 1.0e6);
    case SectionQuantity::kInertia:
      return Input_Value_Before_Division(value, 1.0e12);
    case SectionQuantity::kPlain:
      // Plain quantities (strengths, moduli, counts) fall through to the unchanged value.
      break;
  }
  return value;
}

json Options_Json(const ProblemData& problem) {
  const AnalysisOptions& options = problem.Options;
  json out = {
      {"lrfd", options.UseLRFD},
      {"stiffness_matrix", options.ComputeKmatrix},
      {"tip_shear", options.UseTipShear},
      {"soil_movement", options.UseSoilMovement},
      {"py_modifiers", options.UsePYModifiers},
      {"stiffness_only", options.ICOM == kComputeEIOnly},
      {"loading", options.Cyclic ? "cyclic" : "static"},
      {"cycles", options.NumCycles},
      {"max_iterations", options.MaxIterations},
      {"deflection_limit", options.ExcessDeflectionLimit},
      {"tolerance", options.ConvergenceTolerance},
      {"increments", options.NumIncrements},
      {"summary_only", options.PrintSummaryOnly},
      {"print_increment", options.PrintIncrement},
      {"py_curve_output", options.PrintPYCurves},
  };
  // The code is written only when the interaction diagram is requested. A code outside 1..3 is
  // written as an empty name rather than indexing past the table.
  if (options.ComputeInteraction) {
    const int code = options.InteractionCode;
    out["interaction_code"] = code >= 1 && code <= 3 ? kInteractionCodeNames[code] : "";
  }
  return out;
}

json Concrete_Json(int iunits, const ConcreteData& concrete) {
  // Only the aggregate size is a dimension. The strength and the stress-strain points are written
  // as stored.
  json out = {{"strength", concrete.ConcreteStrength},
              {"max_aggregate_size", Input_Section_Value(iunits, concrete.MaxAggregateSize,
                                                         SectionQuantity::kDimension)}};
  // A zero tensile strength is left out of the JSON entirely, so zero and absent read alike.
  if (concrete.TensileStrength != 0.0) out["tensile_strength"] = concrete.TensileStrength;
  if (concrete.NumCurvePoints > 0) {
    json& curve = out["stress_strain"] = json::array();
    for (int k = 0; k < concrete.NumCurvePoints; ++k) {
      curve.push_back({{"strain", concrete.CurveStrain[k]}, {"stress", concrete.CurveStress[k]}});
    }
  }
  return out;
}

json Rebar_Json(int iunits, const ReinforcementData& rebar) {
  const auto dim = [iunits](double v) {
    return Input_Section_Value(iunits, v, SectionQuantity::kDimension);
  };
  json out = {{"yield_stress", rebar.RebarYieldStress}, {"modulus", rebar.SteelModulus}};
  // A circular arrangement is described by its bundle count and cover alone. It returns before the
  // per-bar list, so no "bars" key appears.
  if (rebar.b_RebarInCircle) {
    out["arrangement"] = "circle";
    out["bundles"] = rebar.NumBundles;
    out["bars_per_bundle"] = rebar.BarsPerBundle;
    out["bar_diameter"] = dim(rebar.CircleBarDiameter);
    out["bar_area"] = Input_Section_Value(iunits, rebar.CircleBarArea, SectionQuantity::kArea);
    out["cover"] = dim(rebar.RebarCover);
    out["offset"] = dim(rebar.RebarOffset);
    return out;
  }
  out["arrangement"] = "bars";
  json& bars = out["bars"] = json::array();
  // Each bar keeps its own index, size and x/y position. Areas convert by 1e6 (m2 to mm2) and
  // positions by 1e3.
  for (int k = 0; k < rebar.NumBars; ++k) {
    bars.push_back({{"index", rebar.BarIndex[k]},
                    {"diameter", dim(rebar.BarDiameter[k])},
                    {"area", Input_Section_Value(iunits, rebar.BarArea[k], SectionQuantity::kArea)},
                    {"x", dim(rebar.BarX[k])},
                    {"y", dim(rebar.BarY[k])}});
  }
  return out;
}

// Autopositioned strands keep their cover and pattern (a circle needs a cover above 0);
// manually positioned strands leave both at zero and keep each strand's place.
json Strands_Json(int iunits, const ReinforcementData& strands) {
  const auto dim = [iunits](double v) {
    return Input_Section_Value(iunits, v, SectionQuantity::kDimension);
  };
  json out = {{"strand_type", strands.StrandType}};
  // A zero pattern (circle) with zero cover counts as manual placement. This is why an
  // autopositioned circle needs a cover above 0 to be recognised.
  const bool autopositioned = strands.StrandPattern != 0 || strands.StrandCover != 0.0;
  if (autopositioned) {
    out["placement"] = "auto";
    // Auto placement uses one strand size for all strands, taken from the first strand, or 0 when
    // there are none.
    out["strand_size"] = strands.NumStrands > 0 ? strands.StrandSize[0] : 0;
    out["count"] = strands.NumStrands;
  } else {
    out["placement"] = "manual";
  }
  out["prestress_force"] = strands.PrestressForce;
  out["prestress_loss"] = strands.PrestressLoss;
  if (autopositioned) {
    out["cover"] = dim(strands.StrandCover);
    const int pattern = strands.StrandPattern;
    // Only patterns 0..2 have names; any other value is written as an empty name.
    out["pattern"] = pattern >= 0 && pattern <= 2 ? kStrandPatternNames[pattern] : "";
    return out;
  }
  json& list = out["strands"] = json::array();
  for (int k = 0; k < strands.NumStrands; ++k) {
    list.push_back({{"size", strands.StrandSize[k]},
                    {"x", dim(strands.BarX[k])},
                    {"y", dim(strands.BarY[k])}});
  }
  return out;
}

json Section_Json(int iunits, const PileSection& section) {
  const int type = section.SectionType;
  // The type indexes the name table directly, so it must lie in 0..14.
  json out = {{"type", kSectionTypeNames[type]}};
  if (type == kCasedShaftWithCore) out["core_filled"] = section.b_FillCoreWithConcrete;
  // The ordered_json object keeps insertion order, so the keys follow the readers' order of values
  // from Section_Fields.
  for (const SectionField& field : Section_Fields(type)) {
    out[field.Key] = Input_Section_Value(iunits, section.*field.Member, field.Quantity);
  }
  if (Has_Concrete(type)) out["concrete"] = Concrete_Json(iunits, section.Concrete);
  // Rebar is written only when at least one bar was read, even for a type that can hold rebar.
  if (Has_Rebar(type) && section.Rebar.NumBars > 0) {
    out["rebar"] = Rebar_Json(iunits, section.Rebar);
  }
  // Prestressed sections keep their strands in the same ReinforcementData as rebar.
  if (Is_Prestressed_Section(type)) out["strands"] = Strands_Json(iunits, section.Rebar);
  if (type == kElastic || type == kElasticPlastic) {
    const int shape = section.ElasticShape;
    out["shape"] = shape >= 1 && shape <= 6 ? kElasticShapeNames[shape] : "";
    // The fields written depend on both the shape and whether the section is elastic-plastic.
    for (const SectionField& field : Elastic_Fields(shape, type == kElasticPlastic)) {
      out[field.Key] = Input_Section_Value(iunits, section.*field.Member, field.Quantity);
    }
  }
  if (type == kUserEI) {
    json& curves = out["ei_curves"] = json::array();
    for (const UserEICurve& curve : section.UserEI.Curves) {
      json points = json::array();
      // Moment k is paired with stiffness k, so UserStiffness must be at least as long as
      // UserMoment.
      for (std::size_t k = 0; k < curve.UserMoment.size(); ++k) {
        points.push_back({{"moment", curve.UserMoment[k]}, {"ei", curve.UserStiffness[k]}});
      }
      curves.push_back({{"axial_thrust", curve.UserThrust}, {"points", points}});
    }
  }
  return out;
}

json Soil_Point_Json(int criterion, const SoilCodeLayout& layout, SoilPropertyPoint point,
                     double subgrade_modulus, const UserPyCurve& curve) {
  json out = json::object();
  // The layout gives the criterion's values in the readers' order. Each one is named by
  // Soil_Value_Name for that criterion.
  for (int v = 0; v < layout.NumValues; ++v) {
    const SoilValue value = layout.Values[v];
    const std::string_view name = Soil_Value_Name(criterion, value);
    if (value == SoilValue::kTestType) {
      // Test types 1..4 become SPT/CPT/DMT/PMT; any other value becomes an empty name.
      out[name] = point.TestType >= 1 && point.TestType <= 4 ? kTestNames[point.TestType] : "";
    } else if (value == SoilValue::kUserCurvePoints) {
      json& points = out[name] = json::array();
      for (int k = 0; k < curve.NumPoints; ++k)
        points.push_back({{"y", curve.Y[k]}, {"p", curve.P[k]}});
    } else {
      // Every other value is read through the field Soil_Value_Field selects in the point, or the
      // subgrade modulus.
      out[name] = *Soil_Value_Field(value, point, subgrade_modulus);
    }
  }
  return out;
}

json Layer_Json(const SoilLayer& layer) {
  const int criterion = layer.SoilTypeIndex;
  // The criterion indexes the name table directly, so it must lie in 0..17.
  json out = {{"criterion", kCriterionNames[criterion]},
              {"top_depth", layer.XLayerTop},
              {"bottom_depth", layer.XLayerBottom}};
  const SoilCodeLayout* layout = Criterion_Layout(criterion);
  // A criterion with no layout or no property values writes only its name and depths, with no top
  // or bottom points.
  if (layout == nullptr || layout->NumValues == 0) return out;
  out["top"] =
      Soil_Point_Json(criterion, *layout, layer.Top, layer.SubgradeModulusTop, layer.UserCurveTop);
  out["bottom"] = Soil_Point_Json(criterion, *layout, layer.Bottom, layer.SubgradeModulusBottom,
                                  layer.UserCurveBottom);
  return out;
}

json Depth_Table_Json(const DepthValueTable& table, std::string_view value_name,
                      double value_divisor = 1.0) {
  json out = json::array();
  for (int k = 0; k < table.NumPoints; ++k) {
    // A divisor of exactly 1.0 skips the preimage search, so unconverted tables are copied bit for
    // bit.
    const double value = value_divisor == 1.0
                             ? table.Value[k]
                             : Input_Value_Before_Division(table.Value[k], value_divisor);
    out.push_back({{"depth", table.Depth[k]}, {value_name, value}});
  }
  return out;
}

// Load cases written by "AXIAL THRUST LOADS" carry no pile-head condition (load type 0).
bool Loads_Are_Thrusts_Only(const ProblemData& problem) {
  for (int i = 0; i < problem.NumLoadCases; ++i) {
    const int type = problem.LoadCases[i].LoadType;
    // A single case outside 1..5 marks the whole set as thrusts only. An empty set returns false,
    // so it still writes an empty load_cases list and the distributed load.
    if (type < kLoadShearMoment || type > kLoadDeflectionSlope) return true;
  }
  return false;
}

json Loads_Json(const ProblemData& problem) {
  json cases = json::array();
  for (int i = 0; i < problem.NumLoadCases; ++i) {
    const LoadCase& load = problem.LoadCases[i];
    // Reached only when every load type is 1..5, so the index stays in the table. For example,
    // type 3 writes "shear" and "rotational_stiffness".
    const HeadCondition& head = kHeadConditions[load.LoadType];
    cases.push_back({{"head_condition", head.Name},
                     {head.First, load.Condition1},
                     {head.Second, load.Condition2},
                     {"axial_thrust", load.AxialThrust},
                     {"length_study", load.b_PileLengthStudy}});
  }
  return cases;
}

json Lrfd_Loads_Json(const ProblemData& problem) {
  json loads = json::array();
  for (int i = 0; i < problem.NumLrfdLoads; ++i) {
    const LrfdLoad& load = problem.LrfdLoads[i];
    // LoadKind runs from 1 to 13, while this table has no empty slot 0, hence the minus one.
    json entry = {{"kind", kLrfdKindNames[load.LoadKind - 1]},
                  {"shear", load.Shear},
                  {"moment", load.Moment},
                  {"axial", load.Axial}};
    if (load.DistributedLoad.NumPoints > 0) {
      entry["distributed_load"] = Depth_Table_Json(load.DistributedLoad, "intensity");
    }
    loads.push_back(entry);
  }
  return loads;
}

json Lrfd_Combinations_Json(const ProblemData& problem) {
  json combinations = json::array();
  for (int m = 0; m < problem.NumLrfdCombinations; ++m) {
    const LrfdCombination& combination = problem.LrfdCombinations[m];
    json factors = json::object();
    // Every factor is written, zeros included, keyed in the table's load-kind order.
    for (int k = 0; k < kLrfdLoadKinds; ++k) factors[kLrfdKindNames[k]] = combination.LoadFactor[k];
    combinations.push_back({{"name", combination.Name},
                            {"load_factors", factors},
                            {"flexure_resistance_factor", combination.FlexureResistanceFactor},
                            {"shear_resistance_factor", combination.ShearResistanceFactor}});
  }
  return combinations;
}

}  // namespace

json Problem_To_Json(const ProblemData& problem) {
  const int iunits = problem.IUNITS;
  json model = json::object();
  // A units system outside 1..3 leaves out both "units" and "options" (below).
  if (iunits >= kUnitsUSCustomary && iunits <= kUnitsGeneral) model["units"] = kUnitsNames[iunits];
  int title_lines = kMaxTitleLines;
  while (title_lines > 0 && problem.Title[title_lines - 1].empty()) --title_lines;
  json& title = model["title"] = json::array();
  for (int t = 0; t < title_lines; ++t) title.push_back(problem.Title[t]);

  if (iunits >= kUnitsUSCustomary && iunits <= kUnitsGeneral)
    model["options"] = Options_Json(problem);

  json& sections = model["sections"] = json::array();
  for (int i = 0; i < problem.NumSections; ++i) {
    sections.push_back(Section_Json(iunits, problem.Sections[i]));
  }
  json& layers = model["soil_layers"] = json::array();
  for (int j = 0; j < problem.i_Number_of_Layers; ++j)
    layers.push_back(Layer_Json(problem.Layers[j]));

  // Thrust-only input writes just the thrust values and no distributed load, since those cases
  // carry no head condition.
  if (Loads_Are_Thrusts_Only(problem)) {
    json& thrusts = model["axial_thrusts"] = json::array();
    for (int i = 0; i < problem.NumLoadCases; ++i)
      thrusts.push_back(problem.LoadCases[i].AxialThrust);
  } else {
    model["load_cases"] = Loads_Json(problem);
    model["distributed_load"] = Depth_Table_Json(problem.DistributedLoad, "intensity");
  }
  if (problem.NumLrfdLoads > 0) model["lrfd_loads"] = Lrfd_Loads_Json(problem);
  if (problem.NumLrfdCombinations > 0) model["lrfd_combinations"] = Lrfd_Combinations_Json(problem);

  if (problem.TipShear.NumPoints > 0) {
    json& tip = model["tip_shear"] = json::array();
    for (int k = 0; k < problem.TipShear.NumPoints; ++k) {
      tip.push_back({{"displacement", problem.TipShear.Displacement[k]},
                     {"shear", problem.TipShear.Shear[k]}});
    }
  }
  // Both angles are written together when either is nonzero, so a zero batter still appears beside
  // a nonzero slope.
  if (problem.GroundSlopeAngle != 0.0 || problem.PileBatterAngle != 0.0) {
    model["ground_slope"] = Input_Value_Before_Product(problem.GroundSlopeAngle, kRadiansPerDegree);
    model["pile_batter"] = Input_Value_Before_Product(problem.PileBatterAngle, kRadiansPerDegree);
  }
  // "UsePYModifiers YES" alone leaves one point of zeros, which the option line recreates.
  const PyModifierTable& modifiers = problem.PyModifiers;
  const bool option_point_only = problem.Options.UsePYModifiers && modifiers.NumPoints == 1 &&
                                 modifiers.Depth[0] == 0.0 && modifiers.PMultiplier[0] == 0.0 &&
                                 modifiers.YMultiplier[0] == 0.0;
  // The table is written when it holds points or the option is on. The exception is the single
  // zero point the option alone creates, which is omitted; the option with no points writes an
  // empty list.
  if (!option_point_only && (modifiers.NumPoints > 0 || problem.Options.UsePYModifiers)) {
    json& points = model["py_modifiers"] = json::array();
    for (int k = 0; k < modifiers.NumPoints; ++k) {
      points.push_back({{"depth", modifiers.Depth[k]},
                        {"p_multiplier", modifiers.PMultiplier[k]},
                        {"y_multiplier", modifiers.YMultiplier[k]}});
    }
  }
  if (problem.SoilMovement.NumPoints > 0) {
    // Under SI, stored metres go back to input mm; the other systems pass their values through
    // unchanged.
    model["soil_movements"] = Depth_Table_Json(problem.SoilMovement, "movement",
                                               iunits == kUnitsSI ? kMillimetresPerMetre : 1.0);
  }
  // Output depths are written only when p-y curve output is on, even if depths were stored.
  if (problem.Options.PrintPYCurves) {
    json& depths = model["py_output_depths"] = json::array();
    for (int k = 0; k < problem.NumPyOutputDepths; ++k) depths.push_back(problem.PyOutputDepths[k]);
  }
  return model;
}

}  // namespace tavik
