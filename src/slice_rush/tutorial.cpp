/*
 * Builds all the pages hidden and shows one at a time, with an overlay moved to suit it. A touch
 * goes from touchAt to a button of the visible page; turnPage changes the page number at once, and
 * showPage brings the view into line when the button's animation is over. Going past the last page
 * removes the node and reports the end.
 */
#include "slice_rush/tutorial.h"

#include <algorithm>
#include <array>
#include <optional>

#include "app/screen.h"

namespace slice_rush {

using namespace app;
using namespace engine;

namespace {

struct PagePlaces {
  Vec2 overlay;
  Vec2 picture;
  Vec2 next;
  std::optional<Vec2> previous;
};

constexpr int pageCount = 7;
constexpr std::array<PagePlaces, pageCount> pagePlaces{{
    {{780, 614}, {521, 831}, {588, 813}, std::nullopt},    // The order
    {{820, 893}, {481, 859}, {566, 810}, Vec2{396, 810}},  // The chilli
    {{526, 797}, {254, 726}, {333, 687}, Vec2{174, 687}},  // The next topping
    {{287, 710}, {250, 651}, {333, 605}, Vec2{173, 604}},  // The slices left
    {{780, 245}, {496, 476}, {570, 464}, Vec2{419, 463}},  // Turning right
    {{237, 245}, {268, 478}, {372, 463}, Vec2{177, 468}},  // Turning left
    {{524, 650}, {254, 588}, {352, 540}, Vec2{159, 540}},  // Dropping
}};

}  // namespace

Tutorial::Tutorial(std::function<void()> onFinished)
    : onFinished_(std::move(onFinished)),
      tutorialOverlay_(addPicture("Instruction_BlackBG.png", {})) {
  setZOrder(1000);
  tutorialOverlay_->hide();

  const auto pictures = numbered("Instruction_Popup_{}.png", 1, pageCount);
  for (int i = 0; i < pageCount; ++i) {
    // Picture and places share one index, so the rows of pagePlaces must stay in the order of the
    // numbered pictures.
    const PagePlaces& at = pagePlaces[i];
    Node* group = add<Node>();
    group->hide();
    group->addPicture(pictures[i], at.picture, upright);
    tutorialPages_.push_back(
        {group, group->addPicture("Instruction_Next.png", at.next, upright),
         at.previous ? group->addPicture("Instruction_Pre.png", *at.previous, upright) : nullptr});
  }
}

void Tutorial::touchAt(Vec2 point) {
  for (const Page& page : tutorialPages_) {
    // Until showPage is first called no group is visible, and a touch does nothing.
    if (!page.group->isVisible()) continue;
    if (page.next->contains(point)) return turnPage(*page.next, +1);
    if (page.previous && page.previous->contains(point)) return turnPage(*page.previous, -1);
  }
}

void Tutorial::turnPage(Node& button, int step) {
  Screen::playTapSound();
  // Input stays on, so a button may be tapped again before its page has gone.
  tutorialPage_ = std::clamp(tutorialPage_ + step, 1, pageCount + 1);
  button.run(sequence(pressAction(plain, 0.1), call([this] { showPage(); })));
}

void Tutorial::showPage() {
  if (tutorialPage_ > pageCount) {
    removeFromParent();
    return onFinished_();
  }
  for (const Page& page : tutorialPages_) page.group->hide();
  // Page numbers start at 1 and the vector at 0.
  tutorialPages_[tutorialPage_ - 1].group->show();
  tutorialOverlay_->setPosition(pagePlaces[tutorialPage_ - 1].overlay);
  tutorialOverlay_->show();
}

}  // namespace slice_rush
