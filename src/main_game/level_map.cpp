/*
 * Builds a scrolling map with one pin for each level and starts the level whose pin is touched.
 * Open pins carry their number and are kept in openPins_, the only pins that a touch is tested
 * against. The place of a pin in that list gives the level, which goes to the objective screen
 * through globals.isSelectedLevel.
 */
#include "main_game/level_map.h"

#include <algorithm>

#include <fmt/core.h>

#include "app/globals.h"
#include "engine/widgets/scroll_view.h"
#include "main_game/map_pins.h"
#include "main_game/objective_screen.h"

namespace main_game {

using namespace app;
using namespace engine;

namespace {

/// The road doubles back at 23, where each pin would otherwise hide the one before it.
int pinZOrder(int level) {
  if (level == 23) return 2;
  return level == 24 ? 1 : 0;
}

}  // namespace

XQ_Level_Screen::XQ_Level_Screen()
    : Screen(Gate::withBackKey),
      scroll_(add<ScrollView>(Rect{{0, 0}, designSize}, ScrollView::Feel::map)),
      map_(&scroll_->content()) {
  scroll_->setScrollBarOpacity(0);
  scroll_->setContentHeight(2 * designSize.y);
  map_->addPicture("XQ_LS_BG.png", {384, 1024});
  // A child of the screen and not of the map, so it stays in place while the map scrolls beneath
  // it.
  back_ = addPicture("XQ_LS_Back.png", {53, 977}, upright, 10);
  for (int level = 1; level <= levelCount; ++level) addPin(level);
  // It opens on the first levels, at the foot of the map.
  scroll_->scrollToBottom();
}

void XQ_Level_Screen::addPin(int level) {
  const bool isOpen = level <= globals.TotalLevelOpen;
  // The last level has a picture of its own, and the others share design 1.
  const int design = level == levelCount ? levelCount : 1;
  const std::string picture = isOpen ? fmt::format("XQ_LS_Levelicon_{}.png", design)
                                     : fmt::format("XQ_LS_Levelicon_Lock_{}.png", design);
  Sprite* pin = map_->addPicture(picture, mapPins[level - 1], upright, pinZOrder(level));
  // Anchored at the middle of its lower edge, so that the point from mapPins is where the pin's
  // foot stands.
  pin->setAnchor({0.5, 0});
  if (isOpen) {
    pin->addLabel(std::to_string(level),
                  {.font = fonts::heading, .size = 30, .color = {255, 77, 128}},
                  pin->center() + Vec2{0, 10});
    openPins_.push_back(pin);
  } else {
    pin->setOpacity(250);
  }
}

void XQ_Level_Screen::onTouchesBegan(Vec2 touchPoint) {
  if (back_->contains(touchPoint)) press(*back_, {upright}, [this] { openTitle(); });
}

void XQ_Level_Screen::onTouchesEnded(Vec2 touchPoint) {
  // The touch is in the screen's space, while the pins lie in the map's, which shifts as it
  // scrolls; the inverse transform takes the point there.
  const Vec2 onMap = map_->toSpaceOf(this).inverse()(touchPoint);
  const auto pin =
      std::ranges::find_if(openPins_, [=](const Sprite* each) { return each->contains(onMap); });
  if (pin == openPins_.end()) return;

  if (!press(**pin, {.scale = plain, .sound = false})) return;
  // Pins are added from level 1 upwards and the open levels have no gaps, so the pin at index 3 is
  // level 4. A change to the order in the constructor would break this.
  globals.isSelectedLevel = static_cast<int>(pin - openPins_.begin()) + 1;
  audio().playEffect("LevelSelect_Snd.mp3");
  openObjective();
}

void XQ_Level_Screen::onKeyReleased() {
  disableInput();
  openTitle();
}

void XQ_Level_Screen::openObjective() {
  replaceScene(Objective_Screen::createScene);
}

void XQ_Level_Screen::openTitle() {
  replaceScene(routes().title);
}

}  // namespace main_game
