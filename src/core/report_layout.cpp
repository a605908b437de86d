// Layout helpers shared by the input echo and the section reports.
#include "core/report_layout.h"

#include <algorithm>
#include <numbers>

#include "core/soil_type_codes.h"
#include "core/unit_labels.h"

namespace tavik {

// Frames the text between two rules of '-', indented by indent columns; the heading line is ended
// before the closing rule is drawn.
void Write_Heading(TextChannel& report, std::string_view text, int indent) {
  report.Rule('-');
  report.Line().X(indent).A(text);
  report.End_Line();
  report.Rule('-');
}

// Returns the line still open, so the caller appends the value after "= ". Because T overwrites, a
// label reaching kEqualsColumn loses its tail to the "= ".
FortranLine& Labelled(TextChannel& report, std::string_view label) {
  return report.Line().A(label).T(kEqualsColumn).A("= ");
}

// Puts one blank between a value and its unit label, with the label's padding blanks trimmed.
FortranLine& Unit(FortranLine& line, std::string_view label) {
  return line.A(" ").A(Trimmed(label));
}

std::string Stress_Label(const UnitLabels& units) {
  std::string label(Trimmed(units.c_UnitForce3));
  label.append(units.c_UnitSlash).append(Trimmed(units.c_UnitLength));
  label.append(units.c_UnitPower).append(units.c_UnitSquare);
  return label;
}

std::string Line_Load_Label(const UnitLabels& units) {
  std::string label(Trimmed(units.c_UnitForce3));
  label.append(units.c_UnitSlash).append(Trimmed(units.c_UnitLength));
  return label;
}

std::string Area_Label(const UnitLabels& units) {
  return "sq. " + std::string(Trimmed(units.c_UnitLength));
}

std::string Inertia_Label(const UnitLabels& units) {
  std::string label(Trimmed(units.c_UnitLength));
  label.append(units.c_UnitPower).append(units.c_UnitFourth);
  return label;
}

std::string Stiffness_Label(const UnitLabels& units) {
  std::string label(Trimmed(units.c_UnitForce3));
  label.append(units.c_UnitDash).append(Trimmed(units.c_UnitLength));
  label.append(units.c_UnitPower).append(units.c_UnitSquare);
  return label;
}

std::string Curvature_Label(const UnitLabels& units) {
  std::string label("rad");
  label.append(units.c_UnitSlash).append(Trimmed(units.c_UnitLength));
  return label;
}

// A subgrade modulus has the dimension force per length cubed, the same as a unit weight, so
// outside US customary units the unit-weight label serves.
std::string Subgrade_Modulus_Label(int iunits, const UnitLabels& units) {
  if (iunits == kUnitsUSCustomary) return "pci";
  return std::string(Trimmed(units.c_UnitWeight));
}

std::string_view Layer_Code(const SoilLayer& layer) {
  return Trimmed(Soil_Type_Code(layer.SoilTypeIndex));
}

// Clamps to the range 0 to capacity: -1 gives 0, and 50 against a capacity of 40 gives 40.
int Within_Capacity(int count, int capacity) {
  return std::clamp(count, 0, capacity);
}

// Multiplies by 180/pi: pi/2 radians gives 90.
double Degrees(double radians) {
  return radians * (180.0 / std::numbers::pi);
}

}  // namespace tavik
