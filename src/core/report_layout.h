// Layout helpers of the report blocks that echo the input and describe the sections: block
// headings, labelled value lines with their unit, the composite unit labels and small
// conversions the blocks share.
#ifndef TAVIK_CORE_REPORT_LAYOUT_H
#define TAVIK_CORE_REPORT_LAYOUT_H

#include <string>
#include <string_view>

#include "core/fortran_format.h"
#include "core/problem_data.h"
#include "core/text_channel.h"
#include "core/unit_labels.h"

namespace tavik {

// Column of the "= " of a labelled value line.
inline constexpr int kEqualsColumn = 56;

// A block heading: a line of 80 "-", the text after `indent` blanks, a line of 80 "-".
void Write_Heading(TextChannel& report, std::string_view text, int indent);

// Starts a labelled value line: the label, a tab to column 56 and "= ". The caller appends
// the value (and " " and its unit) and ends the line.
FortranLine& Labelled(TextChannel& report, std::string_view label);

// Appends one blank and the unit label without its trailing blanks.
FortranLine& Unit(FortranLine& line, std::string_view label);

// Composite unit labels built from the unit-label pieces.
std::string Stress_Label(const UnitLabels& units);     // lbs/in**2, kN/m**2, F/L**2
std::string Line_Load_Label(const UnitLabels& units);  // lbs/in, kN/m, F/L
std::string Area_Label(const UnitLabels& units);       // sq. in, sq. m, sq. L
std::string Inertia_Label(const UnitLabels& units);    // in**4, m**4, L**4
std::string Stiffness_Label(const UnitLabels& units);  // lbs-in**2, kN-m**2, F-L**2
std::string Curvature_Label(const UnitLabels& units);  // rad/in, rad/m, rad/L
// p-y subgrade modulus (force per length cubed): pci in US customary units, kN/m3 in SI,
// F/L3 in general units.
std::string Subgrade_Modulus_Label(int iunits, const UnitLabels& units);

// The soil type code of a layer without its padding blanks ("SoftClay", "Liq Sand", ...).
std::string_view Layer_Code(const SoilLayer& layer);

// A count from the problem data limited to the capacity of its table (and to 0 below).
int Within_Capacity(int count, int capacity);

// Radians to degrees.
double Degrees(double radians);

}  // namespace tavik

#endif  // TAVIK_CORE_REPORT_LAYOUT_H
