#include "model/number_text.h"

#include <cmath>

namespace tavik {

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
