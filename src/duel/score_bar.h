// A side's completed plates out of the target, as a bar with the figures on it. Owned by the
// screen.
#pragma once

#include "engine/label.h"
#include "engine/progress_timer.h"

namespace duel {

class ScoreBar : public engine::Sprite {
public:
  struct Look {
    const char* frame;
    const char* fill;
    const char* font;
  };

  /// The fill starts empty, whatever the score.
  ScoreBar(const Look& look, engine::Vec2 position, int score, int target);

  int score() const { return score_; }
  void addPoint();

private:
  std::string figures() const;

  int score_;
  int target_;
  engine::ProgressTimer* fill_;
  engine::Label* label_;
};

}  // namespace duel
