/*
 * Converts a `RunResults` to a JSON document and back, and writes that document to a file.
 * Results_To_Json writes the format name and version, a unit table, the run head, the outcome, the
 * LRFD checks, the section curves, the p-y curves, the load cases and the stiffness matrix. Each
 * table is stored as parallel column arrays, and non-finite numbers are stored as strings.
 * Results_From_Json checks the format and version first, then passes one `JsonReader` through the
 * Read_ functions in a fixed order. The reader keeps the first error, and any failure discards
 * everything read so far. Write_Results_Json serializes the whole document before it touches the
 * file.
 */
#include "results/results_json.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <optional>

#include "results/report_verdicts.h"
#include "results/result_units.h"
#include "results/warning_meanings.h"

namespace tavik::results {

namespace {

// Keys in the order written here: format, units and run head first, then the tables.
using json = nlohmann::ordered_json;

// JSON numbers cannot hold NaN or infinity, so Number writes these strings and JsonReader::Number
// maps the same strings back. Both directions must use these constants.
constexpr std::string_view kNaN = "NaN";
constexpr std::string_view kInfinity = "Infinity";
constexpr std::string_view kMinusInfinity = "-Infinity";
// Passed to dump as the indent: each nesting level is indented by one space.
constexpr int kJsonIndent = 1;

// The unit of every column of every table, keyed as the tables are.
json Unit_Table(UnitSystem system) {
  // The table always names file units, whose scales are all one, because every value below is
  // written exactly as `RunResults` holds it.
  const ResultUnits u = Result_Units(system, UnitChoice::kFile);
  return json{
      {"system", u.system_name},
      {"sections",
       {{"axial_thrust", u.section_force.name},
        {"nominal_moment", u.section_moment.name},
        {"moment", u.section_moment.name},
        {"ei", u.section_stiffness.name},
        {"curvature", u.section_curvature.name}}},
      {"py_curves", {{"depth", u.depth.name}, {"y", u.deflection.name}, {"p", u.line_load.name}}},
      {"nodes",
       {{"depth", u.depth.name},
        {"deflection", u.deflection.name},
        {"slope", u.rotation.name},
        {"moment", u.moment.name},
        {"shear", u.force.name},
        {"soil_reaction", u.line_load.name},
        {"soil_spring", u.line_load.name},
        {"ei", u.stiffness.name},
        {"distributed_load", u.line_load.name}}},
      {"summary",
       {{"head_shear", u.force.name},
        {"head_deflection", u.deflection.name},
        {"max_moment", u.moment.name},
        {"max_shear", u.force.name},
        {"head_rotation", u.rotation.name}}},
      {"length_study",
       {{"pile_length", u.depth.name},
        {"head_deflection", u.deflection.name},
        {"max_moment", u.moment.name},
        {"max_shear", u.force.name}}},
      {"lrfd_checks",
       {{"factored_capacity", u.moment.name},
        {"max_moment", u.moment.name},
        {"max_shear", u.force.name}}},
      {"stiffness_matrix",
       {{"shear", u.force.name},
        {"moment", u.moment.name},
        {"k22", u.k22.name},
        {"k23", u.k23.name},
        {"k32", u.k32.name},
        {"k33", u.k33.name},
        {"head_deflection", u.deflection.name},
        {"head_rotation", u.rotation.name}}},
  };
}

// Read_Sections compares against these same strings, so a round trip needs them to stay distinct.
// A value outside the enum is written as "moment-curvature".
const char* Kind_Name(StiffnessKind kind) {
  switch (kind) {
    case StiffnessKind::kElastic:
      return "elastic";
    case StiffnessKind::kElasticPlastic:
      return "elastic-plastic";
    case StiffnessKind::kMomentCurvature:
    default:
      return "moment-curvature";
  }
}

// A number, or the name of a value that JSON numbers cannot hold.
json Number(double x) {
  // For example, -inf becomes "-Infinity". Any finite value stays a JSON number.
  if (std::isnan(x)) return std::string(kNaN);
  if (std::isinf(x)) return std::string(x > 0 ? kInfinity : kMinusInfinity);
  return x;
}

// An empty optional becomes null, and JsonReader::Column resets it to empty again. A present NaN
// becomes "NaN", not null.
json Optional_Number(const std::optional<double>& x) {
  return x ? Number(*x) : json(nullptr);
}

// One column of a table: the member `field` of every row.
template <typename Row, typename Field>
json Column(const std::vector<Row>& rows, Field Row::*field) {
  // The array has one entry per row, in row order. No rows give an empty array.
  json column = json::array();
  for (const Row& row : rows) {
    // Chosen at compile time: optional fields go through Optional_Number and can become null,
    // while plain fields go through Number.
    if constexpr (std::is_same_v<Field, std::optional<double>>) {
      column.push_back(Optional_Number(row.*field));
    } else {
      column.push_back(Number(row.*field));
    }
  }
  return column;
}

// Read_Lrfd matches these strings back to verdicts. A value outside the enum is written as "n/a".
const char* Verdict_Name(LrfdVerdict verdict) {
  switch (verdict) {
    case LrfdVerdict::kPass:
      return "pass";
    case LrfdVerdict::kFail:
      return "fail";
    case LrfdVerdict::kNotApplicable:
    default:
      return "n/a";
  }
}

// How the run ended and its warnings in words; the failed load case of an incomplete run.
json Outcome_Json(const RunResults& results) {
  // Three parallel arrays, one entry per warning tally. Read_Outcome reads back only the numbers
  // and counts, so the meaning column is written for readers only.
  json numbers = json::array();
  json counts = json::array();
  json meanings = json::array();
  for (const WarningTally& w : results.warnings) {
    numbers.push_back(w.number);
    counts.push_back(w.count);
    meanings.push_back(Warning_Meaning(w.number));
  }
  // A failed case is named only for an incomplete run with icom 3 that read fewer cases than it
  // announced. The failed case is taken as the one after those read: 2 read of 4 announced gives
  // case 3. Otherwise the value is null, and the reader never reads it back.
  json failed = nullptr;
  if (!results.complete && results.head.icom == 3 &&
      static_cast<int>(results.load_cases.size()) < results.cases_announced) {
    failed = static_cast<int>(results.load_cases.size()) + 1;
  }
  return json{{"complete", results.complete},
              {"cases_announced", results.cases_announced},
              {"failed_load_case", failed},
              {"closing", results.ending.closing},
              {"error_title", results.ending.error_title},
              {"explanation", results.ending.explanation},
              {"warnings",
               {{"number", std::move(numbers)},
                {"count", std::move(counts)},
                {"meaning", std::move(meanings)}}}};
}

// The LRFD performance check, one row per combination and section, and the overall verdict
// (null without LRFD checks).
json Lrfd_Json(const RunResults& results) {
  // Parallel columns, one entry per `LrfdCheck`. Names come from Combination_Name, so they are
  // empty where the report gave none.
  json combination = json::array();
  json name = json::array();
  json section = json::array();
  json phi = json::array();
  json capacity = json::array();
  json moment = json::array();
  json ratio = json::array();
  json verdict = json::array();
  json shear = json::array();
  for (const LrfdCheck& c : results.lrfd_checks) {
    combination.push_back(c.combination);
    name.push_back(Combination_Name(results, c.combination));
    section.push_back(c.section);
    phi.push_back(Number(c.resistance_factor));
    capacity.push_back(Optional_Number(c.capacity));
    moment.push_back(Number(c.max_moment));
    ratio.push_back(Optional_Number(c.ratio));
    verdict.push_back(Verdict_Name(c.verdict));
    shear.push_back(Number(c.max_shear));
  }
  // With no checks the verdict is null rather than "pass", so an unchecked run is not reported as
  // passing.
  const bool checked = !results.lrfd_checks.empty();
  return json{{"verdict", checked ? json(Lrfd_Design_Fails(results) ? "fail" : "pass") : json()},
              {"verdict_text", Lrfd_Verdict_In_Words(results)},
              {"checks",
               {{"combination", std::move(combination)},
                {"name", std::move(name)},
                {"section", std::move(section)},
                {"resistance_factor", std::move(phi)},
                {"factored_capacity", std::move(capacity)},
                {"max_moment", std::move(moment)},
                {"ratio", std::move(ratio)},
                {"verdict", std::move(verdict)},
                {"max_shear", std::move(shear)}}}};
}

// A load case without a summary is written as null. Read_Load_Cases accepts that null and leaves
// the summary empty.
json Summary_Json(const std::optional<CaseSummary>& summary) {
  if (!summary) return nullptr;
  return json{{"head_shear", Number(summary->head_shear)},
              {"head_deflection", Number(summary->head_deflection)},
              {"max_moment", Number(summary->max_moment)},
              {"max_shear", Number(summary->max_shear)},
              {"head_rotation", Number(summary->head_rotation)}};
}

// --- Reading back -------------------------------------------------------------------------

// Reading stops at the first key that is missing or of the wrong type; `error` names it.
class JsonReader {
 public:
  // The reader has failed exactly when a message is stored. An empty error means every read so far
  // succeeded.
  bool Failed() const { return !error_.empty(); }
  const std::string& Error() const { return error_; }

  // Only the first message is kept, and later failures leave it unchanged. The call always returns
  // false, so a caller can write `return in.Fail(...)`.
  bool Fail(const std::string& path, const std::string& what) {
    if (error_.empty()) error_ = "JSON " + path + ": " + what;
    return false;
  }

  // `path` is the dotted path of `object`, and empty means the root. A missing root key "run"
  // gives "JSON .run: missing", the same form as the format errors in Results_From_Json.
  const json* Member(const json& object, const std::string& path, const char* key) {
    if (!object.is_object()) {
      Fail(path.empty() ? "document" : path, "not an object");
      return nullptr;
    }
    const auto found = object.find(key);
    if (found == object.end()) {
      Fail(path + "." + key, "missing");
      return nullptr;
    }
    return &*found;
  }

  // Accepts any JSON number, integer or not, or one of the three non-finite names. Other strings,
  // null, booleans and containers fail with "not a number".
  bool Number(const json& value, const std::string& path, double& x) {
    if (value.is_number()) {
      x = value.get<double>();
      return true;
    }
    if (value.is_string()) {
      const std::string& name = value.get_ref<const std::string&>();
      if (name == kNaN) {
        x = std::numeric_limits<double>::quiet_NaN();
        return true;
      }
      if (name == kInfinity || name == kMinusInfinity) {
        x = name == kInfinity ? std::numeric_limits<double>::infinity()
                              : -std::numeric_limits<double>::infinity();
        return true;
      }
    }
    return Fail(path, "not a number");
  }

  bool Number(const json& object, const std::string& path, const char* key, double& x) {
    const json* value = Member(object, path, key);
    return value != nullptr && Number(*value, path + "." + key, x);
  }

  // Requires a JSON integer: 3.0 stored as a floating-point number fails here even though its
  // value is whole.
  bool Integer(const json& object, const std::string& path, const char* key, int& n) {
    const json* value = Member(object, path, key);
    if (value == nullptr) return false;
    if (!value->is_number_integer()) return Fail(path + "." + key, "not an integer");
    n = value->get<int>();
    return true;
  }

  bool Boolean(const json& object, const std::string& path, const char* key, bool& b) {
    const json* value = Member(object, path, key);
    if (value == nullptr) return false;
    if (!value->is_boolean()) return Fail(path + "." + key, "not true or false");
    b = value->get<bool>();
    return true;
  }

  bool Text(const json& object, const std::string& path, const char* key, std::string& text) {
    const json* value = Member(object, path, key);
    if (value == nullptr) return false;
    if (!value->is_string()) return Fail(path + "." + key, "not a string");
    text = value->get<std::string>();
    return true;
  }

  const json* Array(const json& object, const std::string& path, const char* key) {
    const json* value = Member(object, path, key);
    if (value == nullptr) return nullptr;
    if (!value->is_array()) {
      Fail(path + "." + key, "not an array");
      return nullptr;
    }
    return value;
  }

  // Column `key` of the table at `path` into member `field` of `rows`; the first column read
  // sizes the rows, the others must have as many entries.
  template <typename Row, typename Field>
  bool Column(const json& table, const std::string& path, const char* key, std::vector<Row>& rows,
              Field Row::*field, bool first) {
    const json* column = Array(table, path, key);
    if (column == nullptr) return false;
    const std::string where = path + "." + key;
    if (first) {
      // The first column replaces whatever `rows` held with default rows of its length. Every
      // table must therefore pass true for exactly one column, and it must come first, except
      // where `rows` was sized beforehand, as in Read_Lrfd.
      rows.assign(column->size(), Row{});
    } else if (column->size() != rows.size()) {
      return Fail(where, "has " + std::to_string(column->size()) + " entries, the table " +
                             std::to_string(rows.size()));
    }
    for (std::size_t i = 0; i < column->size(); ++i) {
      const json& entry = (*column)[i];
      const std::string at = where + "[" + std::to_string(i) + "]";
      if constexpr (std::is_same_v<Field, std::optional<double>>) {
        // In an optional column, null means no value. In a plain double column, null fails below
        // as "not a number".
        if (entry.is_null()) {
          (rows[i].*field).reset();
          continue;
        }
        double x = 0.0;
        if (!Number(entry, at, x)) return false;
        rows[i].*field = x;
      } else {
        // A failure can leave a row half filled. Results_From_Json then discards the whole
        // `RunResults`, so a partial row never reaches the caller.
        if (!Number(entry, at, rows[i].*field)) return false;
      }
    }
    return true;
  }

  // A column of plain numbers (no table of rows to fill).
  bool Plain_Column(const json& table, const std::string& path, const char* key,
                    std::vector<double>& values) {
    // Used for integer fields such as warning numbers and combination numbers, which Column cannot
    // fill. Callers cast the values to int, which truncates: 2.7 becomes 2.
    const json* column = Array(table, path, key);
    if (column == nullptr) return false;
    values.assign(column->size(), 0.0);
    for (std::size_t i = 0; i < column->size(); ++i) {
      if (!Number((*column)[i], path + "." + key + "[" + std::to_string(i) + "]", values[i])) {
        return false;
      }
    }
    return true;
  }

 private:
  std::string error_;
};

// The head fields are read in a fixed order, and || stops at the first failure, so the error names
// the first bad key. "analysis" is derived from icom when writing and is not read back.
bool Read_Head(JsonReader& in, const json& document, RunResults& results) {
  const json* run = in.Member(document, "", "run");
  if (run == nullptr) return false;
  RunHead& head = results.head;
  int iunits = 0;
  RunIdentity& identity = results.identity;
  if (!in.Text(*run, "run", "title", identity.title) ||
      !in.Text(*run, "run", "input_file", identity.input_file) ||
      !in.Text(*run, "run", "date", identity.date) ||
      !in.Text(*run, "run", "engine_version", identity.engine_version) ||
      !in.Integer(*run, "run", "icom", head.icom) || !in.Integer(*run, "run", "iunits", iunits) ||
      !in.Integer(*run, "run", "kyl", head.kyl) ||
      !in.Boolean(*run, "run", "stiffness_matrix", head.stiffness_matrix) ||
      !in.Integer(*run, "run", "num_sections", head.num_sections) ||
      !in.Boolean(*run, "run", "lrfd", results.lrfd)) {
    return false;
  }
  // Checked only after the read succeeds, so a non-integer iunits reports "not an integer" first.
  // The values 1 to 3 are cast back to `UnitSystem`, the inverse of the int cast used when
  // writing.
  if (iunits < 1 || iunits > 3) return in.Fail("run.iunits", "not 1, 2 or 3");
  head.units = static_cast<UnitSystem>(iunits);
  return true;
}

// Each section needs an integer number, a known kind and an array of thrust curves. Each curve
// needs two numbers and a points object whose moment column sizes the points; the ei and curvature
// columns must match its length.
bool Read_Sections(JsonReader& in, const json& document, RunResults& results) {
  const json* sections = in.Array(document, "", "sections");
  if (sections == nullptr) return false;
  for (std::size_t s = 0; s < sections->size(); ++s) {
    const std::string path = "sections[" + std::to_string(s) + "]";
    const json& item = (*sections)[s];
    SectionCurves section;
    std::string kind;
    if (!in.Integer(item, path, "section", section.section) || !in.Text(item, path, "kind", kind)) {
      return false;
    }
    if (kind == Kind_Name(StiffnessKind::kElastic)) {
      section.kind = StiffnessKind::kElastic;
    } else if (kind == Kind_Name(StiffnessKind::kElasticPlastic)) {
      section.kind = StiffnessKind::kElasticPlastic;
    } else if (kind == Kind_Name(StiffnessKind::kMomentCurvature)) {
      section.kind = StiffnessKind::kMomentCurvature;
    } else {
      return in.Fail(path + ".kind", "not a kind of bending-stiffness table");
    }
    const json* thrusts = in.Array(item, path, "thrusts");
    if (thrusts == nullptr) return false;
    for (std::size_t t = 0; t < thrusts->size(); ++t) {
      const std::string at = path + ".thrusts[" + std::to_string(t) + "]";
      const json& entry = (*thrusts)[t];
      ThrustCurve curve;
      if (!in.Number(entry, at, "axial_thrust", curve.axial_thrust) ||
          !in.Number(entry, at, "nominal_moment", curve.nominal_moment)) {
        return false;
      }
      const json* points = in.Member(entry, at, "points");
      if (points == nullptr) return false;
      const std::string p = at + ".points";
      if (!in.Column(*points, p, "moment", curve.points, &CurvePoint::moment, true) ||
          !in.Column(*points, p, "ei", curve.points, &CurvePoint::ei, false) ||
          !in.Column(*points, p, "curvature", curve.points, &CurvePoint::curvature, false)) {
        return false;
      }
      section.thrusts.push_back(std::move(curve));
    }
    results.sections.push_back(std::move(section));
  }
  return true;
}

// Each p-y curve needs a depth, a criterion string and a points object. The y column sizes the
// points, and p must have the same length.
bool Read_Py_Curves(JsonReader& in, const json& document, RunResults& results) {
  const json* curves = in.Array(document, "", "py_curves");
  if (curves == nullptr) return false;
  for (std::size_t k = 0; k < curves->size(); ++k) {
    const std::string path = "py_curves[" + std::to_string(k) + "]";
    const json& item = (*curves)[k];
    PyCurve curve;
    if (!in.Number(item, path, "depth", curve.depth) ||
        !in.Text(item, path, "criterion", curve.criterion)) {
      return false;
    }
    const json* points = in.Member(item, path, "points");
    if (points == nullptr) return false;
    const std::string p = path + ".points";
    if (!in.Column(*points, p, "y", curve.points, &PyPoint::y, true) ||
        !in.Column(*points, p, "p", curve.points, &PyPoint::p, false)) {
      return false;
    }
    results.py_curves.push_back(std::move(curve));
  }
  return true;
}

// The depth column sizes the rows, and each later column must match it. && stops at the first
// failing column.
bool Read_Nodes(JsonReader& in, const json& nodes, const std::string& p,
                std::vector<NodeRow>& rows) {
  return in.Column(nodes, p, "depth", rows, &NodeRow::depth, true) &&
         in.Column(nodes, p, "deflection", rows, &NodeRow::deflection, false) &&
         in.Column(nodes, p, "slope", rows, &NodeRow::slope, false) &&
         in.Column(nodes, p, "moment", rows, &NodeRow::moment, false) &&
         in.Column(nodes, p, "shear", rows, &NodeRow::shear, false) &&
         in.Column(nodes, p, "soil_reaction", rows, &NodeRow::soil_reaction, false) &&
         in.Column(nodes, p, "soil_spring", rows, &NodeRow::soil_spring, false) &&
         in.Column(nodes, p, "ei", rows, &NodeRow::ei, false) &&
         in.Column(nodes, p, "distributed_load", rows, &NodeRow::distributed_load, false);
}

// Each load case needs every key present: number, name, nodes, summary, length_study. Only the
// summary may be null. The pile_length column sizes the length-study points.
bool Read_Load_Cases(JsonReader& in, const json& document, RunResults& results) {
  const json* cases = in.Array(document, "", "load_cases");
  if (cases == nullptr) return false;
  for (std::size_t c = 0; c < cases->size(); ++c) {
    const std::string path = "load_cases[" + std::to_string(c) + "]";
    const json& item = (*cases)[c];
    LoadCaseResults load_case;
    if (!in.Integer(item, path, "number", load_case.number) ||
        !in.Text(item, path, "name", load_case.name)) {
      return false;
    }
    const json* nodes = in.Member(item, path, "nodes");
    if (nodes == nullptr || !Read_Nodes(in, *nodes, path + ".nodes", load_case.nodes)) {
      return false;
    }
    const json* summary = in.Member(item, path, "summary");
    if (summary == nullptr) return false;
    if (!summary->is_null()) {
      CaseSummary s;
      const std::string p = path + ".summary";
      if (!in.Number(*summary, p, "head_shear", s.head_shear) ||
          !in.Number(*summary, p, "head_deflection", s.head_deflection) ||
          !in.Number(*summary, p, "max_moment", s.max_moment) ||
          !in.Number(*summary, p, "max_shear", s.max_shear) ||
          !in.Number(*summary, p, "head_rotation", s.head_rotation)) {
        return false;
      }
      load_case.summary = s;
    }
    const json* study = in.Member(item, path, "length_study");
    if (study == nullptr) return false;
    const std::string p = path + ".length_study";
    std::vector<LengthStudyPoint>& points = load_case.length_study;
    if (!in.Column(*study, p, "pile_length", points, &LengthStudyPoint::pile_length, true) ||
        !in.Column(*study, p, "head_deflection", points, &LengthStudyPoint::head_deflection,
                   false) ||
        !in.Column(*study, p, "max_moment", points, &LengthStudyPoint::max_moment, false) ||
        !in.Column(*study, p, "max_shear", points, &LengthStudyPoint::max_shear, false)) {
      return false;
    }
    results.load_cases.push_back(std::move(load_case));
  }
  return true;
}

// complete, cases_announced and the three ending texts are required. failed_load_case and the
// warning meanings are written but not read.
bool Read_Outcome(JsonReader& in, const json& document, RunResults& results) {
  const json* outcome = in.Member(document, "", "outcome");
  if (outcome == nullptr) return false;
  const std::string p = "outcome";
  if (!in.Boolean(*outcome, p, "complete", results.complete) ||
      !in.Integer(*outcome, p, "cases_announced", results.cases_announced) ||
      !in.Text(*outcome, p, "closing", results.ending.closing) ||
      !in.Text(*outcome, p, "error_title", results.ending.error_title) ||
      !in.Text(*outcome, p, "explanation", results.ending.explanation)) {
    return false;
  }
  const json* warnings = in.Member(*outcome, p, "warnings");
  if (warnings == nullptr) return false;
  std::vector<double> numbers;
  std::vector<double> counts;
  if (!in.Plain_Column(*warnings, p + ".warnings", "number", numbers) ||
      !in.Plain_Column(*warnings, p + ".warnings", "count", counts)) {
    return false;
  }
  // Both columns are read before their lengths are compared: 3 numbers with 2 counts fails here.
  if (numbers.size() != counts.size()) return in.Fail(p + ".warnings", "columns differ in length");
  for (std::size_t k = 0; k < numbers.size(); ++k) {
    results.warnings.push_back({static_cast<int>(numbers[k]), static_cast<int>(counts[k])});
  }
  return true;
}

// Only the checks table is read. The overall verdict, the verdict text and the combination names
// are derived when writing and are not read back. Integer columns go through Plain_Column, and the
// verdict strings are matched by hand.
bool Read_Lrfd(JsonReader& in, const json& document, RunResults& results) {
  const json* lrfd = in.Member(document, "", "lrfd");
  if (lrfd == nullptr) return false;
  const json* checks = in.Member(*lrfd, "lrfd", "checks");
  if (checks == nullptr) return false;
  const std::string p = "lrfd.checks";
  std::vector<LrfdCheck>& rows = results.lrfd_checks;
  std::vector<double> combination;
  std::vector<double> section;
  if (!in.Plain_Column(*checks, p, "combination", combination) ||
      !in.Plain_Column(*checks, p, "section", section)) {
    return false;
  }
  // The combination column sizes the rows, so every Column call below passes false and must match
  // that length.
  rows.assign(combination.size(), LrfdCheck{});
  if (section.size() != rows.size()) return in.Fail(p + ".section", "column length differs");
  if (!in.Column(*checks, p, "resistance_factor", rows, &LrfdCheck::resistance_factor, false) ||
      !in.Column(*checks, p, "factored_capacity", rows, &LrfdCheck::capacity, false) ||
      !in.Column(*checks, p, "max_moment", rows, &LrfdCheck::max_moment, false) ||
      !in.Column(*checks, p, "ratio", rows, &LrfdCheck::ratio, false) ||
      !in.Column(*checks, p, "max_shear", rows, &LrfdCheck::max_shear, false)) {
    return false;
  }
  const json* verdict = in.Array(*checks, p, "verdict");
  if (verdict == nullptr) return false;
  if (verdict->size() != rows.size()) return in.Fail(p + ".verdict", "column length differs");
  // A verdict entry that is not one of the three strings, including a non-string, matches no
  // branch and fails the read.
  for (std::size_t k = 0; k < rows.size(); ++k) {
    rows[k].combination = static_cast<int>(combination[k]);
    rows[k].section = static_cast<int>(section[k]);
    const json& v = (*verdict)[k];
    if (v == Verdict_Name(LrfdVerdict::kPass)) {
      rows[k].verdict = LrfdVerdict::kPass;
    } else if (v == Verdict_Name(LrfdVerdict::kFail)) {
      rows[k].verdict = LrfdVerdict::kFail;
    } else if (v == Verdict_Name(LrfdVerdict::kNotApplicable)) {
      rows[k].verdict = LrfdVerdict::kNotApplicable;
    } else {
      return in.Fail(p + ".verdict[" + std::to_string(k) + "]", "not pass, fail or n/a");
    }
  }
  return true;
}

// The shear column sizes the rows, and the other seven columns must match its length.
bool Read_Stiffness_Matrix(JsonReader& in, const json& document, RunResults& results) {
  const json* table = in.Member(document, "", "stiffness_matrix");
  if (table == nullptr) return false;
  const std::string p = "stiffness_matrix";
  std::vector<StiffnessRow>& rows = results.stiffness_matrix;
  return in.Column(*table, p, "shear", rows, &StiffnessRow::shear, true) &&
         in.Column(*table, p, "moment", rows, &StiffnessRow::moment, false) &&
         in.Column(*table, p, "k22", rows, &StiffnessRow::k22, false) &&
         in.Column(*table, p, "k23", rows, &StiffnessRow::k23, false) &&
         in.Column(*table, p, "k32", rows, &StiffnessRow::k32, false) &&
         in.Column(*table, p, "k33", rows, &StiffnessRow::k33, false) &&
         in.Column(*table, p, "head_deflection", rows, &StiffnessRow::head_deflection, false) &&
         in.Column(*table, p, "head_rotation", rows, &StiffnessRow::head_rotation, false);
}

}  // namespace

// Each table is built as parallel columns using the same keys the Read_ functions expect, so
// changing a key on one side breaks reading on the other. On an exception the result is JSON null,
// which Write_Results_Json would write as "null".
json Results_To_Json(const RunResults& results) {
  try {
    const RunHead& head = results.head;
    json sections = json::array();
    for (const SectionCurves& s : results.sections) {
      json thrusts = json::array();
      for (const ThrustCurve& t : s.thrusts) {
        thrusts.push_back({{"axial_thrust", Number(t.axial_thrust)},
                           {"nominal_moment", Number(t.nominal_moment)},
                           {"points",
                            {{"moment", Column(t.points, &CurvePoint::moment)},
                             {"ei", Column(t.points, &CurvePoint::ei)},
                             {"curvature", Column(t.points, &CurvePoint::curvature)}}}});
      }
      sections.push_back(
          {{"section", s.section}, {"kind", Kind_Name(s.kind)}, {"thrusts", std::move(thrusts)}});
    }
    json py_curves = json::array();
    for (const PyCurve& c : results.py_curves) {
      py_curves.push_back(
          {{"depth", Number(c.depth)},
           {"criterion", c.criterion},
           {"points",
            {{"y", Column(c.points, &PyPoint::y)}, {"p", Column(c.points, &PyPoint::p)}}}});
    }
    json load_cases = json::array();
    for (const LoadCaseResults& c : results.load_cases) {
      const std::vector<NodeRow>& n = c.nodes;
      const std::vector<LengthStudyPoint>& s = c.length_study;
      load_cases.push_back({{"number", c.number},
                            {"name", c.name},
                            {"nodes",
                             {{"depth", Column(n, &NodeRow::depth)},
                              {"deflection", Column(n, &NodeRow::deflection)},
                              {"slope", Column(n, &NodeRow::slope)},
                              {"moment", Column(n, &NodeRow::moment)},
                              {"shear", Column(n, &NodeRow::shear)},
                              {"soil_reaction", Column(n, &NodeRow::soil_reaction)},
                              {"soil_spring", Column(n, &NodeRow::soil_spring)},
                              {"ei", Column(n, &NodeRow::ei)},
                              {"distributed_load", Column(n, &NodeRow::distributed_load)}}},
                            {"summary", Summary_Json(c.summary)},
                            {"length_study",
                             {{"pile_length", Column(s, &LengthStudyPoint::pile_length)},
                              {"head_deflection", Column(s, &LengthStudyPoint::head_deflection)},
                              {"max_moment", Column(s, &LengthStudyPoint::max_moment)},
                              {"max_shear", Column(s, &LengthStudyPoint::max_shear)}}}});
    }
    const std::vector<StiffnessRow>& k = results.stiffness_matrix;
    // ordered_json keeps this insertion order in the output. "analysis" is derived: icom 2 gives
    // "stiffness only", and any other value gives "full analysis".
    return json{
        {"format", kResultsFormatName},
        {"format_version", kResultsFormatVersion},
        {"units", Unit_Table(head.units)},
        {"run",
         {{"title", results.identity.title},
          {"input_file", results.identity.input_file},
          {"date", results.identity.date},
          {"engine_version", results.identity.engine_version},
          {"icom", head.icom},
          {"analysis", head.icom == 2 ? "stiffness only" : "full analysis"},
          {"iunits", static_cast<int>(head.units)},
          {"kyl", head.kyl},
          {"stiffness_matrix", head.stiffness_matrix},
          {"num_sections", head.num_sections},
          {"lrfd", results.lrfd}}},
        {"outcome", Outcome_Json(results)},
        {"lrfd", Lrfd_Json(results)},
        {"sections", std::move(sections)},
        {"py_curves", std::move(py_curves)},
        {"load_cases", std::move(load_cases)},
        {"stiffness_matrix",
         {{"shear", Column(k, &StiffnessRow::shear)},
          {"moment", Column(k, &StiffnessRow::moment)},
          {"k22", Column(k, &StiffnessRow::k22)},
          {"k23", Column(k, &StiffnessRow::k23)},
          {"k32", Column(k, &StiffnessRow::k32)},
          {"k33", Column(k, &StiffnessRow::k33)},
          {"head_deflection", Column(k, &StiffnessRow::head_deflection)},
          {"head_rotation", Column(k, &StiffnessRow::head_rotation)}}},
    };
  } catch (const std::exception&) {
    return json();  // out of memory only
  }
}

// The format name and version are checked before any table, so a different document fails with a
// clear message. The sections are then read in order: head, outcome, lrfd, sections, py_curves,
// load_cases, stiffness_matrix. ok is set only after all of them succeed.
ReadResult Results_From_Json(const json& document) {
  ReadResult result;
  try {
    JsonReader in;
    std::string format;
    int version = 0;
    if (!in.Text(document, "", "format", format) ||
        !in.Integer(document, "", "format_version", version)) {
      result.error = in.Error();
      return result;
    }
    if (format != kResultsFormatName) {
      result.error = "JSON .format: \"" + format + "\" is not " + std::string(kResultsFormatName);
      return result;
    }
    if (version != kResultsFormatVersion) {
      result.error = "JSON .format_version: " + std::to_string(version) + " is not " +
                     std::to_string(kResultsFormatVersion);
      return result;
    }
    RunResults& r = result.results;
    if (!Read_Head(in, document, r) || !Read_Outcome(in, document, r) ||
        !Read_Lrfd(in, document, r) || !Read_Sections(in, document, r) ||
        !Read_Py_Curves(in, document, r) || !Read_Load_Cases(in, document, r) ||
        !Read_Stiffness_Matrix(in, document, r)) {
      result.error = in.Error();
      // Clears whatever the earlier Read_ functions filled, so a caller never sees partial results
      // next to an error.
      result.results = RunResults{};
      return result;
    }
    result.ok = true;
  } catch (const std::exception& e) {
    result = ReadResult{};
    result.error = std::string("JSON: ") + e.what();
  }
  return result;
}

// The text is serialized before the file is opened with trunc, so a failed dump leaves any
// existing file unchanged. Returns true only if the open, the write and the close all succeed;
// otherwise `error` names the path.
bool Write_Results_Json(const RunResults& results, const std::string& json_path,
                        std::string& error) {
  try {
    // Texts from the file (the criterion names) that are not valid UTF-8 are replaced, not
    // refused.
    const std::string text =
        Results_To_Json(results).dump(kJsonIndent, ' ', false, json::error_handler_t::replace);
    std::ofstream out(json_path, std::ios::binary | std::ios::trunc);
    if (!out) {
      error = json_path + ": cannot be created";
      return false;
    }
    out << text << '\n';
    // Closing flushes the stream, and the check after it catches write errors that appear only
    // during that flush.
    out.close();
    if (!out) {
      error = json_path + ": cannot be written";
      return false;
    }
    return true;
  } catch (const std::exception& e) {
    error = json_path + ": " + e.what();
    return false;
  }
}

}  // namespace tavik::results
