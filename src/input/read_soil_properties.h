// The property lines of one soil layer in the "SOIL LAYERS" block: which values a layer
// reads, and in which order, follows from the text of its soil type code (SoftClay, Sand,
// User p-y, ...), never from its index number. Shared by the soil layer reader and the model
// writer (src/model), which writes the lines in the same order.
#ifndef TAVIK_INPUT_READ_SOIL_PROPERTIES_H
#define TAVIK_INPUT_READ_SOIL_PROPERTIES_H

#include <array>
#include <string_view>

#include "context/run_context.h"
#include "core/problem_data.h"

namespace tavik {

inline constexpr std::string_view kSoilLayersBlock = "SOIL LAYERS";

// What one property line of a layer holds, per soil type code, in the order of the line.
// The reader and the model writer share this table.
enum class SoilValue {
  kUnitWeight,              // effective unit weight
  kCohesion,                // c; qu of WeakRock, Vuggy LS and MassRock
  kFrictionAngle,           // phi, degrees
  kEpsilon50,               // strain at 50 % of the peak stress; krm of WeakRock
  kJFactor,                 // J of SoftClyJ
  kSubgradeModulus,         // k (0 selects the criterion's default); Em of WeakRock, Ei of MassRock
  kRQD,                     // percent
  kTestType,                // Piedmont: 1 SPT, 2 CPT, 3 DMT, 4 PMT (integer)
  kN60,                     // SPT blow count
  kConeTipResistance,       // qc
  kDilatometerModulus,      // ED
  kPressuremeterModulus,    // EPMT
  kElasticSubgradeModulus,  // Es of Elast SG
  kUserCurvePoints,         // User p-y: the number n of (y, p) point lines after this line
};

inline constexpr int kMaxValuesPerLine = 6;

// The layout of the top line and of the bottom line of one soil type code.
struct SoilCodeLayout {
  std::string_view Code;  // the significant characters of the code text
  int NumValues;
  std::array<SoilValue, kMaxValuesPerLine> Values;
};

// The codes in the order the reader compares them.
inline constexpr std::array<SoilCodeLayout, 17> kSoilCodeLayouts = {{
    {"SoftClay", 3, {SoilValue::kUnitWeight, SoilValue::kCohesion, SoilValue::kEpsilon50}},
    {"SoftClyJ",
     4,
     {SoilValue::kUnitWeight, SoilValue::kCohesion, SoilValue::kEpsilon50, SoilValue::kJFactor}},
    {"StfClyBW",
     4,
     {SoilValue::kUnitWeight, SoilValue::kCohesion, SoilValue::kEpsilon50,
      SoilValue::kSubgradeModulus}},
    {"StfClyAW", 3, {SoilValue::kUnitWeight, SoilValue::kCohesion, SoilValue::kEpsilon50}},
    {"StfClyAK",
     4,
     {SoilValue::kUnitWeight, SoilValue::kCohesion, SoilValue::kEpsilon50,
      SoilValue::kSubgradeModulus}},
    {"Sand", 3, {SoilValue::kUnitWeight, SoilValue::kFrictionAngle, SoilValue::kSubgradeModulus}},
    {"API Sand",
     3,
     {SoilValue::kUnitWeight, SoilValue::kFrictionAngle, SoilValue::kSubgradeModulus}},
    {"Liq Sand", 1, {SoilValue::kUnitWeight}},
    {"WeakRock",
     5,
     {SoilValue::kUnitWeight, SoilValue::kCohesion, SoilValue::kSubgradeModulus, SoilValue::kRQD,
      SoilValue::kEpsilon50}},
    {"Vuggy LS", 2, {SoilValue::kUnitWeight, SoilValue::kCohesion}},
    {"Piedmont",
     6,
     {SoilValue::kUnitWeight, SoilValue::kTestType, SoilValue::kN60, SoilValue::kConeTipResistance,
      SoilValue::kDilatometerModulus, SoilValue::kPressuremeterModulus}},
    {"Cem Silt",
     5,
     {SoilValue::kUnitWeight, SoilValue::kCohesion, SoilValue::kFrictionAngle,
      SoilValue::kSubgradeModulus, SoilValue::kEpsilon50}},
    {"KS Loess", 2, {SoilValue::kUnitWeight, SoilValue::kConeTipResistance}},
    {"Elast SG", 2, {SoilValue::kUnitWeight, SoilValue::kElasticSubgradeModulus}},
    {"User p-y", 2, {SoilValue::kUnitWeight, SoilValue::kUserCurvePoints}},
    {"Frz Soil", 0, {}},
    {"MassRock", 3, {SoilValue::kUnitWeight, SoilValue::kCohesion, SoilValue::kSubgradeModulus}},
}};

// The layout of a code text (trailing blanks ignored); null for an undefined code.
const SoilCodeLayout* Find_Soil_Code_Layout(std::string_view code);

// The field of a property point (or the layer's subgrade modulus) that holds a real value;
// null for the two integer values (test type, number of user p-y points).
double* Soil_Value_Field(SoilValue value, SoilPropertyPoint& point, double& subgrade_modulus);

// True for the 17 soil type codes a layer may use (SoftClay ... MassRock, Frz Soil); false
// for the "Undefined" entries of the code table and for the blank code of an index outside
// the table. `code` is the 10-character code text; trailing blanks are ignored.
bool Is_Defined_Soil_Code(std::string_view code);

// Reads the property lines that follow a layer's heading line for the soil type code `code`
// (one of the defined codes): the top line into layer.Top, the bottom line into
// layer.Bottom; the subgrade modulus k (Em for WeakRock, the intact rock modulus Ei for
// MassRock) of each line into SubgradeModulusTop / SubgradeModulusBottom; for User p-y the
// point lines of the top and bottom curves into UserCurveTop / UserCurveBottom. A MassRock
// line holds the effective unit weight, the uniaxial compressive strength qu (in Cohesion)
// and Ei. Frz Soil reads no line.
// Values are stored as read, in the input units of the run (no conversion). Fields the code
// does not read are left as they are (zero in a fresh layer).
// Errors (the run is ended and the routine returns at once): end of the file (input error
// 99), a value that is not a number (90), a Piedmont test type outside 1 to 4 (92), a user
// p-y curve of more than 30 points (91, before any point is stored) or fewer than 2 (92).
void Read_Soil_Properties(RunContext& run, std::string_view code, SoilLayer& layer);

}  // namespace tavik

#endif  // TAVIK_INPUT_READ_SOIL_PROPERTIES_H
