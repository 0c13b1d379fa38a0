// The actions that are made of other actions.
#include <algorithm>
#include <utility>

#include "engine/actions.h"

namespace engine {
namespace {

class Sequence : public Action {
public:
  explicit Sequence(std::vector<ActionPtr> actions) : actions_(std::move(actions)) {}

  // Resumes at the action that the last step left unfinished. With 0.5 to play, a fresh tween of
  // 0.2 gives back 0.3, and the next action gets that within the same step.
  std::optional<Seconds> advance(RunningAction& run, Seconds time) override {
    for (; current_ < actions_.size(); ++current_) {
      const auto left = actions_[current_]->advance(run, time);
      // A callback may have stopped the run, and then the actions after it must not touch the
      // node.
      if (!left || run.stopped) return std::nullopt;
      time = *left;
    }
    current_ = 0;
    return time;
  }

private:
  std::vector<ActionPtr> actions_;
  std::size_t current_ = 0;
};

class Spawn : public Action {
public:
  explicit Spawn(std::vector<ActionPtr> actions)
      : actions_(std::move(actions)), over_(actions_.size()) {}

  std::optional<Seconds> advance(RunningAction& run, Seconds time) override {
    // The group ends with its longest action, so it gives back the least time left: 0.3 and 0.1
    // make 0.1. With no actions at all it gives back everything.
    Seconds leastLeft = time;
    for (std::size_t i = 0; i < actions_.size(); ++i) {
      // An action that is over is ready to play again, so advancing it here would restart it while
      // the others finish.
      if (over_[i]) continue;
      const auto left = actions_[i]->advance(run, time);
      if (run.stopped) return std::nullopt;
      over_[i] = left.has_value();
      leastLeft = std::min(leastLeft, left.value_or(0));
    }
    if (std::ranges::count(over_, false) > 0) return std::nullopt;
    // Every flag is true at this point, so flipping clears them all for the next play.
    over_.flip();
    return leastLeft;
  }

private:
  std::vector<ActionPtr> actions_;
  std::vector<bool> over_;
};

class Repeat : public Action {
public:
  /// Without a count it never ends.
  Repeat(std::optional<int> times, ActionPtr action) : times_(times), action_(std::move(action)) {}

  std::optional<Seconds> advance(RunningAction& run, Seconds time) override {
    // fromStart is false on the first pass, which may be finishing a play begun in an earlier step
    // and so rightly need no more time. With a count of 0 nothing plays and all the time goes
    // back.
    for (bool fromStart = false; !times_ || played_ < *times_; fromStart = true) {
      const auto left = action_->advance(run, time);
      if (!left || run.stopped) return std::nullopt;
      // An endless loop of something that takes no time must still let the step end.
      if (!times_ && fromStart && *left == time) return std::nullopt;
      if (times_) ++played_;
      time = *left;
    }
    played_ = 0;
    return time;
  }

private:
  std::optional<int> times_;
  ActionPtr action_;
  int played_ = 0;
};

}  // namespace

ActionPtr sequence(std::vector<ActionPtr> actions) {
  return std::make_unique<Sequence>(std::move(actions));
}

ActionPtr spawn(std::vector<ActionPtr> actions) {
  return std::make_unique<Spawn>(std::move(actions));
}

ActionPtr repeat(int times, ActionPtr action) {
  return std::make_unique<Repeat>(times, std::move(action));
}

ActionPtr repeatForever(ActionPtr action) {
  return std::make_unique<Repeat>(std::nullopt, std::move(action));
}

}  // namespace engine
