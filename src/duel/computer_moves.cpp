// How the computer plays the duel: one slice a move, at the pace that the player's score sets, or
// the germ while that is out.
#include <algorithm>

#include "duel/play_area.h"

namespace duel {

using namespace engine;

void MP_PlayArea::makeComputerMove() {
  after(pace().computerMoveDelay, &MP_PlayArea::makeComputerMove);
  if (germ_->isParked()) {
    takeFirstSliceThatFits();
  } else if (germ_->restsOnPan()) {
    claimGerm();
  }
}

void MP_PlayArea::takeFirstSliceThatFits() {
  for (Pan& pan : pans_) {
    for (int sixth = 0; sixth < slicesInPizza; ++sixth) {
      for (Plate& plate : computerPlates_) {
        if (pan.isFree(sixth) && !plate.holds(sixth)) return takeSlice(pan, sixth, plate);
      }
    }
  }
}

void MP_PlayArea::takeSlice(Pan& pan, int sixth, Plate& plate) {
  hand_->setPosition(pan.slicePosition(sixth));
  hand_->run(sequence(moveTo(computerSliceFlight, plate.position()), engine::park()));
  pan.serve(sixth, plate, computerSliceFlight);

  computerRefillPan_ = &pan;
  after(afterComputerMove, &MP_PlayArea::completeFullPlates);
  if (++computerMoves_ % movesPerGerm == 0) {
    germSpawnPan_ = &pan;
    after(afterComputerMove, &MP_PlayArea::putGermOnPan);
  } else {
    after(afterComputerMove, &MP_PlayArea::refillComputerPan);
  }
}

void MP_PlayArea::putGermOnPan() {
  germ_->appearOn(germSpawnPan_->position(), pizzaKind_);
}

void MP_PlayArea::claimGerm() {
  // The fullest plate; of equals, the first.
  germTargetPlate_ = &*std::ranges::max_element(playerPlates_, {}, &Plate::sliceCount);
  germ_->claim(pace().germThrowDelay, germTargetPlate_->position(), [this] { spoilPlayerPlate(); });
}

void MP_PlayArea::spoilPlayerPlate() {
  spoil(*germTargetPlate_);
  computerRefillPan_ = germSpawnPan_;
  after(0, &MP_PlayArea::refillComputerPan);
}

}  // namespace duel
