// The actions that screens build their animations from:
//
//   hand->run(sequence(delay(1.0), placeAt(pan), moveTo(1.0, plate), park()));
//
// Each reads its starting values when it first runs, not when it is made.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/action.h"
#include "engine/geometry.h"

namespace engine {

/// backIn draws back before it leaves; backOut overshoots and settles.
enum class Ease { linear, backIn, backOut };

// Moves add up: each applies its step on top of whatever else displaced the node.
ActionPtr moveTo(Seconds duration, Vec2 target, Ease ease = Ease::linear);
ActionPtr moveBy(Seconds duration, Vec2 offset);
/// One arc, `height` above the straight line at its middle. The node's body is carried meanwhile,
/// and falls from rest from the target.
ActionPtr jumpTo(Seconds duration, Vec2 target, double height);

ActionPtr scaleTo(Seconds duration, Vec2 scale);
/// Takes the short way round.
ActionPtr rotateTo(Seconds duration, double degrees);
ActionPtr rotateBy(Seconds duration, double degrees);
ActionPtr fadeIn(Seconds duration);
ActionPtr fadeOut(Seconds duration);
/// For a Sprite: shows each picture for `frameTime`. The last one stays.
ActionPtr animate(const std::vector<std::string>& frames, Seconds frameTime);
/// For a ProgressTimer, in percent.
ActionPtr progressFromTo(Seconds duration, double from, double to);
ActionPtr delay(Seconds duration);

// These take no time.
ActionPtr call(std::function<void()> callback);
ActionPtr placeAt(Vec2 position);
ActionPtr park();
ActionPtr show();
ActionPtr hide();
/// Ends the node's actions too: nothing after it in a sequence runs.
ActionPtr removeSelf();

/// One after another; time left over by one goes to the next.
ActionPtr sequence(std::vector<ActionPtr> actions);
/// Side by side, until the longest ends.
ActionPtr spawn(std::vector<ActionPtr> actions);
ActionPtr repeat(int times, ActionPtr action);
ActionPtr repeatForever(ActionPtr action);

template <class... More>
std::vector<ActionPtr> actionList(More... more) {
  std::vector<ActionPtr> actions;
  (actions.push_back(std::move(more)), ...);
  return actions;
}

template <class... More>
ActionPtr sequence(ActionPtr first, More... more) {
  return sequence(actionList(std::move(first), std::move(more)...));
}

template <class... More>
ActionPtr spawn(ActionPtr first, More... more) {
  return spawn(actionList(std::move(first), std::move(more)...));
}

}  // namespace engine
