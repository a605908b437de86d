#include "input/read_soil_properties.h"

#include <array>
#include <cstddef>

#include "core/input_file.h"
#include "input/input_errors.h"

namespace tavik {

namespace {

using V = SoilValue;

inline constexpr int kFirstTestType = 1;    // SPT
inline constexpr int kLastTestType = 4;     // PMT
inline constexpr int kMinUserPyPoints = 2;  // the initial slope of a curve needs two points

std::string_view Trim_Trailing_Blanks(std::string_view text) {
  const std::size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view() : text.substr(0, end + 1);
}

const SoilCodeLayout* Find_Layout(std::string_view code) {
  const std::string_view significant = Trim_Trailing_Blanks(code);
  for (const SoilCodeLayout& layout : kSoilCodeLayouts) {
    if (layout.Code == significant) return &layout;
  }
  return nullptr;
}


// Reads the n point lines (y, p) of a user p-y curve, each line one free-format read.
// False after an error.
bool Read_User_Curve(RunContext& run, int num_points, UserPyCurve& curve) {
  if (num_points > kMaxUserPyPoints) {
    Report_Count_Too_Large(run, kSoilLayersBlock, "points in a user p-y curve", num_points,
                           kMaxUserPyPoints);
    return false;
  }
  if (num_points < kMinUserPyPoints) {
    Report_Value_Out_Of_Range(run, kSoilLayersBlock, "the number of points of a user p-y curve",
                              num_points, "the point counts 2 to 30");
    return false;
  }
  for (int k = 0; k < num_points; ++k) {
    FreeFormatRead read(run.Input);
    read.Real(curve.Y[k]).Real(curve.P[k]);
    if (read.Failed()) {
      Report_Read_Failure(run, read, kSoilLayersBlock);
      return false;
    }
  }
  // The curve's initial slope is p(2)/y(2) and its segments divide by the rise of y: the
  // deflections must increase from point to point, with a positive deflection at point 2.
  for (int k = 1; k < num_points; ++k) {
    if (curve.Y[k] <= curve.Y[k - 1] || (k == 1 && curve.Y[k] <= 0.0)) {
      Report_Value_Out_Of_Range(
          run, kSoilLayersBlock,
          "the number of a user p-y curve point whose deflection is not above the one before "
          "it (or not positive at point 2)",
          k + 1,
          "the curves whose deflections increase from point to point and are positive at point 2");
      return false;
    }
  }
  curve.NumPoints = num_points;
  return true;
}

// Reads one property line (top or bottom) of `layout` into one side of a layer, and for
// User p-y the curve point lines that follow it. False after an error.
bool Read_Property_Line(RunContext& run, const SoilCodeLayout& layout, SoilPropertyPoint& point,
                        double& subgrade_modulus, UserPyCurve& curve) {
  FreeFormatRead read(run.Input);
  int num_curve_points = 0;
  for (int v = 0; v < layout.NumValues; ++v) {
    const SoilValue value = layout.Values[v];
    if (value == V::kTestType) {
      read.Int(point.TestType);
    } else if (value == V::kUserCurvePoints) {
      read.Int(num_curve_points);
    } else {
      read.Real(*Soil_Value_Field(value, point, subgrade_modulus));
    }
  }
  if (read.Failed()) {
    Report_Read_Failure(run, read, kSoilLayersBlock);
    return false;
  }
  for (int v = 0; v < layout.NumValues; ++v) {
    const SoilValue value = layout.Values[v];
    if (value == V::kTestType &&
        (point.TestType < kFirstTestType || point.TestType > kLastTestType)) {
      Report_Value_Out_Of_Range(run, kSoilLayersBlock, "the Piedmont test type", point.TestType,
                                "the test types 1 (SPT), 2 (CPT), 3 (DMT), 4 (PMT)");
      return false;
    }
    if (value == V::kUserCurvePoints && !Read_User_Curve(run, num_curve_points, curve)) {
      return false;
    }
  }
  return true;
}

}  // namespace

double* Soil_Value_Field(SoilValue value, SoilPropertyPoint& point, double& subgrade_modulus) {
  switch (value) {
    case SoilValue::kUnitWeight:
      return &point.EffectiveUnitWeight;
    case SoilValue::kCohesion:
      return &point.Cohesion;
    case SoilValue::kFrictionAngle:
      return &point.FrictionAngle;
    case SoilValue::kEpsilon50:
      return &point.Epsilon50;
    case SoilValue::kJFactor:
      return &point.JFactor;
    case SoilValue::kSubgradeModulus:
      return &subgrade_modulus;
    case SoilValue::kRQD:
      return &point.RQD;
    case SoilValue::kN60:
      return &point.N60;
    case SoilValue::kConeTipResistance:
      return &point.ConeTipResistance;
    case SoilValue::kDilatometerModulus:
      return &point.DilatometerModulus;
    case SoilValue::kPressuremeterModulus:
      return &point.PressuremeterModulus;
    case SoilValue::kElasticSubgradeModulus:
      return &point.ElasticSubgradeModulus;
    case SoilValue::kTestType:
    case SoilValue::kUserCurvePoints:
      return nullptr;
  }
  return nullptr;
}

const SoilCodeLayout* Find_Soil_Code_Layout(std::string_view code) {
  return Find_Layout(code);
}

bool Is_Defined_Soil_Code(std::string_view code) {
  return Find_Layout(code) != nullptr;
}

void Read_Soil_Properties(RunContext& run, std::string_view code, SoilLayer& layer) {
  const SoilCodeLayout* layout = Find_Layout(code);
  if (layout == nullptr || layout->NumValues == 0) return;  // Frz Soil: no lines
  if (!Read_Property_Line(run, *layout, layer.Top, layer.SubgradeModulusTop, layer.UserCurveTop)) {
    return;
  }
  Read_Property_Line(run, *layout, layer.Bottom, layer.SubgradeModulusBottom,
                     layer.UserCurveBottom);
}

}  // namespace tavik
