/*
 * Runs a countdown of fixed steps, one each time countDown() is called, and shows the rest as a
 * ring and as seconds. The button and the cancel command only set a flag, which the next
 * countDown() reads, so the player closes in one place however it ends.
 */
#include "platform/overlays/video_player.h"

#include "engine/label.h"
#include "engine/progress_timer.h"
#include "engine/widgets/button.h"
#include "platform/overlays/pizza_clip.h"

namespace platform {

using namespace engine;

VideoPlayer::VideoPlayer(std::function<void(bool)> ended)
    : ended_(std::move(ended)), stepsLeft_(stepsIn(PizzaClip::length)) {
  add<PizzaClip>();
  addPicture("clip_promise.png", {384, 52});
  add<Button>("clip_close.png", Vec2{702, 1238}, [this](Button&) { closeAsked_ = true; });

  Sprite* dial = addPicture("clip_dial.png", {66, 1240});
  ring_ = ProgressTimer::addTo(*dial, "clip_ring.png", ProgressTimer::Shape::radial, 100);
  seconds_ = dial->addLabel("", {overlayFont, 44}, dial->center());
  showTimeLeft();
  everyFrame(&VideoPlayer::countDown);
}

void VideoPlayer::obey(Command command) {
  if (command == Command::cancel) closeAsked_ = true;
}

void VideoPlayer::countDown() {
  --stepsLeft_;
  showTimeLeft();
  if (stepsLeft_ > 0 && !closeAsked_) return;
  close();
  // A close asked for during the very last step still counts as watched, since only the count
  // decides.
  ended_(stepsLeft_ == 0);
}

void VideoPlayer::showTimeLeft() {
  ring_->setPercent(100.0 * stepsLeft_ / stepsIn(PizzaClip::length));
  // Rounds up, so 0 shows only when no step is left: at 60 steps a second, 61 left shows 2 and 60
  // shows 1.
  seconds_->setText(std::to_string((stepsLeft_ + stepsPerSecond - 1) / stepsPerSecond));
}

}  // namespace platform
