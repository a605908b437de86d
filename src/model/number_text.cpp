#include "model/number_text.h"

#include <charconv>
#include <cmath>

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

namespace {

// The neighbours of `estimate` (a few ulps either way) that `forward` maps to `stored`;
// of those, the one with the shortest text (the estimate itself on a tie).
template <typename Forward>
double Preimage(double stored, double estimate, Forward forward) {
  constexpr int kUlpsEachWay = 8;
  double best = estimate;
  std::size_t best_length = std::string::npos;
  double below = estimate;
  double above = estimate;
  for (int step = 0; step <= kUlpsEachWay; ++step) {
    for (double candidate : {below, above}) {
      if (!std::isfinite(candidate) || forward(candidate) != stored) continue;
      const std::size_t length = Shortest_Text(candidate).size();
      if (length < best_length) {
        best = candidate;
        best_length = length;
      }
    }
    below = std::nextafter(below, -HUGE_VAL);
    above = std::nextafter(above, HUGE_VAL);
  }
  return best;
}

}  // namespace

double Input_Value_Before_Division(double stored, double divisor) {
  return Preimage(stored, stored * divisor, [divisor](double v) { return v / divisor; });
}

double Input_Value_Before_Product(double stored, double factor) {
  return Preimage(stored, stored / factor, [factor](double v) { return v * factor; });
}

}  // namespace tavik
