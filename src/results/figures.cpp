/*
 * Turns a run's parsed results into a list of Figure descriptions (panels of series with axis
 * labels), converting every value through the ResultUnits chosen from the run's head units and the
 * caller's UnitChoice. Build_Figures calls one builder per figure kind in a fixed order, which is
 * the order of the returned list. Each builder returns none when the results hold too little to
 * draw, and those are dropped; the section builder appends its pairs of figures directly.
 * Is_Figure_Name recognises the fixed names and the numbered section prefixes that these builders
 * give their figures.
 */
#include "results/figures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <optional>

#include "results/result_units.h"

namespace tavik::results {

namespace {

// Significant digits of the numbers written into legend texts (thrusts, depths).
constexpr int kLegendDigits = 6;
// A curve against depth needs two nodes.
constexpr std::size_t kMinimumCurvePoints = 2;

// "Deflection y (in)": a quantity and its unit as an axis shows them.
std::string Axis(const std::string& quantity, const Unit& unit) {
  return quantity + " (" + Display_Name(unit) + ")";
}

// Uses %g with kLegendDigits significant digits, so 12.5 gives "12.5" and 1234567 gives
// "1.23457e+06"; 32 characters hold any double at this precision.
std::string Short_Number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*g", kLegendDigits, value);
  return text;
}

// The label ends in the number after a space, which Case_Figure relies on when it shortens labels
// to the number alone.
std::string Case_Label(const RunResults& results, int number) {
  return (results.lrfd ? "LRFD combination " : "Load case ") + std::to_string(number);
}

// A figure of more than kMaxNamedCurves load-case curves names each curve by its number only,
// and says so in its title, so that the legend stays a few lines high.
constexpr std::size_t kMaxNamedCurves = 10;

// With more than kMaxNamedCurves curves, each label keeps only the text after its last space, so
// "Load case 12" becomes "12". A label without a space stays whole, because rfind gives npos and
// npos + 1 wraps to 0.
Figure Case_Figure(const RunResults& results, const char* name, const char* title, bool portrait,
                   Panel panel) {
  std::string full_title = title;
  if (panel.series.size() > kMaxNamedCurves) {
    for (Series& series : panel.series) {
      series.label = series.label.substr(series.label.rfind(' ') + 1);
    }
    full_title += results.lrfd ? ", by LRFD combination" : ", by load case";
  }
  return Figure{name, full_title, portrait, {std::move(panel)}};
}

// One response quantity of the node table, drawn against depth.
struct DepthQuantity {
  // Also the figure's file stem; Is_Figure_Name lists the same stems.
  const char* name;
  const char* title;
  std::string label;
  // Gives none where a node lacks the quantity; only the slope is optional in NodeRow, so the
  // other quantities are present at every node.
  std::function<std::optional<double>(const NodeRow&)> value;
  // Converts a value from the run's units to the unit shown on the axis.
  Unit unit;
};

// The order of this list is the order of the depth figures in Build_Figures.
std::vector<DepthQuantity> Depth_Quantities(const ResultUnits& u) {
  return {
      {"deflection", "Deflection against depth", Axis("Deflection y", u.deflection),
       [](const NodeRow& n) { return std::optional<double>(n.deflection); }, u.deflection},
      {"slope", "Slope against depth", Axis("Slope S", u.rotation),
       [](const NodeRow& n) { return n.slope; }, u.rotation},
      {"moment", "Bending moment against depth", Axis("Bending moment M", u.moment),
       [](const NodeRow& n) { return std::optional<double>(n.moment); }, u.moment},
      {"shear", "Shear force against depth", Axis("Shear force V", u.force),
       [](const NodeRow& n) { return std::optional<double>(n.shear); }, u.force},
      {"soil_reaction", "Soil reaction against depth", Axis("Soil reaction p", u.line_load),
       [](const NodeRow& n) { return std::optional<double>(n.soil_reaction); }, u.line_load},
      {"bending_stiffness", "Bending stiffness against depth",
       Axis("Bending stiffness EI", u.stiffness),
       [](const NodeRow& n) { return std::optional<double>(n.ei); }, u.stiffness},
  };
}

// One curve per load case through the nodes that hold the quantity: all of them, except for
// the slope, which only the report gives, at the nodes it prints (every PrintIncrement-th).
std::optional<Figure> Depth_Figure(const RunResults& results, const DepthQuantity& quantity,
                                   const ResultUnits& u) {
  Panel panel;
  panel.x_label = quantity.label;
  panel.y_label = Axis("Depth below pile head", u.depth);
  // Marks the vertical axis as depth.
  panel.depth_axis = true;
  for (const LoadCaseResults& load_case : results.load_cases) {
    Series series;
    series.label = Case_Label(results, load_case.number);
    for (const NodeRow& node : load_case.nodes) {
      const std::optional<double> value = quantity.value(node);
      // Skips nodes without a value, such as those at which the report prints no slope.
      if (!value) continue;
      series.x.push_back(quantity.unit(*value));
      series.y.push_back(u.depth(node.depth));
    }
    // A case with fewer than kMinimumCurvePoints values draws no curve; if no case has enough, the
    // figure is dropped.
    if (series.x.size() >= kMinimumCurvePoints) panel.series.push_back(std::move(series));
  }
  if (panel.series.empty()) return std::nullopt;
  return Case_Figure(results, quantity.name, quantity.title, true, std::move(panel));
}

// One curve per requested depth, labelled like "Depth 12.5" followed by the depth unit's name and,
// when known, the criterion; both axes start at zero.
std::optional<Figure> Py_Figure(const RunResults& results, const ResultUnits& u) {
  Panel panel;
  panel.x_label = Axis("Deflection y", u.deflection);
  panel.y_label = Axis("Soil reaction p", u.line_load);
  panel.x_from_zero = panel.y_from_zero = true;
  for (const PyCurve& curve : results.py_curves) {
    // Unlike the depth curves, a curve with a single point is still drawn.
    if (curve.points.empty()) continue;
    Series series;
    series.label = "Depth " + Short_Number(u.depth(curve.depth)) + " " + Display_Name(u.depth);
    if (!curve.criterion.empty()) series.label += ", " + curve.criterion;
    for (const PyPoint& point : curve.points) {
      series.x.push_back(u.deflection(point.y));
      series.y.push_back(u.line_load(point.p));
    }
    panel.series.push_back(std::move(series));
  }
  if (panel.series.empty()) return std::nullopt;
  return Figure{"py_curves", "p-y curves at the requested depths", false, {std::move(panel)}};
}

// Where a curve first reaches the moment `target`, by linear interpolation between its points
// (moments ascending along the curve): the value of `other` there. None when the curve stays
// below the target or starts above it.
std::optional<double> At_Moment(const ThrustCurve& thrust, double target,
                                double CurvePoint::*other) {
  // Example: moments 0, 100, 200 with curvatures 0, 0.001, 0.003 and target 150 stop at k = 2, t =
  // 0.5, giving 0.002. A target of 0 matches the first point exactly; a target of −5 finds the
  // first point above it and gives none.
  const std::vector<CurvePoint>& points = thrust.points;
  for (std::size_t k = 0; k < points.size(); ++k) {
    if (points[k].moment < target) continue;
    if (k == 0)
      return points[0].moment == target ? std::optional<double>(points[0].*other) : std::nullopt;
    const CurvePoint& a = points[k - 1];
    const CurvePoint& b = points[k];
    // a.moment is below the target and b.moment is not, so the denominator is positive and t lies
    // in (0, 1].
    const double t = (target - a.moment) / (b.moment - a.moment);
    return a.*other + t * (b.*other - a.*other);
  }
  return std::nullopt;
}

// Thrusts are converted with the section-force unit, like "Thrust 500" followed by that unit's
// name.
std::string Thrust_Label(double thrust, const ResultUnits& u) {
  return "Thrust " + Short_Number(u.section_force(thrust)) + " " + Display_Name(u.section_force);
}

// The moment-curvature and EI-moment figures of a section: one curve per thrust, the nominal
// moment capacity of each thrust marked on its curve (black diamonds).
void Section_Figures(const SectionCurves& section, const ResultUnits& u,
                     std::vector<Figure>& figures) {
  // The two panels are filled in step, one curve per thrust, so the n-th curve of each belongs to
  // the same thrust.
  Panel curvature;
  curvature.x_label = Axis("Curvature φ", u.section_curvature);
  curvature.y_label = Axis("Bending moment M", u.section_moment);
  Panel stiffness;
  stiffness.x_label = Axis("Bending moment M", u.section_moment);
  stiffness.y_label = Axis("Bending stiffness EI", u.section_stiffness);
  curvature.x_from_zero = curvature.y_from_zero = true;
  stiffness.x_from_zero = stiffness.y_from_zero = true;
  // Collects one diamond per thrust whose curve reaches its nominal moment; both mark series start
  // as the same empty series.
  Series curvature_marks{"Nominal moment capacity", {}, {}, SeriesStyle::kPoints, true, {}};
  Series stiffness_marks = curvature_marks;
  for (const ThrustCurve& thrust : section.thrusts) {
    if (thrust.points.empty()) continue;
    Series mc{Thrust_Label(thrust.axial_thrust, u), {}, {}, SeriesStyle::kLine, false, {}};
    Series em = mc;
    for (const CurvePoint& point : thrust.points) {
      mc.x.push_back(u.section_curvature(point.curvature));
      mc.y.push_back(u.section_moment(point.moment));
      em.x.push_back(u.section_moment(point.moment));
      em.y.push_back(u.section_stiffness(point.ei));
    }
    curvature.series.push_back(std::move(mc));
    stiffness.series.push_back(std::move(em));
    // A thrust whose curve stays below its nominal moment, or starts above it, gets no mark.
    const double mn = thrust.nominal_moment;
    if (const auto phi = At_Moment(thrust, mn, &CurvePoint::curvature)) {
      curvature_marks.x.push_back(u.section_curvature(*phi));
      curvature_marks.y.push_back(u.section_moment(mn));
    }
    if (const auto ei = At_Moment(thrust, mn, &CurvePoint::ei)) {
      stiffness_marks.x.push_back(u.section_moment(mn));
      stiffness_marks.y.push_back(u.section_stiffness(*ei));
    }
  }
  // With no thrust holding points, neither figure is added, even if marks exist.
  if (curvature.series.empty()) return;
  // Marks go after all the thrust curves, so they are the last series of each panel.
  if (!curvature_marks.x.empty()) curvature.series.push_back(std::move(curvature_marks));
  if (!stiffness_marks.x.empty()) stiffness.series.push_back(std::move(stiffness_marks));
  const std::string number = std::to_string(section.section);
  figures.push_back({"moment_curvature_section_" + number,
                     "Moment against curvature, section " + number,
                     false,
                     {std::move(curvature)}});
  figures.push_back({"ei_moment_section_" + number,
                     "Bending stiffness against moment, section " + number,
                     false,
                     {std::move(stiffness)}});
}

// The pile-head shear of every load case against another summary value, in ascending order
// of that value, each point labelled with its case number.
std::optional<Figure> Head_Shear_Figure(const RunResults& results, const char* name,
                                        const char* title, const std::string& x_label,
                                        double CaseSummary::*x_value, const Unit& x_unit,
                                        const ResultUnits& u) {
  // Pairs each summarised case's x value with the case; cases without a summary are left out.
  std::vector<std::pair<double, const LoadCaseResults*>> cases;
  for (const LoadCaseResults& load_case : results.load_cases) {
    if (load_case.summary) cases.emplace_back((*load_case.summary).*x_value, &load_case);
  }
  // A single case is one point, not a load-deflection curve.
  if (cases.size() < 2) return std::nullopt;
  // Stable, so cases with equal x keep their input order: x values 0.3, 0.1, 0.3 for cases 1, 2, 3
  // give the order 2, 1, 3.
  std::stable_sort(cases.begin(), cases.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  Series series{results.lrfd ? "LRFD combinations" : "Load cases",
                {},
                {},
                SeriesStyle::kLineAndPoints,
                false,
                {}};
  for (const auto& [x, load_case] : cases) {
    series.x.push_back(x_unit(x));
    series.y.push_back(u.force(load_case->summary->head_shear));
    // Each point is labelled with its case number, since the legend is off.
    series.point_labels.push_back(std::to_string(load_case->number));
  }
  Panel panel;
  panel.x_label = x_label;
  panel.y_label = Axis("Pile-head shear V", u.force);
  panel.x_from_zero = panel.y_from_zero = true;
  panel.legend = false;
  panel.series.push_back(std::move(series));
  return Figure{name, title, false, {std::move(panel)}};
}

// One figure of four panels, one per stiffness term: K22 and K32 against the head shear, K23 and
// K33 against the head moment. Rows are drawn in their stored order, not sorted.
std::optional<Figure> Stiffness_Figure(const RunResults& results, const ResultUnits& u) {
  if (results.stiffness_matrix.empty()) return std::nullopt;
  const std::string shear = Axis("Pile-head shear V", u.force);
  const std::string moment = Axis("Pile-head moment M", u.moment);
  struct Term {
    const char* name;
    Unit unit;
    bool against_moment;
    double StiffnessRow::*value;
  };
  const Term terms[] = {
      {"K22", u.k22, false, &StiffnessRow::k22},
      {"K23", u.k23, true, &StiffnessRow::k23},
      {"K32", u.k32, false, &StiffnessRow::k32},
      {"K33", u.k33, true, &StiffnessRow::k33},
  };
  Figure figure{"stiffness_matrix", "Pile-head stiffness terms against load level", false, {}};
  for (const Term& term : terms) {
    Series series{term.name, {}, {}, SeriesStyle::kLineAndPoints, false, {}};
    for (const StiffnessRow& row : results.stiffness_matrix) {
      series.x.push_back(term.against_moment ? u.moment(row.moment) : u.force(row.shear));
      // Reads the term's member of the row through the member pointer and converts it with the
      // term's own unit.
      series.y.push_back(term.unit(row.*(term.value)));
    }
    Panel panel;
    panel.x_label = term.against_moment ? moment : shear;
    panel.y_label = Axis(term.name, term.unit);
    panel.x_from_zero = panel.y_from_zero = true;
    panel.legend = false;
    panel.series.push_back(std::move(series));
    figure.panels.push_back(std::move(panel));
  }
  return figure;
}

// One curve per case that has a length study, with points in the study's order; a single point
// still makes a curve.
std::optional<Figure> Length_Study_Figure(const RunResults& results, const ResultUnits& u) {
  Panel panel;
  panel.x_label = Axis("Pile length", u.depth);
  panel.y_label = Axis("Pile-head deflection", u.deflection);
  // Only the deflection axis starts at zero; the length axis follows the data.
  panel.y_from_zero = true;
  for (const LoadCaseResults& load_case : results.load_cases) {
    if (load_case.length_study.empty()) continue;
    Series series{Case_Label(results, load_case.number), {},    {},
                  SeriesStyle::kLineAndPoints,           false, {}};
    for (const LengthStudyPoint& point : load_case.length_study) {
      series.x.push_back(u.depth(point.pile_length));
      series.y.push_back(u.deflection(point.head_deflection));
    }
    panel.series.push_back(std::move(series));
  }
  if (panel.series.empty()) return std::nullopt;
  return Case_Figure(results, "length_study", "Pile-head deflection against pile length", false,
                     std::move(panel));
}

}  // namespace

// Section names need at least one character after the prefix, all of them digits:
// "ei_moment_section_3" passes, "ei_moment_section_" and "ei_moment_section_3a" do not.
bool Is_Figure_Name(std::string_view stem) {
  static constexpr std::string_view kNames[] = {"deflection",
                                                "slope",
                                                "moment",
                                                "shear",
                                                "soil_reaction",
                                                "bending_stiffness",
                                                "py_curves",
                                                "head_shear_deflection",
                                                "head_shear_max_moment",
                                                "stiffness_matrix",
                                                "length_study"};
  for (const std::string_view name : kNames) {
    if (stem == name) return true;
  }
  for (const std::string_view prefix : {"moment_curvature_section_", "ei_moment_section_"}) {
    if (stem.size() > prefix.size() && stem.substr(0, prefix.size()) == prefix &&
        stem.find_first_not_of("0123456789", prefix.size()) == std::string_view::npos) {
      return true;
    }
  }
  return false;
}

// The units are resolved once from the run's head units and the choice, and shared by every
// builder.
std::vector<Figure> Build_Figures(const RunResults& results, UnitChoice units) {
  const ResultUnits u = Result_Units(results.head.units, units);
  std::vector<Figure> figures;
  // Builders that found nothing to draw return none, which adds nothing.
  auto add = [&figures](std::optional<Figure> figure) {
    if (figure) figures.push_back(std::move(*figure));
  };
  for (const DepthQuantity& quantity : Depth_Quantities(u)) {
    add(Depth_Figure(results, quantity, u));
  }
  add(Py_Figure(results, u));
  for (const SectionCurves& section : results.sections) {
    // A linear elastic section's table is a lookup of its constant EI over an arbitrary
    // curvature range, not a moment-curvature analysis: the EI against depth shows it.
    if (section.kind == StiffnessKind::kElastic) continue;
    Section_Figures(section, u, figures);
  }
  // Both figures plot the head shear of every summarised case; they differ only in the summary
  // value on the x axis and its unit.
  add(Head_Shear_Figure(results, "head_shear_deflection", "Pile-head shear against deflection",
                        Axis("Pile-head deflection y", u.deflection), &CaseSummary::head_deflection,
                        u.deflection, u));
  add(Head_Shear_Figure(results, "head_shear_max_moment", "Pile-head shear against maximum moment",
                        Axis("Maximum bending moment", u.moment), &CaseSummary::max_moment,
                        u.moment, u));
  add(Stiffness_Figure(results, u));
  add(Length_Study_Figure(results, u));
  return figures;
}

}  // namespace tavik::results
