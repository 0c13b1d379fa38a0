#include "platform/overlays/exit_dialog.h"

#include <utility>

#include "engine/actions.h"
#include "engine/widgets/button.h"

namespace platform {

using namespace engine;

namespace {

constexpr int dimmerOpacity = 190;

}  // namespace

ExitDialog::ExitDialog(std::function<void()> quit) : quit_(std::move(quit)) {
  setOpacity(0);
  run(fadeIn(0.15));

  Sprite* card = addPicture("exit_card.png", {384, 610}, {0.8, 0.8});
  card->run(sequence(scaleTo(0.1, {1.04, 1.04}), scaleTo(0.08, {1, 1})));

  Sprite* mascot = card->addPicture("exit_mascot.png", {340, 420});
  mascot->setAnchor({0.5, 0.1});
  mascot->run(
      repeatForever(sequence(rotateTo(0.25, -4), rotateTo(0.5, 4), rotateTo(0.25, 0), delay(1.2))));

  const auto onClick = [this](Button& button) { answer(&button); };
  stayButton_ = card->add<Button>("exit_stay.png", Vec2{204, 146}, onClick);
  quitButton_ = card->add<Button>("exit_quit.png", Vec2{476, 146}, onClick);
  ring_ = card->addPicture("exit_focus.png", {});
  focus(stayButton_);
}

void ExitDialog::obey(Command command) {
  switch (command) {
    case Command::left:
      return focus(stayButton_);
    case Command::right:
      return focus(quitButton_);
    case Command::next:
      return focus(focused_ == stayButton_ ? quitButton_ : stayButton_);
    case Command::confirm:
      return answer(focused_);
    case Command::cancel:
      return answer(stayButton_);
  }
}

void ExitDialog::hover(Vec2 point) {
  for (Node* button : {stayButton_, quitButton_})
    if (button->containsWindowPoint(point)) focus(button);
}

void ExitDialog::draw(Canvas& canvas, const Transform& /*toWindow*/) {
  canvas.fillRect({{}, designSize}, overlayShade.withAlpha(dimmerOpacity * opacity() / 255));
}

void ExitDialog::focus(Node* button) {
  if (answered_) return;
  focused_ = button;
  ring_->setPosition(button->position());
}

void ExitDialog::answer(Node* button) {
  focus(button);
  if (std::exchange(answered_, true)) return;
  button->run(sequence(scaleTo(0.06, {0.9, 0.9}), scaleTo(0.06, {1, 1}), call([this] {
                         if (focused_ == quitButton_) quit_();
                         close();
                       })));
}

}  // namespace platform
