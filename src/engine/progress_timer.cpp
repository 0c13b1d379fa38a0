/*
 * Draws a share of a picture as plain triangles. Each corner is a point of the unit square, used
 * as the texture coordinate and, times the size, as the position, so the picture is cut off rather
 * than squeezed.
 */
#include "engine/progress_timer.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<Vec2> leftPart(double fraction) {
  // Two triangles; a fraction of 0.25 puts the right edge a quarter across both box and picture.
  return {{0, 0}, {fraction, 0}, {fraction, 1}, {0, 0}, {fraction, 1}, {0, 1}};
}

}  // namespace

ProgressTimer::ProgressTimer(const std::string& pictureName, Shape shape, double percent)
    : Sprite(pictureName), shape_(shape) {
  setPercent(percent);
}

ProgressTimer* ProgressTimer::addTo(Node& frame, const std::string& pictureName, Shape shape,
                                    double percent) {
  auto* timer = frame.add<ProgressTimer>(pictureName, shape, percent);
  timer->setPosition(frame.center());
  return timer;
}

void ProgressTimer::setPercent(double percent) {
  percent_ = std::clamp(percent, 0.0, 100.0);
}

void ProgressTimer::draw(Canvas& canvas, const Transform& toWindow) {
  if (percent_ == 0) return;
  const double fraction = percent_ / 100;
  std::vector<Vertex> vertices;
  for (const Vec2 corner : shape_ == Shape::bar ? leftPart(fraction) : clockSector(fraction)) {
    vertices.push_back({toWindow(corner * size()), corner, white.withAlpha(opacity())});
  }
  canvas.drawTriangles(&texture(), vertices, Blend::normal);
}

}  // namespace engine
