/*
 * Builds the ready-made actions from two kinds: a Tween, which calls a pose function with the part
 * of its duration gone by, and an Instant, which applies one effect and gives back all its time. A
 * tween's start function captures the node's values at the first step, and the pose it makes is
 * dropped at the end, so an action played again reads them afresh. Poses hold plain references to
 * the node, which works because the node owns the action.
 */
#include "engine/actions.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/context.h"
#include "engine/physics/body.h"
#include "engine/progress_timer.h"

namespace engine {
namespace {

/// Shows the action at a point of its way, 0 to 1.
using Pose = std::function<void(double)>;

class Tween : public Action {
public:
  /// `start` reads the starting values from the node.
  Tween(Seconds duration, std::function<Pose(Node&)> start)
      : duration_(duration), start_(std::move(start)) {}

  std::optional<Seconds> advance(RunningAction& run, Seconds time) override {
    if (!pose_) pose_ = start_(run.node);
    elapsed_ += time;
    // The tolerance lets a sum of steps that falls short of the duration by rounding count as the
    // end, instead of costing one more step.
    if (elapsed_ < duration_ - timeTolerance) {
      pose_(elapsed_ / duration_);
      return std::nullopt;
    }
    // The last pose is exactly 1, however far the step overshot. pose_ is emptied before the call,
    // so the next advance starts anew.
    std::exchange(pose_, nullptr)(1);
    // With a duration of 1.0 and 1.25 elapsed, 0.25 goes back to the caller. The floor of 0 is for
    // an end reached just within the tolerance.
    return std::max(0.0, std::exchange(elapsed_, 0) - duration_);
  }

private:
  Seconds duration_;
  std::function<Pose(Node&)> start_;
  Pose pose_;
  Seconds elapsed_ = 0;
};

class Instant : public Action {
public:
  explicit Instant(std::function<void(Node&)> effect) : effect_(std::move(effect)) {}

  std::optional<Seconds> advance(RunningAction& run, Seconds time) override {
    effect_(run.node);
    return time;
  }

private:
  std::function<void(Node&)> effect_;
};

ActionPtr tween(Seconds duration, std::function<Pose(Node&)> start) {
  return std::make_unique<Tween>(duration, std::move(start));
}

ActionPtr instant(std::function<void(Node&)> effect) {
  return std::make_unique<Instant>(std::move(effect));
}

// At 0.5 backIn gives 0.25 * (1.35079 - 1.70158), about -0.088, which is behind the start. backOut
// is the same curve turned round and gives about 1.088 there, past the target.
double eased(Ease ease, double t) {
  constexpr double overshoot = 1.70158;
  const auto backIn = [](double u) { return u * u * ((overshoot + 1) * u - overshoot); };
  // The end is answered apart, so that rounding in the curves cannot keep a move from its exact
  // target.
  if (ease == Ease::linear || t == 1) return t;
  return ease == Ease::backIn ? backIn(t) : 1 - backIn(1 - t);
}

/// Leads the node along a path. Keeping the disturbance apart from the path, instead of adding up
/// steps, lets an undisturbed move end exactly on its target.
Pose follow(Node& node, std::function<Vec2(double)> path) {
  return [&node, path = std::move(path), last = node.position(), drift = Vec2{}](double t) mutable {
    // Whatever else moved the node since the last pose is kept: if the path left it at x = 10 and
    // it is now at 13, drift grows by 3 and all later points shift by 3, the last one too.
    drift += node.position() - last;
    last = path(t) + drift;
    node.setPosition(last);
  };
}

ActionPtr fadeTo(Seconds duration, int opacity) {
  return tween(duration, [=](Node& node) -> Pose {
    return [=, &node, from = node.opacity()](double t) {
      node.setOpacity(static_cast<int>(std::lround(lerp(from, opacity, t))));
    };
  });
}

}  // namespace

ActionPtr moveTo(Seconds duration, Vec2 target, Ease ease) {
  return tween(duration, [=](Node& node) {
    return follow(
        node, [=, from = node.position()](double t) { return lerp(from, target, eased(ease, t)); });
  });
}

ActionPtr moveBy(Seconds duration, Vec2 offset) {
  return tween(duration, [=](Node& node) {
    return follow(node, [=, from = node.position()](double t) { return from + offset * t; });
  });
}

ActionPtr jumpTo(Seconds duration, Vec2 target, double height) {
  return tween(duration, [=](Node& node) -> Pose {
    if (node.body()) node.body()->velocity = {};
    return [&node, arc = follow(node, [=, from = node.position()](double t) {
                     // The factor 4t(1 - t) is 0 at both ends and 1 at the middle: a height of 80
                     // adds 60 a quarter of the way along.
                     return lerp(from, target, t) + Vec2{0, 4 * height * t * (1 - t)};
                   })](double t) {
      arc(t);
      if (node.body()) node.body()->carryThisStep();
    };
  });
}

ActionPtr scaleTo(Seconds duration, Vec2 scale) {
  return tween(duration, [=](Node& node) -> Pose {
    return [=, &node, from = node.scale()](double t) { node.setScale(lerp(from, scale, t)); };
  });
}

ActionPtr rotateTo(Seconds duration, double degrees) {
  return tween(duration, [=](Node& node) -> Pose {
    // The remainder lies within -180 and 180. From 350 to 10 it is 20, so the start is written as
    // -10, the same angle, and the node turns 20 degrees instead of 340.
    const double from = degrees - std::remainder(degrees - node.rotation(), 360.0);
    return [=, &node](double t) { node.setRotation(lerp(from, degrees, t)); };
  });
}

ActionPtr rotateBy(Seconds duration, double degrees) {
  return tween(duration, [=](Node& node) -> Pose {
    return [=, &node, from = node.rotation()](double t) { node.setRotation(from + degrees * t); };
  });
}

ActionPtr fadeIn(Seconds duration) {
  return fadeTo(duration, 255);
}

ActionPtr fadeOut(Seconds duration) {
  return fadeTo(duration, 0);
}

ActionPtr animate(const std::vector<std::string>& frames, Seconds frameTime) {
  std::vector<PicturePtr> pictures(frames.size());
  // The pictures are fetched when the action is made, so a missing one fails here and not in
  // mid-animation, and the action's pointers keep them from being released.
  std::ranges::transform(frames, pictures.begin(),
                         [](const std::string& name) { return assets().picture(name); });
  const auto count = static_cast<double>(pictures.size());
  return tween(frameTime * count, [=](Node& node) -> Pose {
    return [=, &sprite = dynamic_cast<Sprite&>(node)](double t) {
      // Four frames at t = 0.5 give frame 2. The tolerance keeps a t just short of a boundary from
      // showing the frame before, and the cap keeps t = 1 on the last.
      const double frame = std::min(t * count + timeTolerance, count - 1);
      sprite.setPicture(pictures[static_cast<std::size_t>(frame)]);
    };
  });
}

ActionPtr progressFromTo(Seconds duration, double from, double to) {
  return tween(duration, [=](Node& node) -> Pose {
    return [=, &timer = dynamic_cast<ProgressTimer&>(node)](double t) {
      timer.setPercent(lerp(from, to, t));
    };
  });
}

ActionPtr delay(Seconds duration) {
  // The empty pose makes a delay an ordinary tween, so it hands on its leftover time like the
  // rest.
  return tween(duration, [](Node&) -> Pose { return [](double) {}; });
}

ActionPtr call(std::function<void()> callback) {
  return instant([callback = std::move(callback)](Node&) { callback(); });
}

ActionPtr placeAt(Vec2 position) {
  return instant([=](Node& node) { node.setPosition(position); });
}

ActionPtr park() {
  return instant(&Node::park);
}

ActionPtr show() {
  return instant(&Node::show);
}

ActionPtr hide() {
  return instant(&Node::hide);
}

ActionPtr removeSelf() {
  return instant(&Node::removeFromParent);
}

}  // namespace engine
