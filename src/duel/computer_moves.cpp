// How the computer plays the duel: one slice a step, or the germ while that is out.
#include <algorithm>

#include "duel/play_area.h"

namespace duel {

using namespace engine;

void MP_PlayArea::ComputerLogic() {
  after(pace().ComputerMoveDelay, &MP_PlayArea::ComputerLogic);
  if (germ_->isParked()) {
    takeFirstSliceThatFits();
  } else if (germ_->restsOnPan()) {
    claimGerm();
  }
}

void MP_PlayArea::takeFirstSliceThatFits() {
  for (Pan& pan : MiddlePan_) {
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
  after(0.6, &MP_PlayArea::CheckPlateFill);
  if (++computerMoves_ % movesPerGerm == 0) {
    germSpawnPan_ = &pan;
    after(0.6, &MP_PlayArea::GenerateGerms);
  } else {
    after(0.6, &MP_PlayArea::GenerateMiddlePlatePizza2);
  }
}

void MP_PlayArea::GenerateGerms() {
  germ_->appearOn(germSpawnPan_->position(), PizzaKind_);
}

void MP_PlayArea::claimGerm() {
  // The fullest plate; of equals, the first.
  germTargetPlate_ = &*std::ranges::max_element(playerPlates_, {}, &Plate::sliceCount);
  germ_->claim(pace().GermThrowDelay, germTargetPlate_->position(), [this] { RemovePlate(); });
}

void MP_PlayArea::RemovePlate() {
  spoil(*germTargetPlate_);
  computerRefillPan_ = germSpawnPan_;
  after(0, &MP_PlayArea::GenerateMiddlePlatePizza2);
}

}  // namespace duel
