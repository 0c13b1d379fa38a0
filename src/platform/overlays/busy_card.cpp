/*
 * Shows a card with a single button over an opaque shade; a click, confirm and cancel all end in
 * answer, which calls leave_ once, after the button's press.
 */
#include "platform/overlays/busy_card.h"

#include <utility>

#include "engine/widgets/button.h"

namespace platform {

using namespace engine;

BusyCard::BusyCard(std::function<void()> leave)
    : CardOverlay("busy_card.png", 255), leave_(std::move(leave)) {
  okButton_ = card().add<Button>("busy_ok.png", Vec2{340, 146}, [this](Button&) { answer(); });
  card().addPicture("exit_focus.png", {340, 146});
}

void BusyCard::obey(Command command) {
  if (command == Command::confirm || command == Command::cancel) answer();
}

void BusyCard::answer() {
  answerBy(*okButton_, [this] { leave_(); });
}

}  // namespace platform
