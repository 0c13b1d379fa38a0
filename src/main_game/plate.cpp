/*
 * Keeps what lies on a plate twice over: as a kind for each position, for the rules, and as a
 * sprite for each, for the eye. take and clear change both together, so a slot shows exactly when
 * its kind is not noSlice.
 */
#include "main_game/plate.h"

#include <algorithm>

#include "app/layout.h"

namespace main_game {

using namespace engine;

ActionPtr wipeForever() {
  return repeatForever(animate(app::numbered("XQ_PA_wipe_ani_{}.png", 1, 7), 0.1));
}

Plate::Plate(Vec2 position, const SliceSet& slices)
    : Sprite("XQ_PA_BasePlate.png"), slices_(slices) {
  setPosition(position);
  addPicture("XQ_PA_pizza_up_part.png", center());
  // The first kind's pictures only fill the slots until take sets the real ones.
  for (int p = 1; p <= positionCount; ++p) {
    slots_[p - 1] = addPicture(slices.pictureOf({slices.firstKind, p}), center());
  }
  clear();

  highlight_ = addPicture(spongePicture, center());
  highlight_->run(wipeForever());
  highlight_->hide();
}

bool Plate::covers(Vec2 pointInTray) const {
  // Half the plate's width serves as the radius, so a turn of the plate makes no difference.
  return (pointInTray - position()).length() <= center().x;
}

std::vector<std::string> Plate::slicePictures() const {
  std::vector<std::string> pictures;
  for (const Sprite* slot : slots_) {
    if (slot->isVisible()) pictures.push_back(slot->pictureName());
  }
  return pictures;
}

void Plate::take(Slice slice) {
  // This overwrites, so the caller asks hasRoomAt first. Position 6 goes to index 5.
  kinds_[slice.position - 1] = slice.kind;
  Sprite& slot = *slots_[slice.position - 1];
  slot.setPicture(slices_.pictureOf(slice));
  slot.show();
}

void Plate::clear() {
  kinds_.fill(noSlice);
  for (Sprite* slot : slots_) slot->hide();
}

void Plate::setHighlighted(bool on) {
  highlight_->setVisible(on);
}

int Plate::sliceCount() const {
  return positionCount - static_cast<int>(std::ranges::count(kinds_, noSlice));
}

}  // namespace main_game
