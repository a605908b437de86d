// The accelerated iteration (tavik run --accelerate) on the bundled drilled shaft at 300 kips
// of thrust, whose cracking plateau makes the literal scheme creep (up to 100+ iterations
// between 36 and 68 kips of head shear): every head shear from 8 to 80 kips converges within
// the input's 100 iterations. The reference is the literal scheme run to a tolerance of
// 1e-9 in (its fixed point). The test of either scheme (the largest change of deflection
// between two solutions within 1e-5 in) does not bound the distance to that fixed point where
// the iteration contracts slowly: at 0.997 per iteration a change of 1e-5 in leaves it 3e-3 in
// away, and the literal scheme's own answer at 1e-5 in is up to that far off. So the
// accelerated head deflection must be no further from the fixed point than the literal
// scheme's answer at 1e-5 in (or than the tolerance), and within 0.5 % where the literal
// scheme does not converge in 100 iterations.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "results/plot_file_reader.h"
#include "tavik/tavik.h"
#include "test_support.h"

namespace tavik {
namespace {

using testing::Read_File;
using testing::ScratchDir;
using testing::Write_File;

constexpr double kTolerance = 1.0e-5;  // in, the example's convergence tolerance
constexpr double kPlateauFraction = 0.005;

// The example with one load case: head shear `kips`, 300 kips of thrust; the tolerance and
// iteration limit as given.
std::string Shaft_Input(int kips, const std::string& tolerance, int max_iterations) {
  std::string text =
      Read_File(std::string(TAVIK_SOURCE_DIR) + "/examples/drilled_shaft_clay_over_sand.inp");
  text = text.substr(0, text.find("LOADING\n"));
  auto replace = [&](const std::string& from, const std::string& to) {
    text.replace(text.find(from), from.size(), to);
  };
  replace("Tolerance 1.0E-5", "Tolerance " + tolerance);
  replace("MaxIterations 100", "MaxIterations " + std::to_string(max_iterations));
  return text + "LOADING\n1\n1 1 " + std::to_string(kips * 1000) + ".0 0.0 300000.0 1\n0\nEND\n";
}

struct Solved {
  int status = -1;
  int iterations = 0;
  double head_deflection = 0.0;
  std::string report;
};

Solved Solve(const ScratchDir& dir, const std::string& name, const std::string& input,
             bool accelerate) {
  Write_File(dir.File(name + ".inp"), input);
  RunOptions options;
  options.accelerate = accelerate;
  const RunOutcome outcome = Run_Analysis({dir.File(name + ".inp"), dir.File(name + ".out"),
                                           dir.File(name + ".plt"), dir.File(name + ".msg")},
                                          options);
  Solved solved;
  solved.status = outcome.status;
  solved.report = Read_File(dir.File(name + ".out"));
  const std::string messages = Read_File(dir.File(name + ".msg"));
  for (std::size_t at = messages.find("Iteration "); at != std::string::npos;
       at = messages.find("Iteration ", at + 1)) {
    ++solved.iterations;
  }
  const results::ReadResult read = results::Read_Results(dir.File(name + ".plt"));
  if (read.ok && !read.results.load_cases.empty() && read.results.load_cases[0].summary) {
    solved.head_deflection = read.results.load_cases[0].summary->head_deflection;
  }
  return solved;
}

TEST(AcceleratedIteration, DrilledShaftAt300KipsConvergesForEveryHeadShear) {
  ScratchDir dir;
  for (int kips = 8; kips <= 80; kips += 4) {
    SCOPED_TRACE(std::to_string(kips) + " kips");
    const std::string name = "shear" + std::to_string(kips);
    const Solved fast = Solve(dir, name + "_accelerated", Shaft_Input(kips, "1.0E-5", 100), true);
    ASSERT_EQ(fast.status, 0);
    EXPECT_LE(fast.iterations, 100);
    const Solved exact = Solve(dir, name + "_exact", Shaft_Input(kips, "1.0E-9", 1000), false);
    if (exact.status != 0) continue;  // no reference where the literal scheme never settles
    const Solved literal = Solve(dir, name + "_literal", Shaft_Input(kips, "1.0E-5", 100), false);
    const double allowed =
        literal.status == 0
            ? std::max(kTolerance, std::fabs(literal.head_deflection - exact.head_deflection))
            : kPlateauFraction * std::fabs(exact.head_deflection);
    EXPECT_NEAR(fast.head_deflection, exact.head_deflection, allowed)
        << fast.iterations << " accelerated, " << literal.iterations << " literal iterations";
  }
}

// The report head names the accelerated iteration; the literal scheme's head is unchanged.
TEST(AcceleratedIteration, ReportHeadSaysWhichIterationRan) {
  ScratchDir dir;
  const std::string input = Shaft_Input(20, "1.0E-5", 100);
  const std::string note = "Iteration:  accelerated (Anderson mixing of Es and EI)";
  EXPECT_NE(Solve(dir, "fast", input, true).report.find(note), std::string::npos);
  const Solved literal = Solve(dir, "literal", input, false);
  EXPECT_EQ(literal.report.find("Iteration:"), std::string::npos);
  EXPECT_EQ(literal.iterations, 17);  // the literal scheme as before (message file)
}

}  // namespace
}  // namespace tavik
