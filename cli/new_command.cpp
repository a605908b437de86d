// tavik new [--units US|SI]: a commented starter input file on standard output (a drilled
// shaft in soft clay over sand with two load cases) that runs as it stands. The readers take
// the values a line needs and ignore the rest of it: the notes after "!" say what each value
// is. Word lines (options, keywords) must stand alone and carry no note.
#include <cstdio>
#include <memory>
#include <string>

#include "model_commands.h"

namespace tavik::cli {

namespace {

// The US model, printed byte for byte. The raw string opens directly on TAVIKP6 with no blank
// first line and closes after the newline that ends END. Layers run from the surface: clay from 0
// to 15 ft, then sand from 15 to 60 ft, so the 50 ft shaft tips in sand. Each layer takes three
// lines: the criterion with top and bottom depth, then the values at its top, then the values at
// its bottom. The 1.0 in2 bar area matches the 1.128 in diameter: 3.1416 x 1.128^2 / 4 = 0.999.
constexpr const char* kStarterUS = R"(TAVIKP6
TITLE
Starter model (US customary units): 36 in drilled shaft, 50 ft long, soft clay over sand.
Lengths along the pile in ft, section dimensions in in, forces in lbs, stresses in psi,
soil strengths in psf, unit weights in pcf. Text after "!" on a value line is a note.
Edit the values, then: tavik check pile.inp; tavik run pile.inp
See docs/input.md for every block and line.
OPTIONS
Units USCS
UseLRFD NO
ComputeKmatrix NO
UseTipShear NO
UseSoilMovement NO
UsePYModifiers NO
ComputeEIOnly NO
Loading STATIC     0  ! STATIC or CYCLIC in columns 9-14, number of cycles in columns 15-20
MaxIterations 100     ! iteration limit, 30 to 1000
DeflectionLimit 100.0 ! in: stop when the head deflection reaches this without convergence
Tolerance 1.0E-5      ! in: convergence tolerance on deflection
Increments 100        ! number of pile increments, 40 to 500
PrintSummaryOnly NO
PrintIncrement 2      ! print every 2nd node
PrintPYCurves NO
ComputeInteraction NO
SECTIONS
1        ! number of sections, from the pile head down
1        ! section number
1        ! section type 1: drilled shaft
50.0     ! section length, ft
36.0     ! diameter, in
4000.0   ! concrete compressive strength f'c, psi
0.75     ! maximum aggregate size, in
Use default concrete tensile strength
Use internal stress-strain curve for concrete
Rebar Arrangement Not Same As Section Above
Rebar in circle
60000.0  ! rebar yield stress, psi
29000000.0 ! steel modulus, psi
12       ! number of bar positions on the circle
1        ! bars per position (bundle of 1, 2 or 3)
1.128    ! bar diameter, in (#9)
1.0      ! bar area, in2
3.0      ! cover to the bars, in
0.0      ! offset of the cage from the centre, in
SOIL LAYERS
2                    ! number of layers, from the ground surface down
1 0.0 15.0           ! criterion 1 (soft clay, Matlock), top and bottom depth, ft
50.0 400.0 0.01      ! top: effective unit weight pcf, cohesion psf, epsilon50
50.0 600.0 0.007     ! bottom: the same
5 15.0 60.0          ! criterion 5 (sand, Reese et al.), top and bottom depth, ft
62.6 34.0 0.0        ! top: effective unit weight pcf, friction angle deg, k pci (0: default)
62.6 36.0 0.0        ! bottom: the same
LOADING
2                           ! number of load cases
1 1 20000.0 0.0 0.0 1       ! case, head condition 1 (shear lbs, moment in-lbs), thrust lbs, 1 = no length study
2 1 80000.0 0.0 300000.0 1  ! the same with 80 kips shear and 300 kips thrust
0                           ! number of distributed load points
END
)";

// The same model in SI, with rounded values rather than exact conversions: 900 mm for 36 in (914
// mm), 15 m for 50 ft (15.24 m), and 28000 kPa for 4000 psi (about 27600 kPa). The convergence
// settings are exact: 100 in x 0.0254 = 2.54 m, and 1.0E-5 in x 0.0254 = 2.54E-7 m. The 491 mm2
// area is that of a 25 mm bar, 3.1416 x 25^2 / 4 = 490.9. The sand again reaches below the tip, to
// 20 m under a 15 m shaft.
constexpr const char* kStarterSI = R"(TAVIKP6
TITLE
Starter model (SI units): 900 mm drilled shaft, 15 m long, soft clay over sand.
Lengths along the pile in m, section dimensions in mm, forces in kN, stresses in kPa,
unit weights in kN/m3. Text after "!" on a value line is a note.
Edit the values, then: tavik check pile.inp; tavik run pile.inp
See docs/input.md for every block and line.
OPTIONS
Units SI
UseLRFD NO
ComputeKmatrix NO
UseTipShear NO
UseSoilMovement NO
UsePYModifiers NO
ComputeEIOnly NO
Loading STATIC     0  ! STATIC or CYCLIC in columns 9-14, number of cycles in columns 15-20
MaxIterations 100     ! iteration limit, 30 to 1000
DeflectionLimit 2.54  ! m: stop when the head deflection reaches this without convergence
Tolerance 2.54E-7     ! m: convergence tolerance on deflection
Increments 100        ! number of pile increments, 40 to 500
PrintSummaryOnly NO
PrintIncrement 2      ! print every 2nd node
PrintPYCurves NO
ComputeInteraction NO
SECTIONS
1          ! number of sections, from the pile head down
1          ! section number
1          ! section type 1: drilled shaft
15.0       ! section length, m
900.0      ! diameter, mm
28000.0    ! concrete compressive strength f'c, kPa
20.0       ! maximum aggregate size, mm
Use default concrete tensile strength
Use internal stress-strain curve for concrete
Rebar Arrangement Not Same As Section Above
Rebar in circle
420000.0   ! rebar yield stress, kPa
200000000.0 ! steel modulus, kPa
12         ! number of bar positions on the circle
1          ! bars per position (bundle of 1, 2 or 3)
25.0       ! bar diameter, mm
491.0      ! bar area, mm2
75.0       ! cover to the bars, mm
0.0        ! offset of the cage from the centre, mm
SOIL LAYERS
2                  ! number of layers, from the ground surface down
1 0.0 5.0          ! criterion 1 (soft clay, Matlock), top and bottom depth, m
8.0 20.0 0.01      ! top: effective unit weight kN/m3, cohesion kPa, epsilon50
8.0 30.0 0.007     ! bottom: the same
5 5.0 20.0         ! criterion 5 (sand, Reese et al.), top and bottom depth, m
9.8 34.0 0.0       ! top: effective unit weight kN/m3, friction angle deg, k kN/m3 (0: default)
9.8 36.0 0.0       ! bottom: the same
LOADING
2                        ! number of load cases
1 1 100.0 0.0 0.0 1      ! case, head condition 1 (shear kN, moment kN-m), thrust kN, 1 = no length study
2 1 350.0 0.0 1300.0 1   ! the same with 350 kN shear and 1300 kN thrust
0                        ! number of distributed load points
END
)";

}  // namespace

// The action only prints: it reads no file and writes none. It returns 0 because CLI11 has already
// refused any other units value while parsing, which main reports as wrong usage.
Subcommand Add_New_Command(CLI::App& app) {
  // Defaults to US when --units is absent. It is shared with the action so that the parsed value
  // is still there when main runs it.
  auto units = std::make_shared<std::string>("US");
  CLI::App* command = app.add_subcommand(
      "new",
      "Print a commented starter input file (a drilled shaft in soft clay over sand) that runs "
      "as it stands: tavik new --units SI > pile.inp");
  // IsMember compares exactly here, so "si" or "us" in lower case is refused.
  command->add_option("--units", *units, "units system of the file")
      ->check(CLI::IsMember({"US", "SI"}))
      ->type_name("US|SI");
  return {command, [units] {
            // fputs adds no newline; the text already ends with one.
            std::fputs(*units == "SI" ? kStarterSI : kStarterUS, stdout);
            return 0;
          }};
}

}  // namespace tavik::cli
