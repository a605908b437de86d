// Numbers as the model writes them: the shortest decimal text (core/shortest_text.h), and
// the value in input units of a quantity the readers convert as they read it
// (SI section dimensions from mm, soil movements from mm, angles from degrees).
#ifndef TAVIK_MODEL_NUMBER_TEXT_H
#define TAVIK_MODEL_NUMBER_TEXT_H

#include "core/shortest_text.h"

namespace tavik {

// A reader stored `stored` = fl(v / divisor) for the input value v. Returns the input
// value whose shortest text reads back to `stored` through the same division, preferring
// the shortest text among the doubles next to stored * divisor.
double Input_Value_Before_Division(double stored, double divisor);

// A reader stored `stored` = fl(v * factor). The input value, likewise.
double Input_Value_Before_Product(double stored, double factor);

}  // namespace tavik

#endif  // TAVIK_MODEL_NUMBER_TEXT_H
