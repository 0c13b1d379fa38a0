/*
 * Draws one moment of a scene change. A fade shows one scene at a time under black; otherwise the
 * incoming scene is drawn over the outgoing one, within a growing sector.
 */
#include "engine/transition.h"

#include <cmath>

#include "engine/scene.h"

namespace engine {

void Transition::draw(Canvas& canvas, Scene& outgoing, Scene& incoming, double progress) const {
  if (kind == Kind::fade) {
    (progress < 0.5 ? outgoing : incoming).render(canvas);
    // Peaks at 1 halfway, where the scenes swap unseen; progress 0.25 gives 0.5, an alpha of 127.
    const double darkness = 1 - std::abs(2 * progress - 1);
    canvas.fillRect({{}, designSize}, black.withAlpha(static_cast<int>(255 * darkness)));
    return;
  }
  outgoing.render(canvas);
  std::vector<Vec2> uncovered = clockSector(progress);
  for (Vec2& corner : uncovered) corner = corner * designSize;
  canvas.drawMasked(uncovered, [&] { incoming.render(canvas); });
}

}  // namespace engine
