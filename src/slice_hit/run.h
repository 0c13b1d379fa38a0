// The bookkeeping of a run, which is the rounds played from round 1 until the player gives up. Its
// counters live in the globals, since every round is a scene of its own.
#pragma once

namespace slice_hit {

/// Counts a new round, and gives the best round as it stands.
int beginRound();
/// Stores the current round, unless a later one has been reached before.
void saveBestRound();
void resetRun();
/// Counts a lost round, and tells whether the player is offered a continue for it.
bool claimContinueOffer();

}  // namespace slice_hit
