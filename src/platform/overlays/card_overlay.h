// What the platform's dialogs share: the game dimmed behind a card that pops in with the mascot on
// it, and an answer that is given once, by a button's press.
#pragma once

#include <functional>
#include <string>

#include "engine/sprite.h"
#include "platform/overlays/overlay.h"

namespace platform {

class CardOverlay : public Overlay {
public:
  void draw(engine::Canvas& canvas, const engine::Transform& toWindow) override;

protected:
  /// `dimmerOpacity` is how much of the game is hidden, out of 255.
  CardOverlay(const std::string& cardPicture, int dimmerOpacity);

  engine::Sprite& card() const { return *card_; }
  engine::Sprite& mascot() const { return *mascot_; }
  bool isAnswered() const { return answered_; }
  /// The first answer presses its button, then calls `then` and closes; later ones do nothing.
  void answerBy(engine::Node& button, std::function<void()> then);

private:
  int dimmerOpacity_;
  engine::Sprite* card_;
  engine::Sprite* mascot_;
  bool answered_ = false;
};

}  // namespace platform
