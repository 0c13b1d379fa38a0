/*
 * Offers two buttons and keeps one of them focused, with the ring at its position. Arrows, Tab,
 * the pointer and clicks all move the focus through focus, and answer focuses the chosen button
 * before it hands over to answerBy. From then on the focus is frozen, so the button found when the
 * press ends is the one that was chosen.
 */
#include "platform/overlays/exit_dialog.h"

#include <utility>

#include "engine/actions.h"
#include "engine/widgets/button.h"

namespace platform {

using namespace engine;

namespace {

constexpr int dimmerOpacity = 190;

}  // namespace

ExitDialog::ExitDialog(std::function<void()> quit)
    : CardOverlay("exit_card.png", dimmerOpacity), quit_(std::move(quit)) {
  mascot().run(
      repeatForever(sequence(rotateTo(0.25, -4), rotateTo(0.5, 4), rotateTo(0.25, 0), delay(1.2))));

  const auto onClick = [this](Button& button) { answer(&button); };
  stayButton_ = card().add<Button>("exit_stay.png", Vec2{204, 146}, onClick);
  quitButton_ = card().add<Button>("exit_quit.png", Vec2{476, 146}, onClick);
  ring_ = card().addPicture("exit_focus.png", {});
  // This needs ring_ to exist, and gives it its first real position.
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
      // Cancelling means staying, whichever button has the ring.
      return answer(stayButton_);
  }
}

void ExitDialog::hover(Vec2 point) {
  // A pointer over neither button leaves the focus where it was.
  for (Node* button : {stayButton_, quitButton_})
    if (button->containsWindowPoint(point)) focus(button);
}

void ExitDialog::focus(Node* button) {
  if (isAnswered()) return;
  focused_ = button;
  ring_->setPosition(button->position());
}

void ExitDialog::answer(Node* button) {
  // This must come before answerBy, which marks the dialog as answered and so stops focus from
  // working.
  focus(button);
  answerBy(*button, [this] {
    if (focused_ == quitButton_) quit_();
  });
}

}  // namespace platform
