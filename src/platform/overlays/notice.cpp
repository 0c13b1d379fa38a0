#include "platform/overlays/notice.h"

#include "engine/actions.h"
#include "engine/label.h"
#include "engine/sprite.h"
#include "platform/overlays/overlay.h"

namespace platform {

using namespace engine;

Notice::Notice(const std::string& text) {
  constexpr Vec2 away{384, 1380};
  constexpr Vec2 shown{384, 1232};
  constexpr Seconds readingTime = 8;

  setScale(seenToDesign);
  Sprite* board = addPicture("notice.png", away);
  board->addLabel(text, {overlayFont, 36, {255, 246, 224}}, {412, 70})->setMaxWidth(590);
  board->run(sequence(moveTo(0.4, shown, Ease::backOut), delay(readingTime),
                      moveTo(0.4, away, Ease::backIn), call([this] { removeFromParent(); })));
}

}  // namespace platform
