// fn_c: the soil strength (cohesion, or the compressive strength of rock) at a depth, with
// the interface rules between layers of different soil classes, and its diagnostics.
#include <cmath>

#include "core/soil_code_names.h"
#include "profile/soil_lookup.h"

namespace tavik {

namespace {

// Length tolerance in the internal unit for matching x to a property point. The interface test and
// the jbot search use <= against it; the layer-pair search below uses strict <.
constexpr double kDepthTolerance = 1.0e-6;
// The run ends with number 100 + 5 = 105. Input error 60 ends it with 160.
constexpr int kBelowStrengthDataError = 5;    // INP00005
constexpr int kZeroLayerThicknessError = 60;  // INP00060
constexpr std::string_view kInterfaceErrorCode = "RUN00999";
constexpr std::string_view kSoilClassErrorCode = "RUN00024";  // runtime error 30
constexpr int kSoilClassErrorNumber = 230;

// Soil classes that decide the strength at an interface.
enum SoilClass : int {
  // Any code not listed in Soil_Class. At an interface this class on either side always ends in
  // runtime error 30.
  kClassNone = 0,
  kClassCohesive = 1,
  kClassCohesionless = 2,
  kClassRock = 3,
  kClassUserInput = 4,
  kClassElasticSubgrade = 5,
};

// Class of the layer with code `code`; cemented silt is cohesive when its cohesion at the
// interface point is positive.
int Soil_Class(std::string_view code, double cohesion_at_interface) {
  if (code == kCodeSoftClay || code == kCodeStiffClayFreeWater || code == kCodeStiffClayNoWater ||
      code == kCodeStiffClayNoWaterK || code == kCodeSoftClayJ) {
    return kClassCohesive;
  }
  if (code == kCodeSand || code == kCodeApiSand || code == kCodeLiquefiedSand ||
      code == kCodeLoess) {
    return kClassCohesionless;
  }
  // Massive rock, whose strength is a uniaxial compressive strength like the other rocks',
  // meets its neighbours as rock.
  if (code == kCodeWeakRock || code == kCodeVuggyLimestone || code == kCodeMassiveRock) {
    return kClassRock;
  }
  if (code == kCodeUserCurves) return kClassUserInput;
  // Cemented silt is classed by the cohesion at its own interface point. A zero cohesion makes it
  // meet its neighbour as cohesionless.
  if (code == kCodeCementedSilt) {
    return cohesion_at_interface > 0.0 ? kClassCohesive : kClassCohesionless;
  }
  if (code == kCodeElasticSubgrade) return kClassElasticSubgrade;
  return kClassNone;
}

void Write_Below_Strength_Data(RunContext& run, double x, double deepest) {
  // The same block goes to Report and then to Messages, and only then is the run terminated.
  for (TextChannel* out : {&run.Report, &run.Messages}) {
    out->Write_Line("**** Input Data Error No. 5 ****");
    out->Empty_Lines(1);
    out->Write_Line("An error was detected that is related to an incompatibility");
    out->Write_Line("between the input data defining pile embedment depth and soil ");
    out->Write_Line("shear strength values versus depth.");
    out->Empty_Lines(1);
    out->Line().A("Problem:  The value for a pile station depth is ").ES(x, 12, 4);
    out->End_Line();
    out->Write_Line("This depth is below the deepest extent of the input curve for");
    out->Line().A("soil shear strength versus depth at ").F(deepest, 10, 3);
    out->End_Line();
    out->Empty_Lines(1);
    out->Write_Line("Solution:  Please revise the input data by either extending ");
    out->Write_Line("the maximum depth for soil shear strength or shorten the ");
    out->Write_Line("pile to be wholly within the defined soil layers.");
    out->Empty_Lines(1);
  }
  Terminate_With_Error(run, Input_Error_Code(kBelowStrengthDataError),
                       100 + kBelowStrengthDataError);
}

void Write_Zero_Layer_Thickness(RunContext& run, double x) {
  for (TextChannel* out : {&run.Report, &run.Messages}) {
    out->Write_Line("**** Input Data Error No. 60 ****");
    out->Empty_Lines(1);
    out->Write_Line("An error was found in the strength of soil input data when interpolating ");
    out->Write_Line("to obtain values of cohesion or uniaxial compressive strength.");
    out->Empty_Lines(1);
    out->Write_Line("Problem:  The depth increment between the upper and lower soil depths in a ");
    out->Line().A("layer is zero.  The depth of computation is ").F(x, 10, 3);
    out->End_Line();
    out->Empty_Lines(1);
    out->Write_Line("Solution:  Examine the program output file to find the depth in question");
    out->Write_Line("and correct the soil layer depth values. ");
    out->Empty_Lines(1);
  }
  Terminate_With_Error(run, Input_Error_Code(kZeroLayerThicknessError),
                       100 + kZeroLayerThicknessError);
}

// Free-format (list-directed) diagnostic lines: a leading blank, the label, the value.
void Free_Real(TextChannel& out, std::string_view label, double value) {
  out.Line().A(" ").A(label).ES(value, 24, 15);
  out.End_Line();
}
void Free_Integer(TextChannel& out, std::string_view label, int value) {
  out.Line().A(" ").A(label).I(value, 12);
  out.End_Line();
}
void Free_Logical(TextChannel& out, std::string_view label, bool value) {
  // A logical value is printed as " T" or " F" after the label.
  out.Line().A(" ").A(label).A(value ? " T" : " F");
  out.End_Line();
}

// Carries x, the two flags and the jbot found by fn_c into the diagnostic writers, so they print
// the state the lookup reached.
struct InterfaceState {
  double x = 0.0;
  bool b_AtInterface = false;
  bool b_AtTip = false;
  int jbot = 0;
};

// Writes to Report only, unlike the input-error blocks that also go to Messages.
void Write_Interface_Not_Located(RunContext& run, const InterfaceState& s, int ktop, int kbot) {
  TextChannel& out = run.Report;
  const ProblemData& problem = run.Problem;
  out.Empty_Lines(2);
  out.Write_Line(" Internal error in function C (undrained shear strength)");
  out.Write_Line(" The layer interface cannot be located");
  out.Write_Line(
      " Please send the input file to technical support so that the fault can be corrected.");
  out.Empty_Lines(1);
  Free_Real(out, "Elevation             = ", s.x);
  Free_Logical(out, "b_AtInterface         = ", s.b_AtInterface);
  // b_InMiddle and b_AtNode are not separate state: both are printed from b_AtInterface.
  Free_Logical(out, "b_InMiddle            = ", !s.b_AtInterface);
  Free_Logical(out, "b_AtTip               = ", s.b_AtTip);
  Free_Logical(out, "b_AtNode              = ", s.b_AtInterface);
  Free_Integer(out, "Layer index above     = ", ktop);
  Free_Integer(out, "Layer index below     = ", kbot);
  // Clamping keeps each index inside Layers whatever ktop and kbot are passed. For example, a kbot
  // one past kMaxLayers reads the last layer.
  const int top_index = std::clamp(ktop, 1, kMaxLayers) - 1;
  const int bottom_index = std::clamp(kbot, 1, kMaxLayers) - 1;
  Free_Real(out, "DABS(X-XLayerBottom(KTOP))    = ",
            std::fabs(s.x - problem.Layers[top_index].XLayerBottom));
  Free_Real(out, "DABS(X-XLayerTop(KBOT))    = ",
            std::fabs(s.x - problem.Layers[bottom_index].XLayerTop));
  Terminate_With_Error(run, kInterfaceErrorCode, kInternalError);
}

void Write_Soil_Class_Error(RunContext& run, const InterfaceState& s, int class_above,
                            int class_below) {
  TextChannel& out = run.Report;
  const ProblemData& problem = run.Problem;
  out.Empty_Lines(2);
  out.Write_Line(" ***** Runtime Error No. 30 *****");
  out.Empty_Lines(1);
  out.Write_Line(" Please report this error and send the input file to technical support.");
  out.Empty_Lines(1);
  Free_Real(out, "X value for f(c) = ", s.x);
  out.Write_Line(" Soil types: 1 = cohesive, 2 = cohesionless, 3 = rock, 4= user input)");
  Free_Integer(out, "Soil type above        = ", class_above);
  Free_Integer(out, "Soil type below        = ", class_below);
  Free_Integer(out, "cohesionless           = ", kClassCohesionless);
  Free_Integer(out, "cohesive               = ", kClassCohesive);
  out.Line()
      .A(" JBOT index             = ")
      .I(s.jbot, 12)
      .A(" = index number of strength value below depth in question");
  out.End_Line();
  out.Line().A(" At tip condition       = ").A(s.b_AtTip ? " T" : " F").A(", T = true, F = false");
  out.End_Line();
  // jbot / 2 is taken as the layer above. For example, jbot = 4 prints the soil type indices of
  // layers 2 and 3.
  const int upper = std::clamp(s.jbot / 2, 1, kMaxLayers) - 1;
  const int lower = std::clamp(s.jbot / 2 + 1, 1, kMaxLayers) - 1;
  Free_Integer(out, "KSOIL(JBOT/2)          = ", problem.Layers[upper].SoilTypeIndex);
  Free_Integer(out, "KSOIL(JBOT/2+1)        = ", problem.Layers[lower].SoilTypeIndex);
  Terminate_With_Error(run, kSoilClassErrorCode, kSoilClassErrorNumber);
}

}  // namespace

// fn_c(x): reads the layers' cohesion points and codes and PileLength; writes
// run.b_AtInterface. Units: the cohesion as stored (psi, kPa or F/L2; rock qu as entered).
double fn_c(RunContext& run, double x) {
  const ProblemData& problem = run.Problem;
  // Two points per layer, with the layer count clamped to 0..kMaxLayers. With no layers np = 0,
  // both searches skip, jbot stays 0 and error 5 reports a deepest depth of 0.
  const int np = Num_Property_Points(problem);

  InterfaceState s;
  s.x = x;
  // Only interior points (k = 2..np-1) are tested. So the top of layer 1 and the deepest bottom
  // never set b_AtInterface.
  for (int k = 2; k <= np - 1; ++k) {
    if (std::fabs(x - Point_Depth(problem, k)) <= kDepthTolerance) {
      s.b_AtInterface = true;
      break;
    }
  }
  // Published before any error path, so callers see it even when the lookup terminates the run.
  run.b_AtInterface = s.b_AtInterface;
  // Exact comparison with no tolerance: a depth that differs from PileLength only by rounding is
  // not treated as the tip.
  s.b_AtTip = (x == problem.PileLength);

  // The search starts at point 2, so jbot - 1 is always a valid point. A depth above the first
  // point therefore extrapolates along the first layer.
  for (int k = 2; k <= np; ++k) {
    if (x <= Point_Depth(problem, k) + kDepthTolerance) {
      s.jbot = k;
      break;
    }
  }
  if (s.jbot == 0) {
    Write_Below_Strength_Data(run, x, np > 0 ? Point_Depth(problem, np) : 0.0);
    return 0.0;
  }
  // The deepest point is handled before the interface logic, so the tip rule below only matters at
  // interfaces above it.
  if (std::fabs(x - Point_Depth(problem, np)) <= kDepthTolerance) {
    return Property_Point(problem, np).Cohesion;
  }

  const int jbot = s.jbot;
  if (!s.b_AtInterface) {
    const double upper_depth = Point_Depth(problem, jbot - 1);
    const double delta = Point_Depth(problem, jbot) - upper_depth;
    // delta is zero or negative when points jbot-1 and jbot share a depth or are out of order, as
    // in a layer of zero thickness.
    if (delta <= 0.0) {
      Write_Zero_Layer_Thickness(run, x);
      return 0.0;
    }
    const double c_upper = Property_Point(problem, jbot - 1).Cohesion;
    const double c_lower = Property_Point(problem, jbot).Cohesion;
    // For example, points at depths 0 and 10 with cohesions 2 and 4 give, at x = 5, 2 + 5 * 2 / 10
    // = 3.
    return c_upper + (x - upper_depth) * (c_lower - c_upper) / delta;
  }

  // At an interface: the pair of layers that meet at x.
  int ktop = 0;
  // Both the bottom of layer k and the top of layer k+1 must match x. A point match alone, such as
  // a layer top below a gap, finds no pair.
  for (int k = 1; k + 1 <= problem.i_Number_of_Layers; ++k) {
    if (std::fabs(x - problem.Layers[k - 1].XLayerBottom) < kDepthTolerance &&
        std::fabs(x - problem.Layers[k].XLayerTop) < kDepthTolerance) {
      ktop = k;
      break;
    }
  }
  // Reached when x matched an interior point but no adjacent pair of layers meets there. The
  // diagnostic is passed the layer count and one past it.
  if (ktop == 0) {
    Write_Interface_Not_Located(run, s, problem.i_Number_of_Layers, problem.i_Number_of_Layers + 1);
    return 0.0;
  }
  const int kbot = ktop + 1;
  const double ca = Property_Point(problem, jbot).Cohesion;      // bottom of the upper layer
  const double cb = Property_Point(problem, jbot + 1).Cohesion;  // top of the lower layer
  // Both classes are formed before the tip test. Cemented silt is judged by ca for the upper layer
  // and cb for the lower.
  const int above = Soil_Class(Layer_Soil_Code(problem, ktop), ca);
  const int below = Soil_Class(Layer_Soil_Code(problem, kbot), cb);
  // At the tip the upper layer's bottom value is returned whatever the classes are.
  if (s.b_AtTip) return ca;

  // For example, with ca = 10 and cb = 4: cohesive over cohesive gives 7, rock over cohesive gives
  // (8 + 10) / 2 = 9, and cohesive over rock gives (20 + 4) / 2 = 12.
  if (above == kClassCohesive || above == kClassRock) {
    const bool cohesive = (above == kClassCohesive);
    switch (below) {
      case kClassCohesive:
        return cohesive ? (ca + cb) * 0.5 : (2.0 * cb + ca) * 0.5;
      case kClassCohesionless:
      case kClassUserInput:
      case kClassElasticSubgrade:
        return ca;
      case kClassRock:
        return cohesive ? (2.0 * ca + cb) * 0.5 : (ca + cb) * 0.5;
      default:
        break;
    }
  } else if (above != kClassNone) {
    if (below == kClassCohesive || below == kClassRock) return cb;
  }
  // Reached by any other pairing, including two cohesionless layers meeting or an unclassified
  // code on either side. The function returns 0 after terminating.
  Write_Soil_Class_Error(run, s, above, below);
  return 0.0;
}

}  // namespace tavik
