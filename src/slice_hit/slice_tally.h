// The column of icons that shows how many slices a round asks for, and blacks them out from the top
// as they stick. Owned by the round.
#pragma once

#include "engine/sprite.h"

namespace slice_hit {

class SliceTally : public engine::Node {
public:
  explicit SliceTally(int slicesNeeded);

  int stuckCount() const { return stuckCount_; }
  bool isFull() const { return stuckCount_ == static_cast<int>(sliceIcons_.size()); }

  /// True for the slice that wins the round. A lost round keeps its last icon white, and slices
  /// beyond the last are not counted.
  bool count(bool roundFailed);

private:
  engine::PicturePtr doneIcon_;
  std::vector<engine::Sprite*> sliceIcons_;
  int stuckCount_ = 0;
};

}  // namespace slice_hit
