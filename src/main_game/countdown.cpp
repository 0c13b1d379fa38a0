/*
 * Runs a bar down to zero and calls onTimeUp_ when it gets there; a refill restarts the run from a
 * higher level.
 */
#include "main_game/countdown.h"

#include "app/layout.h"
#include "engine/actions.h"
#include "main_game/rules.h"

namespace main_game {

using namespace engine;

Countdown::Countdown(Seconds duration, std::function<void()> onTimeUp)
    : Sprite("XQ_PA_progressbar.png"),
      duration_(duration),
      onTimeUp_(std::move(onTimeUp)),
      bar_(
          ProgressTimer::addTo(*this, "XQ_PA_progressbar_up.png", ProgressTimer::Shape::bar, 100)) {
  setPosition(Vec2{397, 908} + app::topBarLift);
  runDown();
}

void Countdown::refill() {
  // The old run has to end first, or it would keep pulling the bar down and report the time as up
  // too early.
  stop();
  bar_->setPercent(bar_->percent() + refillPercent);
  runDown();
}

void Countdown::runDown() {
  const double percent = bar_->percent();
  bar_->run(
      sequence(progressFromTo(timeAfterRefill(percent, duration_), percent, 0), call(onTimeUp_)));
}

}  // namespace main_game
