/*
 * Slides a board with a line of text in, holds it for eight seconds and slides it out, after which
 * the node removes itself. Both the timer and an early dismissal go through leave.
 */
#include "platform/overlays/notice.h"

#include <utility>

#include "engine/actions.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "platform/overlays/overlay.h"

namespace platform {

using namespace engine;

namespace {

// This is 74 above the seen height of 1306, as far as the resting place at 1232 is below it.
constexpr Vec2 away{384, 1380};
constexpr Seconds slideTime = 0.4;

}  // namespace

Notice::Notice(const std::string& text, std::string topic) : topic_(std::move(topic)) {
  constexpr Vec2 shown{384, 1232};
  constexpr Seconds readingTime = 8;

  setScale(seenToDesign);
  board_ = addPicture("notice.png", away);
  board_->addLabel(text, {overlayFont, 36, {255, 246, 224}}, {412, 70})->setMaxWidth(590);
  board_->run(sequence(moveTo(slideTime, shown, Ease::backOut), delay(readingTime),
                       call([this] { leave(); })));
}

void Notice::leave() {
  if (std::exchange(leaving_, true)) return;
  // Without this, an unfinished slide in would pull against the slide out. The flag above keeps a
  // second call from starting the slide again.
  board_->stopAllActions();
  board_->run(
      sequence(moveTo(slideTime, away, Ease::backIn), call([this] { removeFromParent(); })));
}

}  // namespace platform
