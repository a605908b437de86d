/*
 * Formats a double as its shortest round-trip text with std::to_chars, then rewrites any exponent
 * as an upper-case E followed by a plain integer.
 */
#include "core/shortest_text.h"

#include <charconv>

namespace tavik {

std::string Shortest_Text(double value) {
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  std::string text(buffer, result.ptr);
  const std::size_t e = text.find('e');
  if (e == std::string::npos) return text;
  // "1e-05" -> "1E-5", "1.5e+20" -> "1.5E20".
  const int exponent = std::stoi(text.substr(e + 1));
  return text.substr(0, e) + "E" + std::to_string(exponent);
}

}  // namespace tavik
