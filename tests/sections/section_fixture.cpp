/*
 * Builds four sample sections in US customary input units and runs the section stiffness
 * computation on a list of them, with the output files in a scratch folder. Run_Sections fills a
 * fresh RunContext: units, the ICOM option, the sections stacked by depth and the thrusts. It
 * opens the report, plot and message files, calls Compute_Section_Stiffness, closes the files and
 * reads them back. It returns the lines together with the RunContext, so callers can still read
 * the error number and the nominal moments the run stored.
 */
#include "sections/section_fixture.h"

#include "core/unit_labels.h"
#include "sections/bar_positions.h"
#include "sections/section_stiffness.h"
#include "test_support.h"

namespace tavik::testing {

PileSection Rectangular_Beam() {
  PileSection s;
  s.SectionType = kRectangularConcrete;
  s.SectionLength = 240.0;
  s.SectionDepth = 20.0;
  s.SectionWidth = 12.0;
  s.Width = 20.0;
  s.Concrete.ConcreteStrength = 4000.0;
  ReinforcementData& r = s.Rebar;
  r.NumBars = 3;
  r.RebarYieldStress = 60000.0;
  r.SteelModulus = 29.0e6;
  for (int k = 0; k < 3; ++k) {
    r.BarDiameter[k] = 1.0;
    r.BarArea[k] = 0.79;
    // Bars at x = -3, 0 and 3 and y = -7.5 on a 20 in depth sit 2.5 in from one face, so d = 10 +
    // 7.5 = 17.5 in.
    r.BarX[k] = -3.0 + 3.0 * k;
    r.BarY[k] = -7.5;
  }
  return s;
}

PileSection Drilled_Shaft_36() {
  PileSection s;
  s.SectionType = kDrilledShaft;
  s.SectionLength = 480.0;
  s.Width = 36.0;
  s.Concrete.ConcreteStrength = 4000.0;
  ReinforcementData& r = s.Rebar;
  r.NumBars = 24;
  r.RebarYieldStress = 60000.0;
  r.SteelModulus = 29.0e6;
  for (int k = 0; k < r.NumBars; ++k) {
    r.BarDiameter[k] = 1.0;
    r.BarArea[k] = 0.79;
  }
  // 24 bars of 1 in with 3 in cover on a 36 in shaft put the centres on R = 18 - 3 - 0.5 = 14.5
  // in.
  Position_Bars_In_Circle(r.BarX, r.BarY, 36.0, 3.0, 1.0, 24, 1);
  return s;
}

PileSection Steel_Pipe_24() {
  PileSection s;
  s.SectionType = kSteelPipe;
  s.SectionLength = 480.0;
  s.Width = 24.0;
  s.CasingWallThickness = 0.5;
  s.CasingYieldStress = 36000.0;
  s.CasingModulus = 29.0e6;
  return s;
}

PileSection Prestressed_Square_18() {
  PileSection s;
  s.SectionType = kSquareSolidPrestressed;
  s.SectionLength = 480.0;
  s.Width = 18.0;
  s.Concrete.ConcreteStrength = 6000.0;
  ReinforcementData& r = s.Rebar;
  r.NumStrands = 12;
  r.StrandType = 1;
  r.SteelModulus = 28000.0;
  r.StrandUltimateStrength = 270000.0;
  r.PrestressForce = 300000.0;
  r.PrestressLoss = 0.2;
  for (int k = 0; k < r.NumStrands; ++k) {
    r.StrandSize[k] = 3;
    r.BarDiameter[k] = 0.5;
    r.BarArea[k] = 0.153;
  }
  Position_Strands_On_Square(r.BarX, r.BarY, 18.0, 3.0, 0.5, 12, 1);
  return s;
}

SectionRun Run_Sections(const std::vector<PileSection>& sections,
                        const std::vector<double>& thrusts, int icom, int iunits) {
  SectionRun result;
  result.run = std::make_unique<RunContext>();
  RunContext& run = *result.run;
  ScratchDir dir;
  // The three outputs are opened before Compute_Section_Stiffness writes to them and closed before
  // Read_Lines, so the returned lines hold everything written.
  run.Report.Open(dir.File("s.out"));
  run.Plot.Open(dir.File("s.plt"));
  run.Messages.Open(dir.File("s.msg"));
  ProblemData& p = run.Problem;
  p.IUNITS = iunits;
  Set_Unit_Labels(run.Units, iunits);
  p.Options.ICOM = icom;
  p.NumSections = static_cast<int>(sections.size());
  double top = 0.0;
  for (std::size_t j = 0; j < sections.size(); ++j) {
    p.Sections[j] = sections[j];
    // Sections are stacked end to end: lengths 240 and 480 give depths 0 to 240 and 240 to 720.
    p.Sections[j].SectionTopDepth = top;
    top += sections[j].SectionLength;
    p.Sections[j].SectionBottomDepth = top;
  }
  p.NumUniqueThrusts = static_cast<int>(thrusts.size());
  for (std::size_t t = 0; t < thrusts.size(); ++t) p.UniqueThrusts[t] = thrusts[t];
  Compute_Section_Stiffness(run);
  run.Report.Close();
  run.Plot.Close();
  run.Messages.Close();
  result.report = Read_Lines(dir.File("s.out"));
  result.plot = Read_Lines(dir.File("s.plt"));
  result.messages = Read_Lines(dir.File("s.msg"));
  return result;
}

}  // namespace tavik::testing
