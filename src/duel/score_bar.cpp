/*
 * Shows a score against a target as a bar and a label.
 */
#include "duel/score_bar.h"

#include <fmt/core.h>

#include "app/layout.h"

namespace duel {

using namespace engine;

// The label's first text comes from figures(), which reads score_ and target_, so those two must
// stay declared before label_.
ScoreBar::ScoreBar(const Look& look, Vec2 position, int score, int target)
    : Sprite(look.frame),
      score_(score),
      target_(target),
      fill_(ProgressTimer::addTo(*this, look.fill, ProgressTimer::Shape::bar, 0)),
      label_(addLabel(figures(), {.font = look.font, .size = 30, .outline = app::ink}, center())) {
  setPosition(position);
}

void ScoreBar::addPoint() {
  ++score_;
  // 100.0 keeps the division from dropping fractions: 1 of 4 gives 25.
  fill_->setPercent(100.0 * score_ / target_);
  label_->setText(figures());
}

std::string ScoreBar::figures() const {
  return fmt::format("{}/{}", score_, target_);
}

}  // namespace duel
