// The results of one run as a program reads them back: what the plot file records (run head,
// moment-curvature curves, p-y curves at user depths, the node table and summary of every
// load case, the length studies, the pile-head stiffness rows), plus the node-table columns
// that only the report prints (slope, soil spring, distributed load) when the report is at
// hand. Plain data; numbers exactly as the files hold them, in the run's own units
// (`UnitSystem`). Built by `Read_Results` (plot_file_reader.h), read by the JSON writer, the
// figures and the batch summary.
//
// Units, as the engine writes them: the pile (node depths, deflections, lengths, p-y curves)
// in its internal units, inches and pounds in US customary units (depths in inches, not
// feet), metres and kilonewtons in SI, L and F in general units; the section tables in the
// section units (kips and inches in US customary units, kN and metres in SI), the nominal
// moment capacity of "Line 4" too (US customary runs write it in in-lbs; the reader converts).
#ifndef TAVIK_RESULTS_RESULTS_MODEL_H
#define TAVIK_RESULTS_RESULTS_MODEL_H

#include <optional>
#include <string>
#include <vector>

namespace tavik::results {

// IUNITS of the run: 1 US customary (lb, in), 2 SI (kN, m), 3 general (F, L).
enum class UnitSystem { kUSCustomary = 1, kSI = 2, kGeneral = 3 };

// Plot record "Line 1" and "Line 2".
struct RunHead {
  int icom = 0;  // 2 stiffness only, 3 full analysis
  UnitSystem units = UnitSystem::kUSCustomary;
  int kyl = 0;                    // 0 for the keyword input format
  bool stiffness_matrix = false;  // KXX = 1
  int num_sections = 0;
  bool operator==(const RunHead&) const = default;
};

// One point of a bending-stiffness curve ("Line 5"): moment, EI and curvature in the section
// units (kip-in, kip-in2, 1/in in US customary; kN-m, kN-m2, 1/m in SI).
struct CurvePoint {
  double moment = 0.0;
  double ei = 0.0;
  double curvature = 0.0;
  bool operator==(const CurvePoint&) const = default;
};

// The kind of bending-stiffness table, from the label of its "Line 4" records. A user-EI
// section has the labels of a moment-curvature section and reads as one.
enum class StiffnessKind { kMomentCurvature, kElastic, kElasticPlastic };

// One axial thrust of a section ("Line 4" and its "Line 5" points).
struct ThrustCurve {
  double axial_thrust = 0.0;    // kips (US customary) or kN
  double nominal_moment = 0.0;  // nominal moment capacity: kip-in (US customary) or kN-m
  std::vector<CurvePoint> points;
  bool operator==(const ThrustCurve&) const = default;
};

struct SectionCurves {
  int section = 0;  // 1-based section number
  StiffnessKind kind = StiffnessKind::kMomentCurvature;
  std::vector<ThrustCurve> thrusts;
  bool operator==(const SectionCurves&) const = default;
};

// A p-y curve at a user depth ("Line 7" and its "Line 8" points).
struct PyPoint {
  double y = 0.0;  // deflection, pile length unit
  double p = 0.0;  // soil reaction, force/length
  bool operator==(const PyPoint&) const = default;
};
struct PyCurve {
  double depth = 0.0;     // below the pile head, pile length unit
  std::string criterion;  // the criterion named in the record label, e.g. "soft clay"
  std::vector<PyPoint> points;
  bool operator==(const PyCurve&) const = default;
};

// One node of a load case ("Line 10"), with the report-only columns when the report was read
// and printed the node (the report prints every PrintIncrement-th node only).
struct NodeRow {
  double depth = 0.0;  // below the pile head, pile length unit
  double deflection = 0.0;
  double moment = 0.0;
  double shear = 0.0;
  double soil_reaction = 0.0;
  double ei = 0.0;
  std::optional<double> slope;             // radians
  std::optional<double> soil_spring;       // Es*h, force/length
  std::optional<double> distributed_load;  // force/length
  bool operator==(const NodeRow&) const = default;
};

// Pile-head summary of a load case ("Line 13").
struct CaseSummary {
  double head_shear = 0.0;
  double head_deflection = 0.0;
  double max_moment = 0.0;
  double max_shear = 0.0;
  double head_rotation = 0.0;
  bool operator==(const CaseSummary&) const = default;
};

// One point of the pile-head deflection against pile length ("Line 12").
struct LengthStudyPoint {
  double pile_length = 0.0;
  double head_deflection = 0.0;
  double max_moment = 0.0;
  double max_shear = 0.0;
  bool operator==(const LengthStudyPoint&) const = default;
};

struct LoadCaseResults {
  int number = 0;    // 1-based load case (or LRFD combination) number
  std::string name;  // the LRFD combination's name (from the report); empty otherwise
  std::vector<NodeRow> nodes;
  std::optional<CaseSummary> summary;
  std::vector<LengthStudyPoint> length_study;  // empty when no study ran
  bool operator==(const LoadCaseResults&) const = default;
};

// One row of the pile-head stiffness computation ("Line 14"): the load level, the four
// stiffnesses (K22 force/length, K23 force/radian, K32 moment/length, K33 moment/radian) and
// the magnitudes of the head deflection (fixed head) and rotation (restrained head).
struct StiffnessRow {
  double shear = 0.0;
  double moment = 0.0;
  double k22 = 0.0;
  double k23 = 0.0;
  double k32 = 0.0;
  double k33 = 0.0;
  double head_deflection = 0.0;
  double head_rotation = 0.0;
  bool operator==(const StiffnessRow&) const = default;
};

// One row of the LRFD performance check (from the report): the largest moment the factored
// combination develops in a section against the section's factored capacity phi*Mn. Moments
// in the units of the node table (in-lbs in US customary units, kN-m in SI).
enum class LrfdVerdict { kPass, kFail, kNotApplicable };  // n/a: a linear elastic section
struct LrfdCheck {
  int combination = 0;  // the load case number of the combination
  int section = 0;
  double resistance_factor = 0.0;  // phi for flexure
  std::optional<double> capacity;  // phi*Mn; none for a section of unlimited capacity
  double max_moment = 0.0;         // largest factored moment in the section, with its sign
  std::optional<double> ratio;     // max_moment / capacity, as the report prints it
  LrfdVerdict verdict = LrfdVerdict::kNotApplicable;
  double max_shear = 0.0;
  bool operator==(const LrfdCheck&) const = default;
};

// A warning of the run's warning summary (from the report): its number, how many times it
// was reported and what it means.
struct WarningTally {
  int number = 0;
  int count = 0;
  bool operator==(const WarningTally&) const = default;
};

// How the run ended, from its run-message file (the closing lines and, when it ended on an
// error, the message block of the error).
struct RunEnding {
  std::string closing;      // "The analysis ended normally." ...; empty when not known
  std::string error_title;  // "Input Data Error No. 90"; empty without an error
  std::string explanation;  // the error's message block on one line (problem and solution)
  bool operator==(const RunEnding&) const = default;
};

// Who the run is, from the report's head: the first line of its problem title, its input
// file, when it ran and the engine that ran it. Empty texts without a report.
struct RunIdentity {
  std::string title;
  std::string input_file;      // as the report names it, without its folder
  std::string date;            // "December 13, 2026 12:03:39"
  std::string engine_version;  // "6.0.27"
  bool operator==(const RunIdentity&) const = default;
};

struct RunResults {
  RunHead head;
  RunIdentity identity;
  bool lrfd = false;  // the load cases are factored LRFD combinations
  std::vector<SectionCurves> sections;
  std::vector<PyCurve> py_curves;
  std::vector<LoadCaseResults> load_cases;
  std::vector<StiffnessRow> stiffness_matrix;
  // A run that ended on an error leaves its plot file cut short: the load cases read are
  // those analysed to the end before the error; `cases_announced` is how many there were to
  // be. True for a whole file.
  bool complete = true;
  int cases_announced = 0;
  std::vector<LrfdCheck> lrfd_checks;  // the LRFD performance table, when the report has one
  std::vector<WarningTally> warnings;  // the report's warning summary, ascending by number
  RunEnding ending;
  bool operator==(const RunResults&) const = default;
};

}  // namespace tavik::results

#endif  // TAVIK_RESULTS_RESULTS_MODEL_H
