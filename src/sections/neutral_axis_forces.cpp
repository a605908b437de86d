// The axial forces of the three neutral-axis depths of one Newton step (the iterate and the
// two ends of the central difference) in one pass over the slices. Each depth's force is
// summed over the slices in the same order as Compute_Axial_Thrust_Force sums it, so the
// three forces are the same doubles; the three independent sums run side by side.
#include <algorithm>
#include <cmath>

#include "sections/material_curves.h"
#include "sections/moment_curvature.h"

namespace tavik {

namespace {

constexpr int kStates = kNeutralAxisStates;
using StateForces = std::array<double, kStates>;
using StateStrains = std::array<SliceArray, kStates>;

// The concrete of each state, as Compute_Concrete_Stresses: compressed slices from the top
// down, then tension until the first slice cracks, then nothing. The stresses of the last
// state stay in `vars`.
StateForces Concrete_Forces(EI_Vars& vars, const StateStrains& strain, double phi,
                            double c_iterate) {
  const double fc = vars.rd_Fc;
  const double eps0 = vars.rd_Eps0;
  const double eps_bottom = (c_iterate - vars.rd_Depth) * phi + vars.rd_EpsPc;
  const bool cracked_at_start = eps_bottom < vars.rd_EpsCr;
  enum Phase { kCompression, kTension, kCracked };
  std::array<Phase, kStates> phase;
  phase.fill(cracked_at_start ? kCracked : kTension);
  StateForces force{};
  std::array<bool, kStates> compressed;
  compressed.fill(true);
  for (int k = 1; k <= kNumSlices; ++k) {
    const double area = vars.ConcreteSliceArea[k];
    double sigma = 0.0;
    for (int s = 0; s < kStates; ++s) {
      const double eps = strain[s][k];
      compressed[s] = compressed[s] && eps > 0.0;
      if (compressed[s]) {
        sigma = Concrete_Compression_Stress(fc, eps0, eps);
        force[s] += sigma * area;
      } else if (phase[s] == kTension) {
        sigma = Tension_Parabola(fc, eps, eps0);
        if (sigma < vars.rd_Fr || vars.b_CrackedByAxialTension) {
          sigma = 0.0;
          phase[s] = kCracked;
        }
        force[s] += sigma * area;
      } else {
        sigma = 0.0;
      }
    }
    vars.ConcreteStress[k] = sigma;
  }
  vars.b_Cracked = phase[kStates - 1] == kCracked;
  return force;
}

StateForces Rebar_Forces(EI_Vars& vars, const StateStrains& strain) {
  StateForces force{};
  for (int b = 0; b < vars.NumBarSlices; ++b) {
    const int k = vars.BarSlice[b];
    const double area = vars.RebarSliceArea[k];
    double sigma = 0.0;
    for (int s = 0; s < kStates; ++s) {
      sigma = Rebar_Stress(vars, strain[s][k]);
      force[s] += sigma * area;
    }
    vars.RebarStress[k] = sigma;
  }
  if (vars.i_SteelModel == kRebarModel && vars.NumBars > 0) {
    const double fy = vars.rd_Fy;
    for (int s = 0; s < kStates; ++s) {
      if (std::fabs(vars.rd_Es * strain[s][1]) > fy ||
          std::fabs(vars.rd_Es * strain[s][kNumSlices]) > fy) {
        vars.b_Yielded = true;
      }
    }
  }
  return force;
}

// Elastic, perfectly plastic steel over slices first to last (casing or core).
StateForces Steel_Forces(EI_Vars& vars, const StateStrains& strain, double es, double fy,
                         const SliceArray& slice_area, SliceArray& stress, int first, int last) {
  StateForces force{};
  bool yielded = false;
  for (int k = first; k <= last; ++k) {
    const double area = slice_area[k];
    double limited = 0.0;
    for (int s = 0; s < kStates; ++s) {
      const double sigma = es * strain[s][k];
      if (std::fabs(sigma) > fy) yielded = true;
      limited = std::max(-fy, std::min(fy, sigma));
      force[s] += limited * area;
    }
    stress[k] = limited;
  }
  if (yielded) vars.b_Yielded = true;
  return force;
}

}  // namespace

bool Has_Three_State_Forces(const EI_Vars& vars) {
  // Concrete inside a core reads the cracking flag the outer concrete left, depth by depth:
  // sections whose core holds concrete take the forces one depth at a time.
  return !(Components_Of_Shape(vars.i_SectionShape).core_concrete &&
           vars.i_CoreFillModel == kCoreConcreteCurve);
}

void Compute_Axial_Thrust_Forces(EI_Vars& vars, double phi,
                                 const std::array<double, kNeutralAxisStates>& c, double c_iterate,
                                 std::array<double, kNeutralAxisStates>& forces) {
  StateStrains strain;
  for (int s = 0; s < kStates; ++s) {
    strain[s][0] = 0.0;  // slice 0 does not exist
    for (int k = 1; k <= kNumSlices; ++k) strain[s][k] = (c[s] - vars.rd_SliceDepth[k]) * phi;
  }
  for (int k = 1; k <= kNumSlices; ++k) vars.Strain[k] = strain[kStates - 1][k];
  const SectionComponents shape = Components_Of_Shape(vars.i_SectionShape);
  StateForces concrete{};
  StateForces casing{};
  StateForces bars{};
  StateForces core{};
  if (shape.concrete && vars.i_ConcreteModel == kConcreteCurve) {
    concrete = Concrete_Forces(vars, strain, phi, c_iterate);
  }
  if (shape.casing) {
    casing = Steel_Forces(vars, strain, vars.rd_CasingEs, vars.rd_CasingFy, vars.CasingSliceArea,
                          vars.CasingStress, 1, kNumSlices);
  }
  if (shape.bars) bars = Rebar_Forces(vars, strain);
  if (shape.core && vars.CoreWall > 0.0) {
    core = Steel_Forces(vars, strain, vars.rd_CoreEs, vars.rd_CoreFy, vars.CoreSliceArea,
                        vars.CoreStress, vars.i_CoreTopSlice, vars.i_CoreBottomSlice);
  }
  const bool loaded_casing = shape.casing && vars.CasingWall > 0.0;
  const bool loaded_core = shape.core && vars.CoreWall > 0.0;
  for (int s = 0; s < kStates; ++s) {
    double force = concrete[s] + bars[s];
    if (loaded_casing) force += casing[s];
    if (loaded_core) force += core[s];
    forces[s] = force;
  }
}

}  // namespace tavik
