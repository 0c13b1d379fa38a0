/*
 * Holds the round's progress as an index into a column of icons.
 */
#include "slice_hit/slice_tally.h"

#include "engine/context.h"

namespace slice_hit {

SliceTally::SliceTally(int slicesNeeded)
    : doneIcon_(engine::assets().picture("SH_SliceBlack.png")) {
  // The top icon comes first: 3 slices give heights 310, 240 and 170.
  for (int iconsBelow = slicesNeeded - 1; iconsBelow >= 0; --iconsBelow) {
    sliceIcons_.push_back(addPicture("SH_SliceWhite.png", {65, 170.0 + 70 * iconsBelow}));
  }
}

bool SliceTally::count(bool roundFailed) {
  if (isFull()) return false;
  // The index advances even when the round is lost, so isFull() turns true and throwing ends.
  engine::Sprite* icon = sliceIcons_[stuckCount_++];
  if (isFull() && roundFailed) return false;
  icon->setPicture(doneIcon_);
  return isFull();
}

}  // namespace slice_hit
