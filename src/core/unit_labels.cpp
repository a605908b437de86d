/*
 * Fills the unit-label texts from a fixed row for each units system and builds trimmed composite
 * labels from them.
 */
#include "core/unit_labels.h"

namespace tavik {

void Set_Unit_Labels(UnitLabels& labels, int iunits) {
  // Resetting first leaves every per-system label empty when iunits is out of range, because the
  // early return comes after the shared pieces are set.
  labels = UnitLabels{};
  labels.c_UnitSlash = "/";
  labels.c_UnitDash = "-";
  labels.c_UnitPower = "**";
  labels.c_UnitSquare = "2";
  labels.c_UnitCube = "3  ";
  labels.c_UnitFourth = "4";
  struct Row {
    const char* length;
    const char* force;
    const char* force3;
    const char* moment;
    const char* line_load;
    const char* weight;
    const char* stress;
    const char* depth;
    const char* small_length;
    const char* length2;
  };
  // The row index is iunits - 1, and the texts keep their trailing blanks to their fixed widths.
  static constexpr Row kRows[] = {
      {"in ", "lbs ", "lbs", "in-lb", "lb/in", "pcf  ", "psf ", "ft", "in", "in"},
      {"m  ", "kN  ", "kN ", "kN-m ", "kN/m ", "kN/m3", "kPa ", "m ", "mm", "m "},
      {"L  ", "F   ", "F  ", "F-L  ", "F/L  ", "F/L3 ", "F/L2", "L ", "L ", "L "},
  };
  if (iunits < 1 || iunits > 3) return;
  const Row& row = kRows[iunits - 1];
  labels.c_UnitLength = row.length;
  labels.c_UnitForce = row.force;
  labels.c_UnitForce3 = row.force3;
  labels.c_UnitMoment = row.moment;
  labels.c_UnitLineLoad = row.line_load;
  labels.c_UnitWeight = row.weight;
  labels.c_UnitStress = row.stress;
  labels.c_UnitDepth = row.depth;
  labels.c_UnitSmallLength = row.small_length;
  labels.c_UnitLength2 = row.length2;
}

std::string_view Trimmed(std::string_view label) {
  const auto end = label.find_last_not_of(' ');
  // An empty or all-blank label gives an empty view, because find_last_not_of returns npos.
  return end == std::string_view::npos ? std::string_view() : label.substr(0, end + 1);
}

// For IUNITS 1, "in " trims to "in"; adding "-" and "lbs" gives "in-lbs".
std::string Length_Force_Moment_Unit(const UnitLabels& labels) {
  std::string unit(Trimmed(labels.c_UnitLength));
  unit.append(labels.c_UnitDash).append(Trimmed(labels.c_UnitForce3));
  return unit;
}

}  // namespace tavik
