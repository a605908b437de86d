// tavik._core: the engine and the results reader for Python. Each call runs one analysis (or a
// list of them on worker threads) with the interpreter lock released, so Python threads run
// analyses in parallel; the results come back as dicts of numpy arrays, which the pure-Python
// part of the package (python/tavik/) turns into tables.
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "batch/batch_run.h"
#include "results/plot_file_reader.h"
#include "results/report_verdicts.h"
#include "results/warning_meanings.h"
#include "tavik/model.h"
#include "tavik/tavik.h"

namespace py = pybind11;

namespace {

using tavik::batch::CaseSummaryRow;
using tavik::batch::InputResult;
namespace results = tavik::results;

// A numpy array of one member of each record; a missing optional value is NaN.
template <typename Record, typename Get>
py::array_t<double> Column(const std::vector<Record>& records, Get get) {
  // One element per record, written through a raw pointer in record order. The array's length is
  // records.size(), so the pointer never passes its end, and an empty vector gives an empty array.
  py::array_t<double> column(static_cast<py::ssize_t>(records.size()));
  double* out = column.mutable_data();
  for (const Record& r : records) *out++ = get(r);
  return column;
}

double Or_NaN(const std::optional<double>& value) {
  // Absent optional values become NaN, so every column keeps one entry per record and the columns
  // line up row by row.
  return value ? *value : std::numeric_limits<double>::quiet_NaN();
}

// Each node table has one row per node. Every array in the dict has the same length, so the Python
// side can build a table from it directly.
py::dict Nodes(const std::vector<results::NodeRow>& nodes) {
  using N = results::NodeRow;
  py::dict table;
  table["depth"] = Column(nodes, [](const N& n) { return n.depth; });
  table["deflection"] = Column(nodes, [](const N& n) { return n.deflection; });
  table["slope"] = Column(nodes, [](const N& n) { return Or_NaN(n.slope); });
  table["moment"] = Column(nodes, [](const N& n) { return n.moment; });
  table["shear"] = Column(nodes, [](const N& n) { return n.shear; });
  table["soil_reaction"] = Column(nodes, [](const N& n) { return n.soil_reaction; });
  table["soil_spring"] = Column(nodes, [](const N& n) { return Or_NaN(n.soil_spring); });
  table["distributed_load"] = Column(nodes, [](const N& n) { return Or_NaN(n.distributed_load); });
  table["ei"] = Column(nodes, [](const N& n) { return n.ei; });
  return table;
}

py::dict Summary_Table(const std::vector<CaseSummaryRow>& rows) {
  using R = CaseSummaryRow;
  py::dict table;
  // The load case numbers go into an int array here rather than through Column, which always makes
  // doubles.
  py::array_t<int> numbers(static_cast<py::ssize_t>(rows.size()));
  int* number = numbers.mutable_data();
  for (const R& r : rows) *number++ = r.load_case;
  table["load_case"] = numbers;
  table["head_deflection"] = Column(rows, [](const R& r) { return r.head_deflection; });
  table["head_rotation"] = Column(rows, [](const R& r) { return r.head_rotation; });
  table["max_moment"] = Column(rows, [](const R& r) { return r.max_moment; });
  table["max_moment_depth"] = Column(rows, [](const R& r) { return r.max_moment_depth; });
  table["max_shear"] = Column(rows, [](const R& r) { return r.max_shear; });
  table["max_shear_depth"] = Column(rows, [](const R& r) { return r.max_shear_depth; });
  // Combination names and verdicts are strings, so they go into Python lists of the same length as
  // the numeric columns.
  py::list names;
  py::list verdicts;
  for (const R& r : rows) {
    names.append(r.name);
    verdicts.append(r.lrfd_verdict);
  }
  table["combination"] = names;
  table["lrfd_ratio"] = Column(rows, [](const R& r) { return r.lrfd_ratio; });
  table["lrfd_verdict"] = verdicts;
  return table;
}

const char* Kind_Name(results::StiffnessKind kind) {
  switch (kind) {
    case results::StiffnessKind::kMomentCurvature:
      return "moment_curvature";
    case results::StiffnessKind::kElastic:
      return "elastic";
    case results::StiffnessKind::kElasticPlastic:
      return "elastic_plastic";
  }
  // Reached only for a value outside the three enumerators, since every case of the switch
  // returns.
  return "";
}

// Turns the results model into nested dicts and lists. Every numeric series is a numpy array built
// by Column, and scalars and strings are stored as they are.
py::dict Results_Dict(const results::RunResults& run) {
  py::dict out;
  out["units"] = tavik::batch::Units_Name(run.head.units);
  out["icom"] = run.head.icom;
  out["kyl"] = run.head.kyl;
  out["stiffness_matrix_computed"] = run.head.stiffness_matrix;
  out["num_sections"] = run.head.num_sections;
  out["lrfd"] = run.lrfd;
  out["complete"] = run.complete;
  out["cases_announced"] = run.cases_announced;

  // The LRFD performance check: one row per combination and section.
  using C = results::LrfdCheck;
  const std::vector<C>& checks = run.lrfd_checks;
  py::dict lrfd;
  py::list combination, name, section, verdict;
  for (const C& c : checks) {
    combination.append(c.combination);
    section.append(c.section);
    name.append(results::Combination_Name(run, c.combination));
    // Any verdict other than pass or fail, such as a check with no factored capacity, is reported
    // as "n/a".
    verdict.append(c.verdict == results::LrfdVerdict::kPass   ? "pass"
                   : c.verdict == results::LrfdVerdict::kFail ? "fail"
                                                              : "n/a");
  }
  lrfd["combination"] = combination;
  lrfd["name"] = name;
  lrfd["section"] = section;
  lrfd["resistance_factor"] = Column(checks, [](const C& c) { return c.resistance_factor; });
  lrfd["factored_capacity"] = Column(checks, [](const C& c) { return Or_NaN(c.capacity); });
  lrfd["max_moment"] = Column(checks, [](const C& c) { return c.max_moment; });
  lrfd["ratio"] = Column(checks, [](const C& c) { return Or_NaN(c.ratio); });
  lrfd["verdict"] = verdict;
  out["lrfd_checks"] = lrfd;
  // None when the run had no LRFD checks at all. Otherwise "fail" when Lrfd_Design_Fails says any
  // combination failed, else "pass".
  out["lrfd_verdict"] =
      checks.empty() ? py::object(py::none())
                     : py::object(py::str(results::Lrfd_Design_Fails(run) ? "fail" : "pass"));
  out["lrfd_verdict_text"] = results::Lrfd_Verdict_In_Words(run);

  py::list sections;
  for (const results::SectionCurves& s : run.sections) {
    py::list thrusts;
    for (const results::ThrustCurve& t : s.thrusts) {
      using P = results::CurvePoint;
      py::dict thrust;
      thrust["axial_thrust"] = t.axial_thrust;
      thrust["nominal_moment"] = t.nominal_moment;
      thrust["moment"] = Column(t.points, [](const P& p) { return p.moment; });
      thrust["ei"] = Column(t.points, [](const P& p) { return p.ei; });
      thrust["curvature"] = Column(t.points, [](const P& p) { return p.curvature; });
      thrusts.append(thrust);
    }
    py::dict section;
    section["section"] = s.section;
    section["kind"] = Kind_Name(s.kind);
    section["thrusts"] = thrusts;
    sections.append(section);
  }
  out["sections"] = sections;

  py::list curves;
  for (const results::PyCurve& c : run.py_curves) {
    using P = results::PyPoint;
    py::dict curve;
    curve["depth"] = c.depth;
    curve["criterion"] = c.criterion;
    curve["y"] = Column(c.points, [](const P& p) { return p.y; });
    curve["p"] = Column(c.points, [](const P& p) { return p.p; });
    curves.append(curve);
  }
  out["py_curves"] = curves;

  py::list cases;
  for (const results::LoadCaseResults& lc : run.load_cases) {
    py::dict one;
    one["number"] = lc.number;
    one["name"] = lc.name;
    one["nodes"] = Nodes(lc.nodes);
    if (lc.summary) {
      py::dict summary;
      summary["head_shear"] = lc.summary->head_shear;
      summary["head_deflection"] = lc.summary->head_deflection;
      summary["max_moment"] = lc.summary->max_moment;
      summary["max_shear"] = lc.summary->max_shear;
      summary["head_rotation"] = lc.summary->head_rotation;
      one["summary"] = summary;
    } else {
      // A load case without a pile-head summary gets None, so the key is always present.
      one["summary"] = py::none();
    }
    using L = results::LengthStudyPoint;
    py::dict study;
    study["pile_length"] = Column(lc.length_study, [](const L& p) { return p.pile_length; });
    study["head_deflection"] =
        Column(lc.length_study, [](const L& p) { return p.head_deflection; });
    study["max_moment"] = Column(lc.length_study, [](const L& p) { return p.max_moment; });
    study["max_shear"] = Column(lc.length_study, [](const L& p) { return p.max_shear; });
    one["length_study"] = study;
    cases.append(one);
  }
  out["load_cases"] = cases;

  using S = results::StiffnessRow;
  const std::vector<S>& rows = run.stiffness_matrix;
  py::dict matrix;
  matrix["shear"] = Column(rows, [](const S& r) { return r.shear; });
  matrix["moment"] = Column(rows, [](const S& r) { return r.moment; });
  matrix["k22"] = Column(rows, [](const S& r) { return r.k22; });
  matrix["k23"] = Column(rows, [](const S& r) { return r.k23; });
  matrix["k32"] = Column(rows, [](const S& r) { return r.k32; });
  matrix["k33"] = Column(rows, [](const S& r) { return r.k33; });
  matrix["head_deflection"] = Column(rows, [](const S& r) { return r.head_deflection; });
  matrix["head_rotation"] = Column(rows, [](const S& r) { return r.head_rotation; });
  out["stiffness_matrix"] = matrix;

  // The summary table is derived from the whole model by the same summariser the batch path uses,
  // so both return the same columns.
  out["summary"] = Summary_Table(tavik::batch::Summarise_Load_Cases(run));
  return out;
}

py::dict Outcome_Dict(const tavik::RunOutcome& outcome, tavik::batch::RunEnd end) {
  py::dict out;
  out["status"] = outcome.status;
  out["end"] = tavik::batch::RunEnd_Name(end);
  out["error_number"] = outcome.error_number;
  out["message_code"] = outcome.message_code;
  out["error_meaning"] = outcome.error_meaning;
  py::dict warnings;
  py::dict meanings;
  for (const tavik::WarningCount& w : outcome.warnings) {
    // Keys are Python ints, so a warning shows as {3041: 2} and not under a string key. Both dicts
    // share the same keys.
    warnings[py::int_(w.number)] = w.count;
    meanings[py::int_(w.number)] = results::Warning_Meaning(w.number);
  }
  out["warnings"] = warnings;
  out["warning_meanings"] = meanings;
  return out;
}

tavik::RunPaths Paths(const std::string& input, const std::string& report, const std::string& plot,
                      const std::string& messages) {
  return tavik::RunPaths{input, report, plot, messages};
}

// One analysis with its whole results model (the report's node columns, LRFD checks and
// warnings included). A run that ended on an error returns its outcome, the explanation of
// the error and the load cases analysed before it (results marked incomplete), or no results
// when it left none.
py::dict Run(const std::string& input, const std::string& report, const std::string& plot,
             const std::string& messages, bool accelerate) {
  const tavik::RunPaths paths = Paths(input, report, plot, messages);
  tavik::RunOutcome outcome;
  tavik::batch::RunEnd end;
  results::ReadResult read;
  {
    // The analysis and the file reads work only on C++ objects while the lock is released. Python
    // objects are built only after the block ends and the lock is taken back.
    py::gil_scoped_release unlocked;
    tavik::batch::Remove_Old_Outputs(paths);
    tavik::RunOptions options;
    options.accelerate = accelerate;
    outcome = tavik::Run_Analysis(paths, options);
    end = tavik::batch::Run_End_Of(outcome);
    read = results::Read_Results(paths.plot, paths.report, paths.messages);
    // A run that ended without error but whose output cannot be read is marked kResultsUnreadable.
    // A run that ended on an error keeps the end Run_End_Of gave it.
    if (outcome.error_number == 0 && !read.ok) end = tavik::batch::RunEnd::kResultsUnreadable;
  }
  py::dict out = Outcome_Dict(outcome, end);
  // The explanation is read from the message file only for runs that ended on an error, and is
  // empty otherwise.
  out["explanation"] = outcome.error_number == 0
                           ? std::string()
                           : results::Read_Run_Ending(paths.messages).explanation;
  out["results_error"] = read.error;
  // results is None whenever the read failed, and results_error then holds the reason. A partial
  // read of an errored run still returns its results.
  out["results"] = read.ok ? py::object(Results_Dict(read.results)) : py::object(py::none());
  return out;
}

// The batch path: many analyses on `threads` worker threads, each reduced to its pile-head
// summary (plot file only). One dict per input, in order.
py::list Run_Summaries(const std::vector<std::vector<std::string>>& files, int threads,
                       bool accelerate) {
  std::vector<tavik::RunPaths> runs;
  runs.reserve(files.size());
  for (const std::vector<std::string>& f : files) {
    // Every entry is checked before any run starts. A malformed entry raises ValueError while the
    // lock is still held, and no analysis is run.
    if (f.size() != 4) throw py::value_error("each run needs input, report, plot and messages");
    runs.push_back(Paths(f[0], f[1], f[2], f[3]));
  }
  std::vector<InputResult> done;
  {
    py::gil_scoped_release unlocked;
    tavik::RunOptions options;
    options.accelerate = accelerate;
    done = tavik::batch::Run_Batch(runs, threads, nullptr, options);
  }
  py::list out;
  // One dict per input, in the order Run_Batch returned them, each holding the outcome fields plus
  // the pile-head summary table.
  for (const InputResult& r : done) {
    py::dict one = Outcome_Dict(r.outcome, r.end);
    one["results_error"] = r.results_error;
    one["explanation"] = r.explanation;
    one["units"] = tavik::batch::Units_Name(r.units);
    one["summary"] = Summary_Table(r.cases);
    out.append(one);
  }
  return out;
}

// The model functions (keyword text and JSON model, converted and checked): each problem as a
// dict of its fields; the work runs with the interpreter lock released.
py::dict Issue_Dict(const tavik::ModelIssue& issue) {
  py::dict out;
  out["warning"] = issue.warning;
  out["line"] = issue.line;
  out["path"] = issue.path;
  out["number"] = issue.error_number;
  out["code"] = issue.code;
  out["message"] = issue.message;
  return out;
}

py::list Issue_List(const std::vector<tavik::ModelIssue>& issues) {
  py::list out;
  for (const tavik::ModelIssue& issue : issues) out.append(Issue_Dict(issue));
  return out;
}

// (text, problems): the text is empty when there is an error among the problems.
template <typename Convert>
py::tuple Converted(const std::string& text, Convert convert) {
  // The conversion itself runs with the lock released. The returned text is empty when any issue
  // is an error, and the issues keep the order they were found.
  tavik::ModelText result;
  {
    py::gil_scoped_release unlocked;
    result = convert(text);
  }
  return py::make_tuple(result.text, Issue_List(result.issues));
}

// Like Converted, but the check returns only the list of issues. An empty list means the input
// would be analysed.
template <typename Check>
py::list Checked(const std::string& text, Check check) {
  std::vector<tavik::ModelIssue> issues;
  {
    py::gil_scoped_release unlocked;
    issues = check(text);
  }
  return Issue_List(issues);
}

}  // namespace

PYBIND11_MODULE(_core, m) {
  m.doc() = "The Tavik engine: one analysis per call, the interpreter lock released.";
  // The accelerate flag defaults to false, which keeps the literal iteration scheme of the input.
  m.def("run", &Run, py::arg("input"), py::arg("report"), py::arg("plot"), py::arg("messages"),
        py::arg("accelerate") = false,
        "Run one analysis on explicit file paths and read its results back.");
  // threads defaults to 1, so batch runs are sequential unless a caller asks for more workers.
  m.def("run_summaries", &Run_Summaries, py::arg("files"), py::arg("threads") = 1,
        py::arg("accelerate") = false,
        "Run many analyses ([input, report, plot, messages] each) on worker threads and "
        "return the outcome and pile-head summary of each.");
  m.def(
      "keyword_to_json",
      [](const std::string& text) { return Converted(text, tavik::Keyword_To_Json); },
      py::arg("text"), "Keyword input text -> (JSON model text, problems).");
  m.def(
      "json_to_keyword",
      [](const std::string& text) { return Converted(text, tavik::Json_To_Keyword); },
      py::arg("text"), "JSON model text -> (keyword input text, problems).");
  m.def(
      "check_keyword",
      [](const std::string& text) { return Checked(text, tavik::Check_Keyword_Input); },
      py::arg("text"), "Every problem of keyword input text (errors and warnings).");
  m.def(
      "check_json", [](const std::string& text) { return Checked(text, tavik::Check_Json_Model); },
      py::arg("text"), "Every problem of a JSON model text.");
  m.def("version", [] { return std::string(tavik::Version_Text()); });
  // Exposes the interface version constant that TGO requires, so Python code can compare against
  // it.
  m.attr("INTERFACE_VERSION") = tavik::kInterfaceVersion;
}
