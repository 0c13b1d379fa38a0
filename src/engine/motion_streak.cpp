/*
 * Keeps a queue of joints, oldest first, and draws it as a tapering ribbon. extendTo adds joints
 * at the back, age drains their life each frame and drops spent ones from the front, and draw
 * rebuilds the triangles from what is left.
 */
#include "engine/motion_streak.h"

#include <algorithm>
#include <cmath>

#include "engine/context.h"

namespace engine {

// The parameter is moved from first, so the picture's name is read from style_, which must stay
// declared before picture_.
MotionStreak::MotionStreak(Style style)
    : style_(std::move(style)), picture_(assets().picture(style_.picture)) {
  everyFrame(&MotionStreak::age);
}

void MotionStreak::extendTo(Vec2 point) {
  // Distance is measured from the last joint kept, so small moves add up until they reach
  // minSegment.
  if (joints_.empty() || (point - joints_.back().point).length() >= style_.minSegment) {
    joints_.push_back({point, 1});
  }
}

void MotionStreak::age() {
  for (Joint& joint : joints_) joint.life = std::max(0.0, joint.life - stepTime / style_.fadeTime);
  // One spent joint stays as the ribbon's pointed tail.
  while (joints_.size() > 1 && joints_[1].life == 0) joints_.pop_front();
}

void MotionStreak::draw(Canvas& canvas, const Transform& toWindow) {
  if (joints_.size() < 2) return;
  const std::size_t last = joints_.size() - 1;

  std::vector<Vertex> edges;
  Vec2 across;
  for (std::size_t i = 0; i <= last; ++i) {
    const Joint& joint = joints_[i];
    const Vec2 along = joints_[std::min(i + 1, last)].point - joints_[i == 0 ? 0 : i - 1].point;
    // When the neighbours coincide, the previous direction stays in use, which avoids dividing by
    // zero.
    if (along.length() > 0) across = Vec2{-along.y, along.x} * (1 / along.length());
    const double taper = i == 0 ? 0 : std::sqrt(joint.life);
    const Vec2 half = across * (style_.width * taper / 2);
    const Color color = style_.color.withAlpha(static_cast<int>(255 * std::sqrt(joint.life)));
    edges.push_back({toWindow(joint.point + half), {0, 0.5}, color});
    edges.push_back({toWindow(joint.point - half), {1, 0.5}, color});
  }

  // The head comes to a point just ahead of the newest joint.
  const Vec2 head = joints_.back().point + Vec2{across.y, -across.x} * (style_.width * 0.8);
  edges.push_back({toWindow(head), {0.5, 0.5}, edges.back().color});

  std::vector<Vertex> triangles;
  // Each run of three neighbouring edge points is a triangle: two joints and the head make five
  // points, so three triangles.
  for (std::size_t i = 0; i + 2 < edges.size(); ++i) {
    triangles.insert(triangles.end(), {edges[i], edges[i + 1], edges[i + 2]});
  }
  canvas.drawTriangles(picture_->texture.get(), triangles, Blend::normal);
}

}  // namespace engine
