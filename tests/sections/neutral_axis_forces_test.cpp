// The three depths of a neutral-axis step evaluated in one pass give exactly the forces,
// strains, stresses and flags of the three evaluations one after another, for a section of
// every kind the one pass serves, over curvatures and depths from uncracked to crushed and
// with the axis above, inside and below the section.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "context/run_context.h"
#include "core/unit_labels.h"
#include "sections/moment_curvature.h"
#include "sections/section_fixture.h"
#include "sections/section_slicing.h"
#include "sections/section_stiffness.h"

namespace tavik {
namespace {

std::vector<PileSection> Sections_Of_Every_Kind() {
  std::vector<PileSection> sections{testing::Rectangular_Beam(), testing::Drilled_Shaft_36(),
                                    testing::Steel_Pipe_24()};
  PileSection cased = testing::Drilled_Shaft_36();
  cased.SectionType = kCasedShaft;
  cased.CasingWallThickness = 0.5;
  cased.CasingYieldStress = 36000.0;
  cased.CasingModulus = 29.0e6;
  sections.push_back(cased);
  PileSection cored = cased;  // a steel core without concrete inside it
  cored.SectionType = kCasedShaftWithCore;
  cored.CoreDiameter = 12.0;
  cored.CoreWallThickness = 0.5;
  cored.CoreYieldStress = 36000.0;
  cored.CoreModulus = 29.0e6;
  cored.b_FillCoreWithConcrete = false;
  sections.push_back(cored);
  for (int type = kCircularSolidPrestressed; type <= kOctagonalHollowPrestressed; ++type) {
    PileSection pile = testing::Prestressed_Square_18();
    pile.SectionType = type;
    pile.VoidDiameter = 8.0;
    pile.CornerChamfer = type == kSquareSolidPrestressed ? 0.75 : 0.0;
    sections.push_back(pile);
  }
  return sections;
}

void Expect_Same_State(const EI_Vars& one_by_one, const EI_Vars& together) {
  for (int k = 1; k <= kNumSlices; ++k) {
    ASSERT_EQ(one_by_one.Strain[k], together.Strain[k]) << k;
    ASSERT_EQ(one_by_one.ConcreteStress[k], together.ConcreteStress[k]) << k;
    ASSERT_EQ(one_by_one.RebarStress[k], together.RebarStress[k]) << k;
    ASSERT_EQ(one_by_one.CasingStress[k], together.CasingStress[k]) << k;
    ASSERT_EQ(one_by_one.CoreStress[k], together.CoreStress[k]) << k;
  }
  EXPECT_EQ(one_by_one.b_Cracked, together.b_Cracked);
  EXPECT_EQ(one_by_one.b_Yielded, together.b_Yielded);
}

TEST(NeutralAxisForces, OnePassEqualsThreeEvaluations) {
  auto run = std::make_unique<RunContext>();
  run->Problem.IUNITS = kUnitsUSCustomary;
  Set_Unit_Labels(run->Units, run->Problem.IUNITS);
  const SectionUnitLabels labels = Section_Unit_Labels(run->Problem.IUNITS);
  int kinds = 0;
  for (const PileSection& section : Sections_Of_Every_Kind()) {
    SCOPED_TRACE(section.SectionType);
    auto base = std::make_unique<EI_Vars>();
    Load_Section(section, run->Problem.IUNITS, *base);
    Initialize_EI_Vars(*run, *base, labels);
    ASSERT_TRUE(Has_Three_State_Forces(*base));
    ++kinds;
    const double depth = base->rd_Depth;
    for (bool cracked_by_tension : {false, true}) {
      // Curvatures from the uncracked range (1e-6 /in) to past crushing (2e-3 /in).
      for (double phi : {1.0e-6, 2.0e-5, 1.0e-4, 5.0e-4, 2.0e-3}) {
        for (double fraction : {-0.3, 0.05, 0.3, 0.5, 0.8, 1.2}) {
          const double c = fraction * depth;
          const std::array<double, kNeutralAxisStates> depths{c, c - 1e-3, c + 1e-3};
          auto one_by_one = std::make_unique<EI_Vars>(*base);
          one_by_one->b_CrackedByAxialTension = cracked_by_tension;
          auto together = std::make_unique<EI_Vars>(*one_by_one);
          std::array<double, kNeutralAxisStates> expected{};
          for (int s = 0; s < kNeutralAxisStates; ++s) {
            expected[s] = Compute_Axial_Thrust_Force(*one_by_one, phi, depths[s], c);
          }
          std::array<double, kNeutralAxisStates> forces{};
          Compute_Axial_Thrust_Forces(*together, phi, depths, c, forces);
          EXPECT_EQ(forces, expected) << phi << " " << c;
          Expect_Same_State(*one_by_one, *together);
        }
      }
    }
  }
  EXPECT_EQ(kinds, 11);
}

// Concrete inside a steel core reads the cracking flag the outer concrete left: a section
// whose core holds concrete keeps one evaluation per depth.
TEST(NeutralAxisForces, ConcreteFilledCoreTakesOneDepthAtATime) {
  PileSection cored = testing::Drilled_Shaft_36();
  cored.SectionType = kCasedShaftWithCore;
  cored.CasingWallThickness = 0.5;
  cored.CasingYieldStress = 36000.0;
  cored.CasingModulus = 29.0e6;
  cored.CoreDiameter = 12.0;
  cored.CoreWallThickness = 0.5;
  cored.CoreYieldStress = 36000.0;
  cored.CoreModulus = 29.0e6;
  cored.b_FillCoreWithConcrete = true;
  auto vars = std::make_unique<EI_Vars>();
  Load_Section(cored, kUnitsUSCustomary, *vars);
  EXPECT_FALSE(Has_Three_State_Forces(*vars));
}

}  // namespace
}  // namespace tavik
