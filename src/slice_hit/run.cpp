/*
 * Keeps a run's counters in globals and its best round in the saved PizzaHitLevel.
 */
#include "slice_hit/run.h"

#include "app/globals.h"
#include "app/save_keys.h"
#include "slice_hit/rules.h"

namespace slice_hit {

using namespace app;

int beginRound() {
  globals.SliceHitLevel = keys::PizzaHitLevel.read();
  ++globals.LevelCounter;
  return globals.SliceHitLevel;
}

void saveBestRound() {
  if (globals.LevelCounter >= globals.SliceHitLevel) {
    keys::PizzaHitLevel.write(globals.LevelCounter);
  }
}

void resetRun() {
  globals.LevelCounter = 0;
  globals.SliceHitScore = 0;
  globals.SliceHitSelectedLevel = 1;
}

bool claimContinueOffer() {
  ++globals.SliceHitAdsCNT;
  // At count 3, 3 % 2 is 1 and three wins earn the offer; at 4 there is none, but the wins are
  // kept.
  if (globals.SliceHitAdsCNT % levelOversPerOffer == 0) return false;
  if (globals.SliceHitVideoCNT < winsForAnOffer) return false;
  globals.SliceHitVideoCNT = 0;
  return true;
}

}  // namespace slice_hit
