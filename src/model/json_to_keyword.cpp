// The JSON model -> keyword text. Every value is checked as it is taken (type, allowed
// words, table sizes) with the path of the value; keys that nothing takes are refused, so a
// misspelt key is never silently ignored. The keyword lines are written in the order the
// readers expect them, each remembering the path it came from.
#include <algorithm>
#include <limits>
#include <string>

#include "model/keyword_model.h"
#include "model/model_fields.h"
#include "model/number_text.h"

namespace tavik {

namespace {

using json = nlohmann::ordered_json;

// "Loading STATIC" and "Loading CYCLIC" are both 14 characters long, so the cycle count
// right-aligned in this width fills the line out to 20 characters.
constexpr std::size_t kCyclesWidth = 6;  // columns 15 to 20 of the loading line
// Upper end of the inclusive 0 to 90 range for a friction angle. A value outside it is reported
// but still written.
constexpr double kMaxFrictionAngle = 90.0;
constexpr std::size_t kMaxKeyEdits = 2;  // a misspelt key this near a known one is named

// Joins a key onto a dotted path. The root path is empty, so top-level keys stay bare ("options"),
// and Child("sections[0]", "concrete") gives "sections[0].concrete".
std::string Child(const std::string& path, std::string_view key) {
  return path.empty() ? std::string(key) : path + "." + std::string(key);
}
// Array paths count from zero, as in "sections[0]", while the keyword lines number their entries
// from 1.
std::string Item(const std::string& path, std::size_t k) {
  return path + "[" + std::to_string(k) + "]";
}

// Keyword lines and the faults found on the way.
class Emitter {
 public:
  // The line and its path are appended together, so LinePaths always holds exactly one path per
  // emitted line, in line order.
  void Line(std::string_view text, const std::string& path) {
    out_.Text.append(text).push_back('\n');
    out_.LinePaths.push_back(path);
  }
  void Number(double value, const std::string& path) { Line(Shortest_Text(value), path); }
  void Integer(int value, const std::string& path) { Line(std::to_string(value), path); }
  // Faults are only collected and emission carries on, so a single pass gathers every fault in the
  // model.
  void Fault(const std::string& path, std::string message) {
    ModelIssue issue;
    issue.path = path;
    issue.message = std::move(message);
    out_.Issues.push_back(std::move(issue));
  }
  // Moves the collected text, paths and issues out; it is called once, at the end of the
  // conversion.
  KeywordEmission Take() { return std::move(out_); }

 private:
  KeywordEmission out_;
};

// One JSON object: its values are taken by name; Finish refuses the keys nothing took.
class Fields {
 public:
  // A value that is not an object is reported here once and then treated as absent. That way the
  // object's later Takes add no "is required" faults of their own.
  Fields(Emitter& out, const json* object, std::string path)
      : out_(out), object_(object), path_(std::move(path)) {
    if (object_ != nullptr && !object_->is_object()) {
      out_.Fault(path_, "must be an object");
      object_ = nullptr;
    }
  }
  const std::string& Path() const { return path_; }
  std::string Path(std::string_view key) const { return Child(path_, key); }
  bool Present() const { return object_ != nullptr; }
  bool Has(std::string_view key) const { return Find(key) != nullptr; }

  // The value of `key`, or null when it is absent (a fault when it is required).
  const json* Take(std::string_view key, bool required) {
    // The key is recorded as taken even when it is absent. Finish therefore never refuses it and
    // can still offer it as the nearest match for a misspelt key. A missing required key is a
    // fault only inside a present object.
    taken_.emplace_back(key);
    const json* value = Find(key);
    if (value == nullptr && required && object_ != nullptr) out_.Fault(Path(key), "is required");
    return value;
  }

  double Number(std::string_view key, bool required = true, double fallback = 0.0) {
    const json* value = Take(key, required);
    // A missing value, or one of the wrong type, is replaced by the fallback. This lets the
    // keyword line still be written and checking continue.
    if (value == nullptr) return fallback;
    if (!value->is_number()) {
      out_.Fault(Path(key), "must be a number");
      return fallback;
    }
    return value->get<double>();
  }
  int Integer(std::string_view key, bool required = true, int fallback = 0) {
    const json* value = Take(key, required);
    if (value == nullptr) return fallback;
    // Only JSON integers within int's range pass: both 2.5 and 3000000000 are reported and give
    // the fallback.
    if (!value->is_number_integer() ||
        value->get<std::int64_t>() < std::numeric_limits<int>::min() ||
        value->get<std::int64_t>() > std::numeric_limits<int>::max()) {
      out_.Fault(Path(key), "must be a whole number");
      return fallback;
    }
    return value->get<int>();
  }
  bool Boolean(std::string_view key, bool required = true, bool fallback = false) {
    const json* value = Take(key, required);
    if (value == nullptr) return fallback;
    if (!value->is_boolean()) {
      out_.Fault(Path(key), "must be true or false");
      return fallback;
    }
    return value->get<bool>();
  }
  // One of `names` (the index of the name), `fallback` when absent or wrong.
  template <std::size_t N>
  int Word(std::string_view key, const std::array<std::string_view, N>& names, bool required = true,
           int fallback = 0) {
    // Empty entries in names are unused slots that can never match and are left out of the fault
    // message, but they keep the numbering. Example: with names {"", "static", "cyclic"}, "cyclic"
    // returns 2. A non-string value fails in the same way as an unknown word.
    const json* value = Take(key, required);
    if (value == nullptr) return fallback;
    if (value->is_string()) {
      const std::string& text = value->get_ref<const std::string&>();
      for (std::size_t k = 0; k < N; ++k) {
        if (!names[k].empty() && names[k] == text) return static_cast<int>(k);
      }
    }
    std::string allowed;
    for (std::string_view name : names) {
      if (name.empty()) continue;
      if (!allowed.empty()) allowed += ", ";
      allowed.append("\"").append(name).append("\"");
    }
    out_.Fault(Path(key), "must be one of " + allowed);
    return fallback;
  }
  // An array of at most `limit` entries (an empty array when absent).
  const json* Array(std::string_view key, std::size_t limit, bool required = true) {
    // Returns null when the array is absent, not an array, or longer than limit. Callers then
    // write a count of 0 and no entries, and the fault for an oversize array names both counts.
    const json* value = Take(key, required);
    if (value == nullptr) return nullptr;
    if (!value->is_array()) {
      out_.Fault(Path(key), "must be an array");
      return nullptr;
    }
    if (value->size() > limit) {
      out_.Fault(Path(key), "holds " + std::to_string(value->size()) + " entries; at most " +
                                std::to_string(limit) + " are allowed");
      return nullptr;
    }
    return value;
  }
  // One line of text (at most 256 characters, no line break).
  std::string Text(std::string_view key, bool required = true) {
    // An absent text gives an empty string, so an optional text still yields its keyword line.
    const json* value = Take(key, required);
    if (value == nullptr) return "";
    return Line_Text(*value, Path(key));
  }
  // Public so that array entries such as title lines, which are not keys of an object, get the
  // same checks. A failing text is reported and replaced by an empty string.
  std::string Line_Text(const json& value, const std::string& path) {
    if (!value.is_string()) {
      out_.Fault(path, "must be a text");
      return "";
    }
    const std::string& text = value.get_ref<const std::string&>();
    if (text.find_first_of("\r\n") != std::string::npos) {
      out_.Fault(path, "must be one line (no line break)");
      return "";
    }
    if (text.size() > kTextLength) {
      out_.Fault(path, "must be at most 256 characters long");
      return "";
    }
    return text;
  }

  // Must run after every Take of this object, because a key taken later would already have been
  // refused. Only a strictly smaller distance replaces the best match, so ties keep the earlier
  // taken key. Because best starts one above kMaxKeyEdits, a key three or more edits away gets no
  // suggestion. Example: "stregth" next to the taken "strength" is one edit away and is named.
  void Finish() {
    if (object_ == nullptr) return;
    for (const auto& [key, value] : object_->items()) {
      if (std::find(taken_.begin(), taken_.end(), key) != taken_.end()) continue;
      std::string message = "is not a key of this object";
      std::string_view nearest;
      std::size_t best = kMaxKeyEdits + 1;
      for (const std::string& known : taken_) {
        const std::size_t distance = Edit_Distance(key, known);
        if (distance < best) {
          best = distance;
          nearest = known;
        }
      }
      if (!nearest.empty()) message.append("; did you mean \"").append(nearest).append("\"?");
      out_.Fault(Path(key), message);
    }
  }

 private:
  const json* Find(std::string_view key) const {
    if (object_ == nullptr) return nullptr;
    const auto it = object_->find(key);
    return it == object_->end() ? nullptr : &*it;
  }

  Emitter& out_;
  const json* object_;
  std::string path_;
  // Keys asked for so far, in order, including absent ones; it is searched linearly.
  std::vector<std::string> taken_;
};

std::string_view Yes_No(bool value) {
  return value ? "YES" : "NO";
}

// Each entry of an array as an object, in order.
template <typename Body>
void For_Each_Object(Emitter& out, const json* array, const std::string& path, Body body) {
  // A null array (absent, of the wrong type or too long) emits nothing. Each entry gets its own
  // Fields, so a non-object entry is reported once. The body sees the entry's 1-based number, and
  // Finish refuses the entry's unknown keys only after the body has taken its keys.
  if (array == nullptr) return;
  for (std::size_t k = 0; k < array->size(); ++k) {
    Fields entry(out, &(*array)[k], Item(path, k));
    body(entry, static_cast<int>(k) + 1);
    entry.Finish();
  }
}

void Emit_Title(Emitter& out, Fields& model) {
  // The title is optional, but TITLE is always followed by exactly kMaxTitleLines lines, blank
  // where no entry is given. A title with more entries than that is refused by Array, and every
  // line is then blank.
  const json* title = model.Array("title", kMaxTitleLines, false);
  out.Line("TITLE", "title");
  for (int t = 0; t < kMaxTitleLines; ++t) {
    const std::string path = Item("title", t);
    const bool given = title != nullptr && t < static_cast<int>(title->size());
    out.Line(given ? model.Line_Text((*title)[t], path) : "", path);
  }
}

void Emit_Options(Emitter& out, int iunits, Fields& options) {
  const std::string& path = options.Path();
  // The option lines follow one fixed order whatever the key order in the JSON. Absent booleans
  // become NO, and absent numbers take the defaults shown; for deflection_limit and tolerance
  // those defaults depend on the unit system.
  out.Line("OPTIONS", path);
  out.Line(std::string("Units ").append(kUnitsWords[iunits]), "units");
  const auto yes_no = [&](std::string_view word, std::string_view key) {
    const bool value = options.Boolean(key, false);
    out.Line(std::string(word).append(" ").append(Yes_No(value)), options.Path(key));
  };
  yes_no("UseLRFD", "lrfd");
  yes_no("ComputeKmatrix", "stiffness_matrix");
  yes_no("UseTipShear", "tip_shear");
  yes_no("UseSoilMovement", "soil_movement");
  yes_no("UsePYModifiers", "py_modifiers");
  yes_no("ComputeEIOnly", "stiffness_only");

  constexpr std::array<std::string_view, 2> kLoadings = {"static", "cyclic"};
  const int cyclic = options.Word("loading", kLoadings, false, 0);
  const double cycles = options.Number("cycles", false, 0.0);
  std::string cycles_text = Shortest_Text(cycles);
  // A count whose shortest text is longer than six characters cannot fit its columns, so it is
  // reported and written as 0. Example: cycles 100 is padded with three blanks to give "Loading
  // STATIC   100".
  if (cycles_text.size() > kCyclesWidth) {
    out.Fault(options.Path("cycles"),
              "must be written in at most 6 characters (e.g. 2, 100, 5000)");
    cycles_text = "0";
  }
  std::string loading = cyclic == 1 ? "Loading CYCLIC" : "Loading STATIC";
  loading.append(kCyclesWidth - cycles_text.size(), ' ').append(cycles_text);
  out.Line(loading, options.Path("cycles"));

  out.Line("MaxIterations " + std::to_string(options.Integer("max_iterations", false, 100)),
           options.Path("max_iterations"));
  out.Line("DeflectionLimit " + Shortest_Text(options.Number("deflection_limit", false,
                                                             iunits == kUnitsSI ? 2.54 : 100.0)),
           options.Path("deflection_limit"));
  out.Line("Tolerance " + Shortest_Text(options.Number("tolerance", false,
                                                       iunits == kUnitsSI ? 2.54e-7 : 1.0e-5)),
           options.Path("tolerance"));
  out.Line("Increments " + std::to_string(options.Integer("increments", false, 100)),
           options.Path("increments"));
  yes_no("PrintSummaryOnly", "summary_only");
  out.Line("PrintIncrement " + std::to_string(options.Integer("print_increment", false, 1)),
           options.Path("print_increment"));
  yes_no("PrintPYCurves", "py_curve_output");
  // Without interaction_code, a single NO line is written. With it, a wrong word returns 0, and
  // std::max turns that into index 1 so the DesignCode line still names a code while the fault
  // stands.
  if (options.Has("interaction_code")) {
    const int code = options.Word("interaction_code", kInteractionCodeNames);
    out.Line("ComputeInteraction YES", options.Path("interaction_code"));
    out.Line(std::string("DesignCode ").append(kInteractionCodeNames[std::max(code, 1)]),
             options.Path("interaction_code"));
  } else {
    out.Line("ComputeInteraction NO", path);
  }
}

void Emit_Concrete(Emitter& out, Fields& section) {
  // Concrete is required: an absent or non-object value is reported and no concrete lines are
  // written.
  Fields concrete(out, section.Take("concrete", true), section.Path("concrete"));
  if (!concrete.Present()) return;
  out.Number(concrete.Number("strength"), concrete.Path("strength"));
  out.Number(concrete.Number("max_aggregate_size"), concrete.Path("max_aggregate_size"));
  // A given tensile strength writes an override line followed by its value; otherwise the default
  // line stands alone.
  if (concrete.Has("tensile_strength")) {
    out.Line("Override concrete tensile strength", concrete.Path("tensile_strength"));
    out.Number(concrete.Number("tensile_strength"), concrete.Path("tensile_strength"));
  } else {
    out.Line("Use default concrete tensile strength", concrete.Path());
  }
  // Without stress_strain the internal curve line is written. With it, a count line comes first,
  // followed by numbered strain and stress pairs.
  const json* curve = concrete.Array("stress_strain", kMaxConcreteCurvePoints, false);
  if (curve == nullptr) {
    out.Line("Use internal stress-strain curve for concrete", concrete.Path());
  } else {
    const std::string path = concrete.Path("stress_strain");
    out.Line("Input stress-strain curve for concrete", path);
    out.Integer(static_cast<int>(curve->size()), path);
    For_Each_Object(out, curve, path, [&](Fields& point, int k) {
      out.Line(std::to_string(k) + " " + Shortest_Text(point.Number("strain")) + " " +
                   Shortest_Text(point.Number("stress")),
               point.Path());
    });
  }
  concrete.Finish();
}

void Emit_Rebar(Emitter& out, Fields& section) {
  // Rebar is optional; without it a single "No rebar" line stands for the whole block.
  Fields rebar(out, section.Take("rebar", false), section.Path("rebar"));
  if (!rebar.Present()) {
    out.Line("No rebar", section.Path());
    return;
  }
  const std::string& path = rebar.Path();
  constexpr std::array<std::string_view, 2> kArrangements = {"circle", "bars"};
  // A wrong or absent arrangement returns 0, so the circular branch and its keys are read.
  const int arrangement = rebar.Word("arrangement", kArrangements);
  out.Line("Rebar Arrangement Not Same As Section Above", path);
  out.Line(arrangement == 0 ? "Rebar in circle" : "Rebar in noncircular pattern",
           rebar.Path("arrangement"));
  out.Number(rebar.Number("yield_stress"), rebar.Path("yield_stress"));
  out.Number(rebar.Number("modulus"), rebar.Path("modulus"));
  if (arrangement == 0) {
    out.Integer(rebar.Integer("bundles"), rebar.Path("bundles"));
    // bars_per_bundle defaults to 1 and offset to 0; the other circular values are required.
    out.Integer(rebar.Integer("bars_per_bundle", false, 1), rebar.Path("bars_per_bundle"));
    for (std::string_view key : {"bar_diameter", "bar_area", "cover"}) {
      out.Number(rebar.Number(key), rebar.Path(key));
    }
    out.Number(rebar.Number("offset", false), rebar.Path("offset"));
  } else {
    const json* bars = rebar.Array("bars", kMaxBars);
    out.Integer(bars == nullptr ? 0 : static_cast<int>(bars->size()), rebar.Path("bars"));
    For_Each_Object(out, bars, rebar.Path("bars"), [&](Fields& bar, int k) {
      // A bar's index defaults to its 1-based position, so the third bar without an index begins
      // its line with "3 3".
      std::string line = std::to_string(k) + " " + std::to_string(bar.Integer("index", false, k));
      for (std::string_view key : {"diameter", "area", "x", "y"}) {
        line.append(" ").append(Shortest_Text(bar.Number(key)));
      }
      out.Line(line, bar.Path());
    });
  }
  rebar.Finish();
}

void Emit_Strands(Emitter& out, Fields& section) {
  Fields strands(out, section.Take("strands", true), section.Path("strands"));
  if (!strands.Present()) return;
  constexpr std::array<std::string_view, 2> kPlacements = {"auto", "manual"};
  // Placement 0 is automatic and is also the result of any fault. Automatic strands write size,
  // count, prestress, cover and a pattern index. Manual strands write a count, the prestress
  // values and one numbered line per strand.
  const int placement = strands.Word("placement", kPlacements);
  out.Line(placement == 0 ? "Autoposition strands" : "Manually-positioned strands",
           strands.Path("placement"));
  out.Integer(strands.Integer("strand_type"), strands.Path("strand_type"));
  if (placement == 0) {
    out.Integer(strands.Integer("strand_size"), strands.Path("strand_size"));
    out.Integer(strands.Integer("count"), strands.Path("count"));
    out.Number(strands.Number("prestress_force"), strands.Path("prestress_force"));
    out.Number(strands.Number("prestress_loss"), strands.Path("prestress_loss"));
    out.Number(strands.Number("cover"), strands.Path("cover"));
    out.Integer(strands.Word("pattern", kStrandPatternNames), strands.Path("pattern"));
  } else {
    const json* list = strands.Array("strands", kMaxBars);
    out.Integer(list == nullptr ? 0 : static_cast<int>(list->size()), strands.Path("strands"));
    out.Number(strands.Number("prestress_force"), strands.Path("prestress_force"));
    out.Number(strands.Number("prestress_loss"), strands.Path("prestress_loss"));
    For_Each_Object(out, list, strands.Path("strands"), [&](Fields& strand, int k) {
      out.Line(std::to_string(k) + " " + std::to_string(strand.Integer("size")) + " " +
                   Shortest_Text(strand.Number("x")) + " " + Shortest_Text(strand.Number("y")),
               strand.Path());
    });
  }
  strands.Finish();
}

void Emit_User_EI(Emitter& out, Fields& section) {
  // User EI data is nested: a curve count, then for each curve its thrust, a point count and
  // moment and EI values, each on its own unnumbered line.
  const json* curves = section.Array("ei_curves", kMaxUserEIThrusts);
  const std::string path = section.Path("ei_curves");
  out.Integer(curves == nullptr ? 0 : static_cast<int>(curves->size()), path);
  For_Each_Object(out, curves, path, [&](Fields& curve, int) {
    out.Number(curve.Number("axial_thrust"), curve.Path("axial_thrust"));
    const json* points = curve.Array("points", kMaxUserEIPoints);
    out.Integer(points == nullptr ? 0 : static_cast<int>(points->size()), curve.Path("points"));
    For_Each_Object(out, points, curve.Path("points"), [&](Fields& point, int) {
      out.Number(point.Number("moment"), point.Path("moment"));
      out.Number(point.Number("ei"), point.Path("ei"));
    });
  });
}

void Emit_Section(Emitter& out, Fields& section, int i) {
  out.Integer(i, section.Path());
  // The type chosen here selects every later block of the section; a wrong word returns 0, and the
  // blocks then follow that value.
  const int type = section.Word("type", kSectionTypeNames);
  const bool void_core =
      type == kCasedShaftWithCore && !section.Boolean("core_filled", false, true);
  out.Integer(void_core ? kVoidCoreInput : type, section.Path("type"));
  for (const SectionField& field : Section_Fields(type)) {
    out.Number(section.Number(field.Key), section.Path(field.Key));
  }
  // Concrete, rebar, strands, the elastic shape and user EI follow in this order, each only for
  // the types that carry it.
  if (Has_Concrete(type)) Emit_Concrete(out, section);
  if (Has_Rebar(type)) Emit_Rebar(out, section);
  if (Is_Prestressed_Section(type)) Emit_Strands(out, section);
  if (type == kElastic || type == kElasticPlastic) {
    // The shape falls back to circular when absent or wrong. Its number, together with whether the
    // section is elastic-plastic, selects the dimension fields that follow.
    const int shape = section.Word("shape", kElasticShapeNames, true, kShapeCircular);
    out.Integer(shape, section.Path("shape"));
    for (const SectionField& field : Elastic_Fields(shape, type == kElasticPlastic)) {
      out.Number(section.Number(field.Key), section.Path(field.Key));
    }
  }
  if (type == kUserEI) Emit_User_EI(out, section);
}

void Emit_Soil_Point(Emitter& out, Fields& layer, std::string_view side, int criterion,
                     const SoilCodeLayout& layout) {
  // Key names and their order come from the criterion's layout, so the same top or bottom object
  // asks for different keys under different criteria. All values go on one line.
  Fields point(out, layer.Take(side, true), layer.Path(side));
  std::string line;
  const json* curve = nullptr;
  std::string curve_path;
  for (int v = 0; v < layout.NumValues; ++v) {
    const SoilValue value = layout.Values[v];
    const std::string_view name = Soil_Value_Name(criterion, value);
    if (!line.empty()) line += ' ';
    if (value == SoilValue::kTestType) {
      line += std::to_string(point.Word(name, kTestNames, true, 1));
    } else if (value == SoilValue::kUserCurvePoints) {
      // A user p-y curve adds only its point count to the line; its y and p pairs follow
      // afterwards as lines of their own.
      curve = point.Array(name, kMaxUserPyPoints);
      curve_path = point.Path(name);
      line += std::to_string(curve == nullptr ? 0 : curve->size());
    } else {
      const double number = point.Number(name);
      // Example: an angle of 95 is reported but still written, so the line keeps its number of
      // values.
      if (value == SoilValue::kFrictionAngle && !(number >= 0.0 && number <= kMaxFrictionAngle)) {
        out.Fault(point.Path(name), "must be a number between 0 and 90 degrees");
      }
      line += Shortest_Text(number);
    }
  }
  out.Line(line, point.Path());
  For_Each_Object(out, curve, curve_path, [&](Fields& p, int) {
    out.Line(Shortest_Text(p.Number("y")) + " " + Shortest_Text(p.Number("p")), p.Path());
  });
  point.Finish();
}

void Emit_Layer(Emitter& out, Fields& layer) {
  const int criterion = layer.Word("criterion", kCriterionNames, true, 1);
  out.Line(std::to_string(criterion) + " " + Shortest_Text(layer.Number("top_depth")) + " " +
               Shortest_Text(layer.Number("bottom_depth")),
           layer.Path());
  const SoilCodeLayout* layout = Criterion_Layout(criterion);
  // Criteria without soil values stop after the depth line. Their top and bottom keys are then
  // never taken, and Finish refuses them if given.
  if (layout == nullptr || layout->NumValues == 0) return;
  Emit_Soil_Point(out, layer, "top", criterion, *layout);
  Emit_Soil_Point(out, layer, "bottom", criterion, *layout);
}

// A table of (depth, value) lines with sequence numbers, after its count line.
void Emit_Depth_Table(Emitter& out, const json* table, const std::string& path,
                      std::string_view value_name) {
  // The count line is always written, with 0 for a null table.
  out.Integer(table == nullptr ? 0 : static_cast<int>(table->size()), path);
  For_Each_Object(out, table, path, [&](Fields& point, int k) {
    out.Line(std::to_string(k) + " " + Shortest_Text(point.Number("depth")) + " " +
                 Shortest_Text(point.Number(value_name)),
             point.Path());
  });
}

void Emit_Load_Cases(Emitter& out, Fields& model) {
  const json* cases = model.Array("load_cases", kMaxLoadCases, false);
  const json* distributed = model.Array("distributed_load", kMaxDistributedLoadPoints, false);
  // LOADING is written when either load cases or a distributed load is given. With only the
  // distributed load, the case count is 0.
  if (cases == nullptr && distributed == nullptr) return;
  out.Line("LOADING", "load_cases");
  out.Integer(cases == nullptr ? 0 : static_cast<int>(cases->size()), "load_cases");
  For_Each_Object(out, cases, "load_cases", [&](Fields& load, int k) {
    std::array<std::string_view, kHeadConditions.size()> names;
    for (std::size_t c = 0; c < names.size(); ++c) names[c] = kHeadConditions[c].Name;
    // The head condition decides which two keys hold the case's values, and its index is written
    // as the case type.
    const int type = load.Word("head_condition", names, true, kLoadShearMoment);
    const HeadCondition& head = kHeadConditions[type];
    const double first = load.Number(head.First);
    const double second = load.Number(head.Second);
    const double thrust = load.Number("axial_thrust", false);
    constexpr int kStudy = 0;
    constexpr int kNoStudy = 1;  // the reader's flag: 1 means no pile-length study
    // length_study true writes 0, while false or absent writes 1, because the reader's flag is
    // inverted.
    const bool study = load.Boolean("length_study", false);
    out.Line(std::to_string(k) + " " + std::to_string(type) + " " + Shortest_Text(first) + " " +
                 Shortest_Text(second) + " " + Shortest_Text(thrust) + " " +
                 std::to_string(study ? kStudy : kNoStudy),
             load.Path());
  });
  Emit_Depth_Table(out, distributed, "distributed_load", "intensity");
}

void Emit_Lrfd_Loads(Emitter& out, Fields& model) {
  const json* loads = model.Array("lrfd_loads", kMaxLrfdLoads, false);
  if (loads == nullptr) return;
  out.Line("LRFD LOADS", "lrfd_loads");
  out.Integer(static_cast<int>(loads->size()), "lrfd_loads");
  For_Each_Object(out, loads, "lrfd_loads", [&](Fields& load, int i) {
    const int kind = load.Word("kind", kLrfdKindNames);
    const double shear = load.Number("shear", false);
    const double moment = load.Number("moment", false);
    const double axial = load.Number("axial", false);
    const json* points = load.Array("distributed_load", kMaxLrfdDistributedPoints, false);
    const int count = points == nullptr ? 0 : static_cast<int>(points->size());
    // Kinds are written counting from 1, so the first name in kLrfdKindNames is kind 1.
    out.Line(std::to_string(i) + " " + std::to_string(kind + 1) + " " + Shortest_Text(shear) + " " +
                 Shortest_Text(moment) + " " + Shortest_Text(axial) + " " + std::to_string(count),
             load.Path());
    For_Each_Object(out, points, load.Path("distributed_load"), [&](Fields& point, int k) {
      out.Line(std::to_string(k) + " " + Shortest_Text(point.Number("depth")) + " " +
                   Shortest_Text(point.Number("intensity")),
               point.Path());
    });
  });
}

void Emit_Lrfd_Combinations(Emitter& out, Fields& model) {
  const json* combinations = model.Array("lrfd_combinations", kMaxLrfdCombinations, false);
  if (combinations == nullptr) return;
  out.Line("LRFD FACTORS AND CASES", "lrfd_combinations");
  out.Integer(static_cast<int>(combinations->size()), "lrfd_combinations");
  For_Each_Object(out, combinations, "lrfd_combinations", [&](Fields& combination, int m) {
    std::string line = std::to_string(m);
    Fields factors(out, combination.Take("load_factors", true), combination.Path("load_factors"));
    // One factor is written per kind, in kLrfdKindNames order, and a missing factor is 0. A key in
    // load_factors that names no kind is refused by Finish.
    for (std::string_view kind : kLrfdKindNames) {
      line.append(" ").append(Shortest_Text(factors.Number(kind, false)));
    }
    factors.Finish();
    line.append(" ").append(Shortest_Text(combination.Number("flexure_resistance_factor")));
    line.append(" ").append(Shortest_Text(combination.Number("shear_resistance_factor")));
    out.Line(line, combination.Path());
    // The name goes on its own line, which is empty when the name is absent.
    out.Line(combination.Text("name", false), combination.Path("name"));
  });
}

}  // namespace

KeywordEmission Json_To_Keyword_Text(const json& document) {
  Emitter out;
  Fields model(out, &document, "");
  // A root that is not an object gives only its fault and no keyword text.
  if (!model.Present()) return out.Take();
  out.Line("TAVIKP6", "");
  Emit_Title(out, model);

  // units becomes required only when options is given. A result of 0, from an absent or wrong
  // word, emits the OPTIONS block only when options is present.
  const int iunits = model.Word("units", kUnitsNames, model.Has("options"), 0);
  // Without "options" every option takes its default; a wrong units word is reported above
  // and the options are still checked, in US units.
  Fields options(out, model.Take("options", false), "options");
  if (iunits != 0 || options.Present()) {
    Emit_Options(out, iunits == 0 ? kUnitsUSCustomary : iunits, options);
  }
  // Refuses every key of options that Emit_Options did not take.
  options.Finish();
  // Values the option lines decide whether the reader takes.
  const json* option_values = options.Present() ? &document["options"] : nullptr;
  const auto option_on = [&](std::string_view key) {
    if (option_values == nullptr) return false;
    const auto it = option_values->find(key);
    return it != option_values->end() && it->is_boolean() && it->get<bool>();
  };

  const json* sections = model.Array("sections", kMaxSections, false);
  if (sections != nullptr) {
    out.Line("SECTIONS", "sections");
    out.Integer(static_cast<int>(sections->size()), "sections");
    For_Each_Object(out, sections, "sections",
                    [&](Fields& section, int i) { Emit_Section(out, section, i); });
  }

  // axial_thrusts and load_cases both fill the load cases, so giving both is a fault, though both
  // blocks are still written. A non-number entry is reported and written as 0, which keeps the
  // count line correct.
  const json* thrusts = model.Array("axial_thrusts", kMaxLoadCases, false);
  if (thrusts != nullptr) {
    if (model.Has("load_cases")) {
      out.Fault("axial_thrusts", "cannot be given with load_cases (both fill the load cases)");
    }
    out.Line("AXIAL THRUST LOADS", "axial_thrusts");
    out.Integer(static_cast<int>(thrusts->size()), "axial_thrusts");
    for (std::size_t k = 0; k < thrusts->size(); ++k) {
      const std::string path = Item("axial_thrusts", k);
      const json& thrust = (*thrusts)[k];
      if (!thrust.is_number()) out.Fault(path, "must be a number");
      out.Line(std::to_string(k + 1) + " " +
                   Shortest_Text(thrust.is_number() ? thrust.get<double>() : 0.0),
               path);
    }
  }

  const json* layers = model.Array("soil_layers", kMaxLayers, false);
  if (layers != nullptr) {
    out.Line("SOIL LAYERS", "soil_layers");
    out.Integer(static_cast<int>(layers->size()), "soil_layers");
    For_Each_Object(out, layers, "soil_layers",
                    [&](Fields& layer, int) { Emit_Layer(out, layer); });
  }

  const json* tip = model.Array("tip_shear", kMaxTipShearPoints, false);
  if (tip != nullptr) {
    out.Line("TIP SHEAR", "tip_shear");
    out.Integer(static_cast<int>(tip->size()), "tip_shear");
    For_Each_Object(out, tip, "tip_shear", [&](Fields& point, int k) {
      out.Line(std::to_string(k) + " " + Shortest_Text(point.Number("displacement")) + " " +
                   Shortest_Text(point.Number("shear")),
               point.Path());
    });
  }

  // Either key brings in the block, which always holds both values, with a missing one written as
  // 0.
  if (model.Has("ground_slope") || model.Has("pile_batter")) {
    out.Line("PILE BATTER AND SLOPE", "ground_slope");
    out.Number(model.Number("ground_slope", false), "ground_slope");
    out.Number(model.Number("pile_batter", false), "pile_batter");
  }

  const json* modifiers = model.Array("py_modifiers", kMaxPyModifierPoints, false);
  if (modifiers != nullptr) {
    out.Line("GROUP EFFECT FACTORS", "py_modifiers");
    out.Integer(static_cast<int>(modifiers->size()), "py_modifiers");
    For_Each_Object(out, modifiers, "py_modifiers", [&](Fields& point, int k) {
      out.Line(std::to_string(k) + " " + Shortest_Text(point.Number("depth")) + " " +
                   Shortest_Text(point.Number("p_multiplier")) + " " +
                   Shortest_Text(point.Number("y_multiplier")),
               point.Path());
    });
  }

  // The LRFD loads and combinations are written before LOADING, in the order the readers take
  // them.
  Emit_Lrfd_Loads(out, model);
  Emit_Lrfd_Combinations(out, model);
  Emit_Load_Cases(out, model);

  const json* movements = model.Array("soil_movements", kMaxSoilMovementPoints, false);
  if (movements != nullptr) {
    // Movements given without options.soil_movement set to true are reported but still written.
    if (!option_on("soil_movement")) {
      out.Fault("soil_movements", "is read only with options.soil_movement true");
    }
    out.Line("SOIL MOVEMENTS", "soil_movements");
    Emit_Depth_Table(out, movements, "soil_movements", "movement");
  }

  const json* depths = model.Array("py_output_depths", kMaxPyOutputDepths, false);
  if (depths != nullptr) {
    if (!option_on("py_curve_output")) {
      out.Fault("py_output_depths", "is read only with options.py_curve_output true");
    }
    out.Line("DEPTHS OF PRINTED P-Y CURVES", "py_output_depths");
    out.Integer(static_cast<int>(depths->size()), "py_output_depths");
    for (std::size_t k = 0; k < depths->size(); ++k) {
      const std::string path = Item("py_output_depths", k);
      const json& depth = (*depths)[k];
      if (!depth.is_number()) out.Fault(path, "must be a number");
      out.Line(std::to_string(k + 1) + " " +
                   Shortest_Text(depth.is_number() ? depth.get<double>() : 0.0),
               path);
    }
  }
  // This last Finish refuses any top-level key that none of the steps above took.
  model.Finish();
  out.Line("END", "");
  return out.Take();
}

}  // namespace tavik
