#include "platform/overlays/busy_card.h"

#include <utility>

#include "engine/actions.h"
#include "engine/widgets/button.h"

namespace platform {

using namespace engine;

BusyCard::BusyCard(std::function<void()> leave) : leave_(std::move(leave)) {
  setOpacity(0);
  run(fadeIn(0.15));

  Sprite* card = addPicture("busy_card.png", {384, 610}, {0.8, 0.8});
  card->run(sequence(scaleTo(0.1, {1.04, 1.04}), scaleTo(0.08, {1, 1})));
  Sprite* mascot = card->addPicture("exit_mascot.png", {340, 420});
  mascot->setAnchor({0.5, 0.1});
  okButton_ = card->add<Button>("busy_ok.png", Vec2{340, 146}, [this](Button&) { answer(); });
  card->addPicture("exit_focus.png", {340, 146});
}

void BusyCard::obey(Command command) {
  if (command == Command::confirm || command == Command::cancel) answer();
}

void BusyCard::draw(Canvas& canvas, const Transform& /*toWindow*/) {
  canvas.fillRect({{}, designSize}, overlayShade.withAlpha(opacity()));
}

void BusyCard::answer() {
  if (std::exchange(answered_, true)) return;
  okButton_->run(sequence(scaleTo(0.06, {0.9, 0.9}), scaleTo(0.06, {1, 1}), call([this] {
                            leave_();
                            close();
                          })));
}

}  // namespace platform
