// The record of the accelerated iteration of a load case (src/analysis/accelerated_iteration.h
// holds its routines): the states x the beam-column solve took and the states G(x) formed
// after it, Es then EI of every node, the last kAndersonDepth + 1 of each (a ring), and the
// work columns of the least-squares fit.
#ifndef TAVIK_CONTEXT_ANDERSON_HISTORY_H
#define TAVIK_CONTEXT_ANDERSON_HISTORY_H

#include <array>

#include "context/pile_nodes.h"

namespace tavik {

inline constexpr int kAndersonDepth = 5;
inline constexpr int kMixedValues = 2 * (kMaxNodeSlots + 1);  // Es then EI of every node
using MixedArray = std::array<double, kMixedValues>;

struct AndersonHistory {
  int count = 0;  // entries held (at most kAndersonDepth + 1)
  int next = 0;   // ring slot of the next entry
  std::array<MixedArray, kAndersonDepth + 1> x{};
  std::array<MixedArray, kAndersonDepth + 1> g{};
  std::array<MixedArray, kAndersonDepth> q{};  // orthonormal columns of the weighted fit
};

}  // namespace tavik

#endif  // TAVIK_CONTEXT_ANDERSON_HISTORY_H
