// A number as a person writes it, not in a fixed-width field: the shortest decimal text that
// reads back to the same double.
#ifndef TAVIK_CORE_SHORTEST_TEXT_H
#define TAVIK_CORE_SHORTEST_TEXT_H

#include <string>

namespace tavik {

// The shortest text that the free-format reader reads back to `value` exactly: plain digits
// where that is shortest ("50", "0.75", "29000000"), else an exponent without a plus sign
// or leading zeros ("1E-5", "2.54E-22"). `value` is finite.
std::string Shortest_Text(double value);

}  // namespace tavik

#endif  // TAVIK_CORE_SHORTEST_TEXT_H
