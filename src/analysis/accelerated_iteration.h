// The opt-in accelerated iteration of a load case (`tavik run --accelerate`, never the
// keyword input): Anderson mixing of the state the beam-column solve takes, the soil moduli
// Es and the bending stiffnesses EI of the nodes. The literal scheme solves with the moduli
// and stiffnesses formed from the previous solution, x(k+1) = G(x(k)); near the cracking
// plateau of a section that fixed point is approached at about 1 % per iteration. The mixed
// step takes the combination of the last few G values whose residuals G(x) - x cancel best
// (least squares, each node weighted by the size of its value), which extrapolates along the
// slow direction. The convergence test is unchanged (the largest change of deflection
// between two solutions within the tolerance), so a converged case meets the same criterion.
#ifndef TAVIK_ANALYSIS_ACCELERATED_ITERATION_H
#define TAVIK_ANALYSIS_ACCELERATED_ITERATION_H

#include "context/anderson_history.h"

namespace tavik {

// Starts the history of a load case.
void Reset_Accelerated_Iteration(AndersonHistory& history);

// Before the moduli and stiffnesses of an iteration are formed: records the state x the
// iteration solved with (the nodes' Es and EI).
void Record_Solved_State(const PileNodes& nodes, AndersonHistory& history);

// After the moduli and stiffnesses G(x) are formed (in the nodes): records G(x) and, with
// `mix`, replaces the nodes' Es and EI by the mixed state. A mixed state with a value that is
// not finite, or not positive where G(x) is, is not used: the nodes keep G(x) and the history
// restarts from this iteration. Returns whether the nodes hold a mixed state.
//
// A change of deflection within the tolerance after a mixed step does not show convergence
// (mixing can stall short of the fixed point): the caller then takes a plain step (mix false)
// and accepts convergence only from a solution of a plain step, the literal scheme's test.
bool Accelerate_Iteration(PileNodes& nodes, AndersonHistory& history, bool mix);

}  // namespace tavik

#endif  // TAVIK_ANALYSIS_ACCELERATED_ITERATION_H
