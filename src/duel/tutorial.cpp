/*
 * Builds both tutorial pages from one constant Lesson each, so that they share their code and
 * differ in data only. The constructor lays out pans, plates, score bars and hand, and keeps
 * pointers to the piece that moves and to the slots of the plate it goes to. showMove then plays
 * the move and books its own next run, while a touch on a button leads to the neighbouring page.
 */
#include "duel/tutorial.h"

#include <fmt/core.h>

#include "duel/germ.h"
#include "duel/profile_screen.h"
#include "duel/score_bar.h"

namespace duel {

using namespace app;
using namespace engine;

/// What sets one page apart from the other.
struct Lesson {
  struct Dish {
    Vec2 position;
    std::string_view slices;  ///< The numbers of those that lie on it.

    // Sixths count from 0 and the digits from 1: holds(3) looks for '4', so it is true for "46"
    // and false for "123".
    bool holds(int sixth) const {
      return slices.find(static_cast<char>('1' + sixth)) != std::string_view::npos;
    }
  };

  const char* text;
  // Null where no page comes before; the constructor then makes no back button.
  ScenePtr (*previousPage)();
  ScenePtr (*nextPage)();
  double nextButtonX;
  /// The computer's two, then the player's.
  std::array<Dish, 4> plates;
  // An index into plates, so 0 or 1 is a plate of the computer's and 2 or 3 one of the player's.
  std::size_t targetPlate;
  bool carriesGerm;
  const char* emitter;
  double emitterScale;
};

namespace {

constexpr Lesson::Dish leftPan{{237, 618}, "3"};
constexpr Lesson::Dish rightPan{{509, 618}, "5"};
// Counted from 0, so this is the "5" that rightPan holds, and the one slice that "12346" lacks.
constexpr int carriedSixth = 4;

constexpr Lesson sliceLesson{
    .text = "MP_TT_Text_1.png",
    .previousPage = nullptr,
    .nextPage = MP_Tutorial2::createScene,
    .nextButtonX = 678,
    .plates =
        {{{{240, 750}, "123"}, {{510, 750}, "46"}, {{240, 470}, "12346"}, {{510, 470}, "256"}}},
    .targetPlate = 2,
    .carriesGerm = false,
    .emitter = "BombSmoke.plist",
    .emitterScale = 1,
};

constexpr Lesson germLesson{
    .text = "MP_TT_Text_2.png",
    .previousPage = MP_Tutorial::createScene,
    .nextPage = ChangeProfileScreen::createScene,
    .nextButtonX = 667,
    .plates =
        {{{{240, 750}, "1234"}, {{510, 750}, "46"}, {{240, 480}, "1236"}, {{510, 480}, "256"}}},
    .targetPlate = 0,
    .carriesGerm = true,
    .emitter = "BombFire.plist",
    .emitterScale = 0.8,
};

// Makes all six slices and hides those that the dish lacks, so that entry i of the result is slice
// i + 1 on every dish.
Sixths addDish(Node& page, const char* picture, const Lesson::Dish& dish) {
  page.addPicture(picture, dish.position);
  Sixths slices;
  for (int i = 0; i < slicesInPizza; ++i) {
    slices[i] = page.addPicture(fmt::format("MP_TT_Pizza_{}.png", i + 1), dish.position, plain, 1);
    slices[i]->setVisible(dish.holds(i));
  }
  return slices;
}

}  // namespace

MP_Tutorial::MP_Tutorial() : TutorialPage(sliceLesson) {}

MP_Tutorial2::MP_Tutorial2() : TutorialPage(germLesson) {}

// The page keeps a reference to the lesson, not a copy, so the lesson must outlive it; both
// lessons are constants of the namespace.
TutorialPage::TutorialPage(const Lesson& lesson)
    : Screen(Gate::withBackKey, tallLayout), lesson_(lesson) {
  addPicture("MP_TT_Popup.png", {windowCenter.x, 530});
  addPicture("MP__TT_Panel.png", {383, 608});
  if (lesson.previousPage) back_ = addPicture("MP_Btn_Back.png", {100, 1122});
  next_ = addPicture("MP_Btn_Next.png", {lesson.nextButtonX, 1122});
  addPicture(lesson.text, {375, 226});

  addDish(*this, "MP_TT_Plate_Black.png", leftPan);
  piece_ = addDish(*this, "MP_TT_Plate_Black.png", rightPan)[carriedSixth];
  for (std::size_t k = 0; k < lesson.plates.size(); ++k) {
    const Sixths slots = addDish(*this, "MP_TT_Plate.png", lesson.plates[k]);
    if (k == lesson.targetPlate) targetSlots_ = slots;
  }
  // The germ takes over the sprite of the carried slice, so showMove needs no case for it.
  if (lesson.carriesGerm) {
    piece_->setPicture(Germ::pictureOf(2));
    piece_->setScale(plain * 0.9);
  }
  addDuellist(375, 4, "PA_TT_Photo_1.png", 375, "Gina");
  addDuellist(864, 3, "PA_TT_Photo_2.png", 866, "Tony");

  // Over the plate it is carried to, and under the hand.
  piece_->setZOrder(2);
  hand_ = addPicture("MP_PA_hand.png", parkingPoint, plain * 0.7, 2);
  hand_->flipVertically();
  emitter_ = add<ParticleSystem>(lesson.emitter, lesson.emitterScale, 20);
  showMove();
}

void TutorialPage::addDuellist(double barY, int score, const char* photo, double photoY,
                               const char* name) {
  constexpr ScoreBar::Look look{"PA_TT_ProgressBG.png", "PA_TT_Progress.png", fonts::name};
  add<ScoreBar>(look, Vec2{380, barY}, score, 5);
  Sprite* portrait = addPicture(photo, {185, photoY});
  portrait->addPicture("PA_TT_Name-Button.png", {28, 0});
  portrait->addLabel(name, {fonts::name, 20}, {28, 0});
}

// One round: the target plate gets its slices back, hand and piece wait a second and travel for
// another, and the landing at 2.0 leaves a second for the emitter before the next round at 3.0.
void TutorialPage::showMove() {
  const Lesson::Dish& target = lesson_.plates[lesson_.targetPlate];
  for (int i = 0; i < slicesInPizza; ++i) targetSlots_[i]->setVisible(target.holds(i));

  // Here target refers into lesson_, not to this call's frame, so it is still good when the
  // sequence calls land two seconds later.
  const auto land = [this, &target] {
    for (Sprite* slot : targetSlots_) slot->hide();
    emitter_->restartAt(target.position);
  };
  hand_->run(sequence(delay(1.0), placeAt(rightPan.position), moveTo(1.0, target.position),
                      engine::park()));
  piece_->show();
  // Its delay and move last as long as the hand's, so the two travel together. It is hidden before
  // it goes back, so the return is not seen.
  piece_->run(sequence(delay(1.0), moveTo(1.0, target.position), engine::hide(),
                       placeAt(rightPan.position), call(land)));
  after(3.0, &TutorialPage::showMove);
}

void TutorialPage::onTouchesEnded(Vec2 touchPoint) {
  constexpr Press quick{.time = 0.1};
  // The test for null also guards previousPage, since back_ is made only where the lesson has one.
  if (back_ && back_->contains(touchPoint)) {
    press(*back_, quick, [this] { replaceScene(lesson_.previousPage); });
  } else if (next_->contains(touchPoint)) {
    press(*next_, quick, [this] { replaceScene(lesson_.nextPage); });
  }
}

}  // namespace duel
