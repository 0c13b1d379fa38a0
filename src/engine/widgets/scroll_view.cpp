/*
 * Scrolls content vertically by finger, wheel and momentum. Touches move it at once through
 * scrollTo and add up the distance; glide, called every frame, turns that into speed while the
 * finger is down, and afterwards lets the content coast, brake and spring back. The offset is 0 at
 * the top and range() at the bottom, and scrollTo places content and bar together. The range
 * depends on the lowest child, so that is measured again when a touch begins, the wheel turns or
 * the view jumps to the bottom.
 */
#include "engine/widgets/scroll_view.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene.h"

namespace engine {
namespace {

constexpr double dragThreshold = 12;
constexpr double wheelSpeed = 6;
constexpr double restingSpeed = 0.05;
/// A touch on content that moves faster than this stops it, and presses nothing.
constexpr double catchingSpeed = 3;

// What is left after each step.
constexpr double glideFriction = 0.95;
constexpr double brakeFriction = 0.6;
constexpr double springRelease = 0.82;

}  // namespace

/// The thumb beside the content: a rounded strip of the node's size.
class ScrollView::ScrollBar : public Node {
public:
  static constexpr double width = 8;
  static constexpr double inset = 30;

  using Node::setSize;

  void draw(Canvas& canvas, const Transform& toWindow) override {
    if (opacity() == 0) return;
    constexpr int capCorners = 7;
    constexpr double radius = width / 2;
    // Corners 0 to 6 trace the upper cap and 7 to 13 the lower; 14 wraps round to 0 and closes the
    // outline.
    const auto rim = [&](int corner) {
      const bool lower = corner / capCorners % 2 == 1;
      const double angle = -90 + 180.0 * (corner % capCorners) / (capCorners - 1);
      const Vec2 spoke = Vec2{0, radius}.rotated(angle);
      return lower ? Vec2{radius, radius} - spoke : Vec2{radius, size().y - radius} + spoke;
    };
    std::vector<Vertex> fan;
    for (int corner = 0; corner < 2 * capCorners; ++corner) {
      for (const Vec2 point : {center(), rim(corner), rim(corner + 1)}) {
        fan.push_back({toWindow(point), {}, Color{255, 246, 224}.withAlpha(opacity() * 3 / 5)});
      }
    }
    canvas.drawTriangles(nullptr, fan, Blend::normal);
  }
};

ScrollView::ScrollView(const Rect& view, Feel feel)
    : feel_(feel), content_(add<Node>()), bar_(add<ScrollBar>()), contentHeight_(view.size.y) {
  setAnchor({0, 0});
  setPosition(view.origin);
  setSize(view.size);
  scrollTo(0);
  everyFrame(&ScrollView::glide);
}

void ScrollView::setContentHeight(double height) {
  contentHeight_ = height;
  // NaN means not measured yet. Children may thus be added after this call; glide measures them,
  // and until then the lowest point counts as 0.
  lowest_ = std::numeric_limits<double>::quiet_NaN();
  scrollTo(0);
}

void ScrollView::scrollToBottom() {
  measure();
  speed_ = 0;
  scrollTo(range());
}

void ScrollView::setScrollBarOpacity(int opacity) {
  bar_->setOpacity(opacity);
}

Claim ScrollView::touchBegan(Vec2 point) {
  measure();
  fingerY_ = fromWindow(point).y;
  const bool moving = std::abs(speed_) > catchingSpeed;
  speed_ = draggedThisStep_ = 0;
  if (feel_ == Feel::map) {
    grip_ = Grip::dragging;
    // A map drags from the first movement and leaves other claimants their touch.
    return Claim::shared;
  }
  grip_ = Grip::pressed;
  if (moving) {
    grip_ = Grip::dragging;
    // Takes the touch from nodes asked earlier, such as a button on the content, so that catching
    // moving content presses nothing.
    scene()->touches().keepFor(this);
  }
  return Claim::exclusive;
}

void ScrollView::touchMoved(Vec2 point) {
  const double y = fromWindow(point).y;
  const double distance = y - fingerY_;
  if (grip_ == Grip::pressed) {
    // The finger's position is not updated here, so small moves add up: 5 and then 8 scroll by 13
    // at once.
    if (std::abs(distance) < dragThreshold) return;
    grip_ = Grip::dragging;
    scene()->touches().keepFor(this);
  }
  fingerY_ = y;
  draggedThisStep_ += distance;

  // Past an end the content follows the finger only half way.
  const double before = overshoot();
  scrollTo(offset_ + distance * (before == 0 ? 1 : 0.5));
  // A move that crosses an end is halved only beyond it: 10 units with 4 to spare scroll by 4 + 3.
  if (before == 0) scrollTo(offset_ - overshoot() / 2);
}

void ScrollView::touchEnded(Vec2 /*point*/) {
  grip_ = Grip::none;
  if (feel_ == Feel::map) speed_ = 0;
}

void ScrollView::touchCancelled() {
  grip_ = Grip::none;
  speed_ = 0;
}

void ScrollView::wheelTurned(double notchesUp) {
  measure();
  // Only adds speed; glide does the moving. One notch carries about 113 units if no end is in the
  // way.
  if (grip_ == Grip::none && range() > 0) speed_ -= notchesUp * wheelSpeed;
}

void ScrollView::glide() {
  if (std::isnan(lowest_)) measure();
  if (grip_ != Grip::none) {
    // Averaging lets a finger that rests before lifting lose its speed: 16 becomes 8, 4, 2.
    speed_ = (speed_ + draggedThisStep_) / 2;
    draggedThisStep_ = 0;
    return;
  }
  const double past = overshoot();
  speed_ *= past == 0 ? glideFriction : brakeFriction;
  if (std::abs(speed_) < restingSpeed) speed_ = 0;
  const double stillPast = std::abs(past) < 0.5 ? 0 : past * springRelease;
  // Replaces the excess by 0.82 of it: at no speed, 10 past an end becomes 8.2, then 6.7, and
  // below 0.5 it snaps to the end.
  scrollTo(offset_ - past + stillPast + speed_);
  // A map has no give: at an end it stops.
  if (feel_ == Feel::map && (offset_ == 0 || offset_ == range())) speed_ = 0;
}

void ScrollView::scrollTo(double offset) {
  // A list gives way by up to a third of its height at either end.
  const double reach = feel_ == Feel::list ? size().y / 3 : 0;
  offset_ = std::clamp(offset, -reach, range() + reach);
  // At offset 0 the top of the content meets the top of the view: heights 1000 and 300 give y =
  // -700.
  content_->setPosition({0, size().y - contentHeight_ + offset_});

  bar_->setVisible(range() > 0);
  // Also keeps the division by the range below from meeting zero.
  if (range() == 0) return;
  const double track = size().y - 2 * ScrollBar::inset;
  // The thumb takes the view's share of the content and shrinks past an end: view 300 and extent
  // 900 give 240 / 3 = 80, or 65 at 100 past.
  const double length = track * size().y / (extent() + 2 * std::abs(overshoot()));
  const double fromTop = (track - length) * (offset_ - overshoot()) / range();
  bar_->setSize({ScrollBar::width, length});
  bar_->setPosition(size() - Vec2{ScrollBar::inset, ScrollBar::inset + fromTop + length / 2});
}

void ScrollView::measure() {
  lowest_ = 0;
  bool first = true;
  for (const auto& child : content_->children()) {
    if (!child->isVisible()) continue;
    const double bottom = child->box().bottom();
    // The first visible child replaces the 0, so content that ends above 0 shortens the range;
    // with no visible child 0 stays.
    lowest_ = first ? bottom : std::min(lowest_, bottom);
    first = false;
  }
}

double ScrollView::extent() const {
  return contentHeight_ - (std::isnan(lowest_) ? 0 : lowest_);
}

double ScrollView::range() const {
  return std::max(0.0, extent() - size().y);
}

double ScrollView::overshoot() const {
  return offset_ - std::clamp(offset_, 0.0, range());
}

}  // namespace engine
