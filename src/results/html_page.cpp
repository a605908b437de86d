/*
 * Builds a run's HTML page as one string. Html_Page converts units once through Result_Units, then
 * appends to a single `html` string in a fixed order: head with inline style, source line,
 * outcome, incomplete-run explanation, LRFD verdict and table, warnings, note, facts,
 * elastic-section notes, summary table and figures as base64 data URIs. Each helper takes that
 * string by reference and appends to it, and adds nothing when its data is absent. Names, titles
 * and messages go through Escaped before they enter the markup.
 */
#include "results/html_page.h"

#include <cmath>
#include <cstdio>

#include "results/base64.h"
#include "results/report_verdicts.h"
#include "results/result_units.h"
#include "results/warning_meanings.h"

namespace tavik::results {

namespace {

// Significant digits of the summary table: the plot records hold eight.
constexpr int kTableDigits = 6;

// Screen: a column of readable width, figures in a flowing grid (depth figures two abreast,
// the others at most as wide as their text stays legible). Print: A4 portrait, the same
// grid (two landscape figures to a page), no figure or table row split across pages.
constexpr const char* kStyle = R"(
:root { color-scheme: light; }
body { font-family: "DejaVu Sans", "Liberation Sans", Arial, sans-serif; color: #111;
  background: #fff; margin: 0 auto; padding: 1.5em; max-width: 1100px; line-height: 1.4; }
h1 { font-size: 1.5em; margin: 0 0 0.3em; }
h2 { font-size: 1.2em; margin: 1.4em 0 0.5em; border-bottom: 1px solid #bbb; }
.outcome { font-size: 1.1em; font-weight: bold; margin: 0.3em 0; }
.outcome.error, .verdict.fail, .incomplete { color: #b00020; }
.verdict { font-size: 1.25em; font-weight: bold; margin: 0.3em 0; padding: 0.3em 0.5em;
  border: 2px solid currentColor; }
.verdict.pass { color: #1b5e20; }
.explanation { margin: 0.2em 0 0.6em; }
ul.warnings { margin: 0.2em 0; }
td.fail { color: #b00020; font-weight: bold; }
td.text { text-align: left; }
.facts, .source, .notes { color: #333; margin: 0.2em 0; }
table { border-collapse: collapse; font-variant-numeric: tabular-nums; }
th, td { border: 1px solid #999; padding: 0.25em 0.6em; }
th { background: #eee; font-weight: 600; vertical-align: bottom; }
td { text-align: right; }
td:first-child { text-align: center; }
.figures { display: flex; flex-wrap: wrap; gap: 1em; }
figure { margin: 0; flex: 1 1 100%; max-width: 860px; break-inside: avoid; page-break-inside: avoid; }
figure.portrait { flex: 1 1 calc(50% - 0.5em); max-width: calc(50% - 0.5em); }
figure img { display: block; width: 100%; height: auto; border: 1px solid #ddd; }
figcaption { font-size: 0.9em; color: #333; margin-top: 0.3em; }
@page { size: A4 portrait; margin: 14mm; }
@media print {
  body { max-width: none; padding: 0; font-size: 10pt; }
  h2 { break-after: avoid; page-break-after: avoid; }
  tr { break-inside: avoid; page-break-inside: avoid; }
  figure.landscape { flex: 0 0 165mm; max-width: 165mm; }
  figure img { border: none; max-height: 240mm; object-fit: contain; }
  a { color: inherit; text-decoration: none; }
}
)";

// Replaces the four characters that could end a text node or a double-quoted attribute with
// entities; every attribute this page writes is double-quoted, and all other characters pass
// through unchanged.
std::string Escaped(const std::string& text) {
  std::string out;
  for (const char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// Unit names can hold characters such as '<' or '&', so they are escaped like any other text
// before being put in a header cell.
std::string Unit_Name(const Unit& unit) {
  return Escaped(Display_Name(unit));
}

// A number as an engineer writes it: `kTableDigits` significant digits in plain decimal
// notation (no exponent between 1e-6 and 1e12), trailing zeros after the point dropped.
std::string Number(double value) {
  // Example: 1234.5678 gives exponent 3 and decimals 6-1-3 = 2, so "1234.57"; 0.5 gives exponent
  // -1 and decimals 6, so "0.500000" trimmed to "0.5"; 1234567 gives decimals max(0, -1) = 0, so
  // all seven digits are kept.
  char text[64];
  const double magnitude = std::fabs(value);
  // NaN, infinities and magnitudes outside [1e-6, 1e12) fall back to %g, which may use an
  // exponent; zero is excluded so that it takes the fixed path.
  if (!std::isfinite(value) || (magnitude != 0.0 && (magnitude < 1e-6 || magnitude >= 1e12))) {
    std::snprintf(text, sizeof text, "%.*g", kTableDigits, value);
    return text;
  }
  const int exponent = magnitude == 0.0 ? 0 : static_cast<int>(std::floor(std::log10(magnitude)));
  const int decimals = std::max(0, kTableDigits - 1 - exponent);
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  std::string out = text;
  // Trailing zeros are trimmed only after a decimal point, otherwise an integer such as "250000"
  // would lose digits.
  if (out.find('.') != std::string::npos) {
    while (out.back() == '0') out.pop_back();
    if (out.back() == '.') out.pop_back();
  }
  // -0.0 prints "-0.00000", which trims to "-0" and is shown as "0".
  return out == "-0" ? "0" : out;
}

// Case-sensitive match on either spelling; the result only decides whether the outcome line gets
// the red "error" class.
bool Ended_On_Error(const std::string& outcome) {
  return outcome.find("error") != std::string::npos || outcome.find("Error") != std::string::npos;
}

// Example: three LRFD cases with nodes and two sections give "Lateral load analysis; ... units; 3
// factored LRFD combinations; 2 sections.".
std::string Facts(const RunResults& results, const ResultUnits& u) {
  std::string text =
      results.head.icom == 2 ? "Bending stiffness of the sections only" : "Lateral load analysis";
  text += "; " + u.system_name + " units";
  int cases = 0;
  // A case counts once it has either a summary or nodes, so an incomplete run still counts the
  // cases it read before its summaries.
  for (const LoadCaseResults& load_case : results.load_cases) {
    if (load_case.summary || !load_case.nodes.empty()) ++cases;
  }
  if (cases > 0) {
    text += "; " + std::to_string(cases) +
            (results.lrfd ? " factored LRFD combination" : " load case") + (cases == 1 ? "" : "s");
  }
  const int sections = static_cast<int>(results.sections.size());
  if (sections > 0) {
    text += "; " + std::to_string(sections) + " section" + (sections == 1 ? "" : "s");
  }
  if (!results.stiffness_matrix.empty()) text += "; pile-head stiffness matrix";
  return text + ".";
}

// The table appears only when at least one case has a summary, and only those cases get rows. The
// columns follow the page order (head shear, deflection, rotation, maximum moment, maximum shear),
// not the field order of CaseSummary.
void Summary_Table(const RunResults& results, const ResultUnits& u, std::string& html) {
  bool any = false;
  for (const LoadCaseResults& load_case : results.load_cases) any = any || load_case.summary;
  if (!any) return;
  html += "<h2>Summary of pile response</h2>\n<table>\n<thead><tr><th>";
  html += results.lrfd ? "LRFD<br>combination" : "Load<br>case";
  html += "</th><th>Pile-head shear<br>(" + Unit_Name(u.force) + ")</th>";
  html += "<th>Pile-head deflection<br>(" + Unit_Name(u.deflection) + ")</th>";
  html += "<th>Pile-head rotation<br>(" + Unit_Name(u.rotation) + ")</th>";
  html += "<th>Maximum moment<br>(" + Unit_Name(u.moment) + ")</th>";
  html += "<th>Maximum shear<br>(" + Unit_Name(u.force) + ")</th></tr></thead>\n<tbody>\n";
  for (const LoadCaseResults& load_case : results.load_cases) {
    if (!load_case.summary) continue;
    const CaseSummary& s = *load_case.summary;
    html += "<tr><td>" + std::to_string(load_case.number) + "</td><td>" +
            Number(u.force(s.head_shear)) + "</td><td>" + Number(u.deflection(s.head_deflection)) +
            "</td><td>" + Number(u.rotation(s.head_rotation)) + "</td><td>" +
            Number(u.moment(s.max_moment)) + "</td><td>" + Number(u.force(s.max_shear)) +
            "</td></tr>\n";
  }
  html += "</tbody>\n</table>\n";
}

// Sections without a figure of their own: a linear elastic section's table only repeats its
// constant EI.
void Section_Notes(const RunResults& results, const ResultUnits& u, std::string& html) {
  // Only linear elastic sections get a note; the other kinds have their own figures.
  for (const SectionCurves& section : results.sections) {
    if (section.kind != StiffnessKind::kElastic) continue;
    html += "<p class=\"notes\">Section " + std::to_string(section.section) +
            " has a linear elastic bending stiffness";
    // The constant EI is read from the first point of the first thrust, and the note omits it when
    // either is missing.
    if (!section.thrusts.empty() && !section.thrusts[0].points.empty()) {
      html += " (EI = " + Number(u.section_stiffness(section.thrusts[0].points[0].ei)) + " " +
              Unit_Name(u.section_stiffness) + ")";
    }
    html += ": it has no moment-curvature curve.</p>\n";
  }
}

// The LRFD verdict in a box at the top of the page (red when the design fails) and the table
// of every combination and section under it.
void Lrfd_Verdict(const RunResults& results, const ResultUnits& u, std::string& html) {
  if (results.lrfd_checks.empty()) return;
  // The verdict box and the table's FAIL cells use the same red through the "fail" class.
  const bool fails = Lrfd_Design_Fails(results);
  html += std::string("<p class=\"verdict ") + (fails ? "fail" : "pass") + "\">" +
          Escaped(Lrfd_Verdict_In_Words(results)) + "</p>\n";
  html += "<table class=\"lrfd\">\n<thead><tr><th>LRFD<br>combination</th><th>Name</th>";
  html += "<th>Section</th><th>&phi;</th><th>Factored capacity &phi;M<sub>n</sub><br>(" +
          Unit_Name(u.moment) + ")</th><th>Factored moment M<br>(" + Unit_Name(u.moment) +
          ")</th><th>M / &phi;M<sub>n</sub></th><th>Verdict</th></tr></thead>\n<tbody>\n";
  for (const LrfdCheck& check : results.lrfd_checks) {
    const std::string name = Combination_Name(results, check.combination);
    const bool failed = check.verdict == LrfdVerdict::kFail;
    // The ratio is shown with four fixed decimals, or stays "n/a" when the check has no ratio.
    char ratio[32] = "n/a";
    if (check.ratio) std::snprintf(ratio, sizeof ratio, "%.4f", *check.ratio);
    html += "<tr><td>" + std::to_string(check.combination) + "</td><td class=\"text\">" +
            Escaped(name) + "</td><td>" + std::to_string(check.section) + "</td><td>" +
            Number(check.resistance_factor) + "</td><td>" +
            (check.capacity ? Number(u.moment(*check.capacity)) : "unlimited") + "</td><td>" +
            Number(u.moment(check.max_moment)) + "</td><td" + (failed ? " class=\"fail\"" : "") +
            ">" + ratio + "</td><td" +
            (failed                                ? " class=\"fail\">FAIL"
             : check.verdict == LrfdVerdict::kPass ? ">pass"
                                                   : ">n/a") +
            "</td></tr>\n";
  }
  html += "</tbody>\n</table>\n";
}

// Every warning of the run in words, with how often it was reported.
void Warnings(const RunResults& results, std::string& html) {
  if (results.warnings.empty()) return;
  html += "<p class=\"facts\">Warnings of the run:</p>\n<ul class=\"warnings\">\n";
  for (const WarningTally& w : results.warnings) {
    html += "<li>Warning " + std::to_string(w.number) + " (reported " + std::to_string(w.count) +
            (w.count == 1 ? " time" : " times") + "): " + Escaped(Warning_Meaning(w.number)) +
            ".</li>\n";
  }
  html += "</ul>\n";
}

// A run cut short by an error: what was analysed, what failed and why.
void Incomplete(const RunResults& results, const PageHead& head, std::string& html) {
  const std::string& explanation = results.ending.explanation;
  // The explanation is skipped when the outcome line already contains it, so the same text is not
  // printed twice.
  if (!explanation.empty() && head.outcome.find(explanation) == std::string::npos) {
    html += "<p class=\"explanation\">" + Escaped(results.ending.error_title) +
            (results.ending.error_title.empty() ? "" : ": ") + Escaped(explanation) + "</p>\n";
  }
  // The incomplete-results paragraph applies only to full analyses (ICOM 3), the only kind that
  // has load cases.
  if (results.complete || results.head.icom != 3) return;
  const int done = static_cast<int>(results.load_cases.size());
  const char* kind = results.lrfd ? "LRFD combination" : "load case";
  std::string text = "Incomplete results: ";
  // Fewer cases read than announced means the error came inside case done+1. Example: 5 announced
  // and 2 read gives "error in load case 3 of 5" and "1 to 2 ... are shown".
  if (done < results.cases_announced) {
    text += std::string("the run ended on an error in ") + kind + " " + std::to_string(done + 1) +
            " of " + std::to_string(results.cases_announced) + ". ";
    const std::string kinds = std::string(kind) + "s";
    if (done == 0) {
      text += "No " + std::string(kind) + " was analysed to the end.";
    } else if (done == 1) {
      text += "The " + std::string(kind) + " before it, 1, was analysed to the end and is shown.";
    } else {
      text += "The " + kinds + " before it, 1 to " + std::to_string(done) +
              ", were analysed to the end and are shown.";
    }
  } else {
    text +=
        "the run ended on an error after its last load case; the pile-head summaries are "
        "missing.";
  }
  html += "<p class=\"incomplete\"><strong>" + Escaped(text) + "</strong></p>\n";
}

}  // namespace

// Title and input file each fall back to the run name, so a run without a report shows "NAME -
// NAME".
std::string Run_Footer(const RunResults& results, const PageHead& head) {
  const RunIdentity& id = results.identity;
  std::string text = id.title.empty() ? head.run_name : id.title;
  text += " - " + (id.input_file.empty() ? head.run_name : id.input_file);
  if (!id.date.empty()) text += ", " + id.date;
  if (!id.engine_version.empty()) text += ", Tavik " + id.engine_version;
  return text;
}

std::string Html_Page(const RunResults& results, const PageHead& head,
                      const std::vector<PageFigure>& figures) {
  // Values are converted from the plot file's unit system into the display choice of the head;
  // every table on the page uses this `u`.
  const ResultUnits u = Result_Units(results.head.units, head.units);
  std::string html;
  html += "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n";
  html += "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n";
  html += "<title>" + Escaped(head.run_name) + ": pile response</title>\n";
  html += "<style>" + std::string(kStyle) + "</style>\n</head>\n<body>\n";
  html += "<h1>" + Escaped(head.run_name) + ": pile response</h1>\n";
  html += "<p class=\"source\">" + Escaped(Run_Footer(results, head)) + "</p>\n";
  html += std::string("<p class=\"outcome") + (Ended_On_Error(head.outcome) ? " error" : "") +
          "\">" + Escaped(head.outcome) + "</p>\n";
  Incomplete(results, head, html);
  Lrfd_Verdict(results, u, html);
  Warnings(results, html);
  if (!head.note.empty()) html += "<p class=\"notes\">" + Escaped(head.note) + "</p>\n";
  html += "<p class=\"facts\">" + Escaped(Facts(results, u)) + "</p>\n";
  if (!head.source_files.empty()) {
    html += "<p class=\"source\">Read from " + Escaped(head.source_files) + ".</p>\n";
  }
  Section_Notes(results, u, html);
  Summary_Table(results, u, html);
  // Figures are numbered from 1 in the order given. The portrait or landscape class sets their
  // width in the grid of kStyle, on screen and in print. The image bytes are embedded so the page
  // needs no other file, while the caption still links the figure's own file.
  if (!figures.empty()) {
    html += "<h2>Figures</h2>\n<div class=\"figures\">\n";
    int number = 0;
    for (const PageFigure& figure : figures) {
      ++number;
      html += std::string("<figure class=\"") + (figure.portrait ? "portrait" : "landscape") +
              "\">\n<img alt=\"" + Escaped(figure.title) + "\" src=\"data:" + figure.mime_type +
              ";base64," + Base64(figure.bytes) + "\">\n<figcaption>Figure " +
              std::to_string(number) + ". " + Escaped(figure.title) + " (<a href=\"" +
              Escaped(figure.file_name) + "\">" + Escaped(figure.file_name) +
              "</a>)</figcaption>\n</figure>\n";
    }
    html += "</div>\n";
  }
  html += "</body>\n</html>\n";
  return html;
}

}  // namespace tavik::results
