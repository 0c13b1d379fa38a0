/*
 * Builds a shade that fades in, a card that grows a little too large before it settles, and a
 * mascot that moves with the card. answerBy plays the button's press first, so the callback and
 * the closing come about 0.12 seconds after the answer.
 */
#include "platform/overlays/card_overlay.h"

#include <utility>

#include "engine/actions.h"

namespace platform {

using namespace engine;

CardOverlay::CardOverlay(const std::string& cardPicture, int dimmerOpacity)
    : dimmerOpacity_(dimmerOpacity) {
  setOpacity(0);
  run(fadeIn(0.15));

  card_ = addPicture(cardPicture, {384, 610}, {0.8, 0.8});
  card_->run(sequence(scaleTo(0.1, {1.04, 1.04}), scaleTo(0.08, {1, 1})));
  mascot_ = card_->addPicture("exit_mascot.png", {340, 420});
  mascot_->setAnchor({0.5, 0.1});
}

void CardOverlay::draw(Canvas& canvas, const Transform& /*toWindow*/) {
  // The shade follows the overlay's own fade: a dimmer of 190 at opacity 128 gives about 95.
  canvas.fillRect({{}, designSize}, overlayShade.withAlpha(dimmerOpacity_ * opacity() / 255));
}

void CardOverlay::answerBy(Node& button, std::function<void()> then) {
  // The flag is set before the press is played, so a second click or key during the animation is
  // ignored.
  if (std::exchange(answered_, true)) return;
  button.run(sequence(scaleTo(0.06, {0.9, 0.9}), scaleTo(0.06, {1, 1}),
                      call([this, then = std::move(then)] {
                        then();
                        close();
                      })));
}

}  // namespace platform
