#include "analysis/accelerated_iteration.h"

#include <algorithm>
#include <cmath>

namespace tavik {

namespace {

constexpr int kRing = kAndersonDepth + 1;
// A node's value is weighted by 1 / max(|G|, this fraction of the largest |G| of its kind),
// so that the fit balances relative changes of Es and EI, whose units differ by many orders.
constexpr double kWeightFloor = 1.0e-6;
// A difference column whose weighted norm falls below this fraction of its norm before
// orthogonalisation adds nothing the earlier columns do not: it is left out of the fit.
constexpr double kDependentColumn = 1.0e-10;

int Slot(int index) {
  return ((index % kRing) + kRing) % kRing;
}

// The position of Es (k = 0) or EI (k = 1) of node i in a MixedArray.
int At(int kind, int i) {
  return kind * (kMaxNodeSlots + 1) + i;
}

void Keep_Only_Newest(AndersonHistory& history) {
  const int newest = Slot(history.next - 1);
  if (newest != 0) {
    history.x[0] = history.x[newest];
    history.g[0] = history.g[newest];
  }
  history.count = 1;
  history.next = 1;
}

}  // namespace

void Reset_Accelerated_Iteration(AndersonHistory& history) {
  history.count = 0;
  history.next = 0;
}

void Record_Solved_State(const PileNodes& nodes, AndersonHistory& history) {
  MixedArray& x = history.x[history.next];
  for (int i = 1; i <= nodes.i_Num_Nodes; ++i) {
    x[At(0, i)] = nodes.rd_NodeEs[i];
    x[At(1, i)] = nodes.rd_NodeEI[i];
  }
}

bool Accelerate_Iteration(PileNodes& nodes, AndersonHistory& history, bool mix) {
  const int n = nodes.i_Num_Nodes;
  const int newest = history.next;
  MixedArray& g_new = history.g[newest];
  for (int i = 1; i <= n; ++i) {
    g_new[At(0, i)] = nodes.rd_NodeEs[i];
    g_new[At(1, i)] = nodes.rd_NodeEI[i];
  }
  history.next = Slot(newest + 1);
  history.count = std::min(history.count + 1, kRing);
  if (history.count < 2 || !mix) return false;

  const MixedArray& x_new = history.x[newest];
  std::array<double, 2> floor{};
  for (int kind = 0; kind < 2; ++kind) {
    double largest = 0.0;
    for (int i = 1; i <= n; ++i) largest = std::max(largest, std::fabs(g_new[At(kind, i)]));
    floor[kind] = std::max(largest * kWeightFloor, 1.0e-300);
  }
  auto weight = [&](int kind, int i) {
    return 1.0 / std::max(std::fabs(g_new[At(kind, i)]), floor[kind]);
  };

  // The columns dF(j) = f(j+1) - f(j), f = G(x) - x, of consecutive entries (oldest first),
  // weighted and orthonormalised (modified Gram-Schmidt); R is upper triangular.
  const int columns = history.count - 1;
  const int oldest = Slot(newest - columns);
  std::array<std::array<double, kAndersonDepth>, kAndersonDepth> r{};
  std::array<int, kAndersonDepth> used{};  // the entry (as offset from the oldest) of column
  int kept = 0;
  for (int j = 0; j < columns; ++j) {
    const int a = Slot(oldest + j);
    const int b = Slot(oldest + j + 1);
    MixedArray& q = history.q[kept];
    double norm_before = 0.0;
    for (int kind = 0; kind < 2; ++kind) {
      for (int i = 1; i <= n; ++i) {
        const int at = At(kind, i);
        const double df =
            (history.g[b][at] - history.x[b][at]) - (history.g[a][at] - history.x[a][at]);
        q[at] = weight(kind, i) * df;
        norm_before += q[at] * q[at];
      }
    }
    for (int c = 0; c < kept; ++c) {
      double dot = 0.0;
      for (int kind = 0; kind < 2; ++kind) {
        for (int i = 1; i <= n; ++i) dot += history.q[c][At(kind, i)] * q[At(kind, i)];
      }
      r[c][kept] = dot;
      for (int kind = 0; kind < 2; ++kind) {
        for (int i = 1; i <= n; ++i) q[At(kind, i)] -= dot * history.q[c][At(kind, i)];
      }
    }
    double norm = 0.0;
    for (int kind = 0; kind < 2; ++kind) {
      for (int i = 1; i <= n; ++i) norm += q[At(kind, i)] * q[At(kind, i)];
    }
    if (!(norm > kDependentColumn * kDependentColumn * norm_before) || norm == 0.0) continue;
    norm = std::sqrt(norm);
    for (int kind = 0; kind < 2; ++kind) {
      for (int i = 1; i <= n; ++i) q[At(kind, i)] /= norm;
    }
    r[kept][kept] = norm;
    used[kept] = j;
    ++kept;
  }
  if (kept == 0) return false;

  // gamma = R^-1 Q^T W f(newest).
  std::array<double, kAndersonDepth> rhs{};
  for (int c = 0; c < kept; ++c) {
    double dot = 0.0;
    for (int kind = 0; kind < 2; ++kind) {
      for (int i = 1; i <= n; ++i) {
        const int at = At(kind, i);
        dot += history.q[c][at] * weight(kind, i) * (g_new[at] - x_new[at]);
      }
    }
    rhs[c] = dot;
  }
  std::array<double, kAndersonDepth> gamma{};
  for (int c = kept - 1; c >= 0; --c) {
    double sum = rhs[c];
    for (int d = c + 1; d < kept; ++d) sum -= r[c][d] * gamma[d];
    gamma[c] = sum / r[c][c];
  }

  // x(next) = G(newest) - sum gamma dG(j).
  bool usable = true;
  for (int kind = 0; kind < 2 && usable; ++kind) {
    for (int i = 1; i <= n; ++i) {
      const int at = At(kind, i);
      double mixed = g_new[at];
      for (int c = 0; c < kept; ++c) {
        const int a = Slot(oldest + used[c]);
        const int b = Slot(oldest + used[c] + 1);
        mixed -= gamma[c] * (history.g[b][at] - history.g[a][at]);
      }
      if (!std::isfinite(mixed) || (mixed <= 0.0 && g_new[at] > 0.0)) {
        usable = false;
        break;
      }
      history.q[0][at] = mixed;  // the fit is done: its first column holds the result
    }
  }
  if (!usable) {
    Keep_Only_Newest(history);
    return false;
  }
  for (int i = 1; i <= n; ++i) {
    nodes.rd_NodeEs[i] = history.q[0][At(0, i)];
    nodes.rd_NodeEI[i] = history.q[0][At(1, i)];
  }
  return true;
}

}  // namespace tavik
