/*
 * Runs a stack of scenes: it steps and draws the top one, passes input to it and changes scenes on
 * request. A request builds the new scene at once but only stores it in pendingChange_; step
 * applies it after the scenes have stepped, so that a scene is not destroyed by its own request.
 * During a timed transition the leaving scenes live on in passage_, and input is held back until
 * both are gone.
 */
#include "engine/director.h"

#include <cassert>
#include <utility>

namespace engine {
namespace {

// Set by the constructor and cleared by the destructor, so a second director can be made only
// after the first is gone.
Director* current = nullptr;

}  // namespace

Director& director() {
  assert(current);
  return *current;
}

// The complement of the seed starts the second generator elsewhere, so draws from it do not alter
// the sequence of the first.
Director::Director(const Services& services, const std::string& assetFolder, std::uint32_t seed)
    : services_(services),
      assets_(services.graphics, assetFolder),
      gameRandom_(seed),
      effectsRandom_(~seed) {
  assert(!current);
  current = this;
}

Director::~Director() {
  current = nullptr;
}

void Director::step() {
  if (passage_) passage_->outgoing->step();
  runningScene().step();

  if (passage_ && ++passage_->stepsDone >= stepsIn(passage_->transition.duration)) {
    // This destroys the scenes that left, and must come before releaseUnused, as their sprites may
    // still hold pictures.
    passage_.reset();
    inputEnabled_ = true;
    assets_.releaseUnused();
  }
  // A change asked for during a passage waits for its end. The slot is emptied before the change
  // is applied, so a scene uncovered by it can ask for another.
  if (pendingChange_ && !passage_) applyChange(*std::exchange(pendingChange_, std::nullopt));
}

void Director::render(Canvas& canvas) {
  if (passage_) {
    const double progress = passage_->stepsDone * stepTime / passage_->transition.duration;
    passage_->transition.draw(canvas, *passage_->outgoing, runningScene(), progress);
  } else {
    runningScene().render(canvas);
  }
}

void Director::touchBegan(Vec2 point) {
  cancelTouch();
  if (acceptsInput()) runningScene().touches().begin(point);
}

void Director::touchMoved(Vec2 point) {
  if (acceptsInput()) runningScene().touches().move(point);
}

void Director::touchEnded(Vec2 point) {
  if (acceptsInput()) {
    runningScene().touches().end(point);
  } else {
    // A touch that began before input was held back is called off rather than left open.
    cancelTouch();
  }
}

void Director::cancelTouch() {
  runningScene().touches().cancel();
}

void Director::wheelTurned(Vec2 point, double notchesUp) {
  if (acceptsInput()) runningScene().sendWheel(point, notchesUp);
}

void Director::keyReleased(KeyCode key) {
  if (acceptsInput()) runningScene().sendKey(key);
}

void Director::textTyped(std::string_view utf8) {
  if (acceptsInput()) runningScene().sendText(utf8);
}

bool Director::wantsText() const {
  return runningScene().wantsText();
}

bool Director::acceptsInput() const {
  return inputEnabled_ && !passage_ && !pendingChange_;
}

void Director::runFirstScene(const SceneFactory& build) {
  assert(stack_.empty());
  stack_.push_back(buildScene(build));
}

void Director::replaceScene(Scene& asker, const SceneFactory& build, Transition transition) {
  requestChange(asker, 1, build, transition);
}

void Director::replaceAllScenes(Scene& asker, const SceneFactory& build, Transition transition) {
  // The size is still right when the change is applied, since no other request is accepted in
  // between.
  requestChange(asker, stack_.size(), build, transition);
}

void Director::pushScene(Scene& asker, const SceneFactory& build, Transition transition) {
  requestChange(asker, 0, build, transition);
}

void Director::popScene(Scene& asker) {
  // With one scene left the call does nothing, so the stack never runs empty.
  if (stack_.size() > 1)
    requestChange(
        asker, 1, [] { return ScenePtr(); }, noTransition);
}

bool Director::mayChangeScene(const Scene& asker) const {
  return &asker == &runningScene() && !asker.isLeaving() && !pendingChange_;
}

void Director::requestChange(Scene& asker, std::size_t scenesLeaving, const SceneFactory& build,
                             Transition transition) {
  if (!mayChangeScene(asker)) return;
  asker.leaving_ = scenesLeaving > 0;
  // Before the new scene's build switches input off.
  if (scenesLeaving == 0) asker.inputWhenCovered_ = inputEnabled_;
  pendingChange_ = Change{scenesLeaving, buildScene(build), transition};
}

ScenePtr Director::buildScene(const SceneFactory& build) {
  building_ = true;
  ScenePtr scene = build();
  building_ = false;
  return scene;
}

void Director::applyChange(Change change) {
  cancelTouch();
  // The outgoing scene is noted before the stack changes. After a push it is still on the stack,
  // and otherwise passage.leaving owns it.
  Passage passage{change.transition, &runningScene()};
  for (std::size_t i = 0; i < change.scenesLeaving; ++i) {
    passage.leaving.push_back(std::move(stack_.back()));
    stack_.pop_back();
  }

  // Only a pop brings no scene: its factory gives null.
  if (change.incoming) {
    stack_.push_back(std::move(change.incoming));
  } else {
    // Whatever the popped scene did to the switch, the one beneath goes on as it was covered.
    inputEnabled_ = runningScene().inputWhenCovered_;
    runningScene().forEachTopmostFirst(&Node::sceneUncovered);
  }

  if (change.transition.kind == Transition::Kind::cut) {
    // A cut has no steps to wait for, so the leaving scenes go now, again before the pictures they
    // held.
    passage.leaving.clear();
    assets_.releaseUnused();
  } else {
    passage_ = std::move(passage);
  }
}

}  // namespace engine
