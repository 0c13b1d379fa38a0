// A picture that shows only a share of itself: a bar from its left end, or a ring clockwise from
// twelve o'clock. Its box is always the whole picture's.
#pragma once

#include "engine/sprite.h"

namespace engine {

class ProgressTimer : public Sprite {
public:
  enum class Shape { bar, radial };

  ProgressTimer(const std::string& pictureName, Shape shape, double percent);

  /// Adds one at the centre of the picture that frames it.
  static ProgressTimer* addTo(Node& frame, const std::string& pictureName, Shape shape,
                              double percent);

  double percent() const { return percent_; }
  /// Brought into 0 to 100.
  void setPercent(double percent);

  void draw(Canvas& canvas, const Transform& toWindow) override;

private:
  Shape shape_;
  double percent_ = 0;
};

}  // namespace engine
