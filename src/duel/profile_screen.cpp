/*
 * Builds the profile form and its avatar popup on one sliding panel, and turns taps into changes
 * of avatar and gender. A choice goes into globals for the screens that follow and, an empty name
 * apart, into the save. Taps are settled in onTouchesEnded, from the panel position that
 * onTouchesBegan noted. The name field reports through onEvent instead, which also raises and
 * lowers the panel.
 */
#include "duel/profile_screen.h"

#include <array>

#include <fmt/core.h>

#include "app/globals.h"
#include "app/save_keys.h"
#include "duel/avatars.h"
#include "duel/matchmaking_screen.h"

namespace duel {

using namespace app;
using namespace engine;

namespace {

/// The values of globals.UserGender.
enum Gender { male = 1, female = 2 };

// clang-format off
constexpr std::array<Vec2, avatarCount> thumbnailPlaces{{
    {200, 725}, {380, 725}, {560, 725},
    {200, 555}, {380, 555}, {560, 555},
    {200, 380}, {380, 380}, {560, 380},
                {380, 205}}};
// clang-format on
constexpr Vec2 markOffset{0, -55};

std::string bigPhotoOf(int avatar) {
  return fmt::format("CPS_Photo_Big_{}.png", avatar);
}

}  // namespace

ChangeProfileScreen::ChangeProfileScreen()
    : Screen(Gate::withBackKey), panel_(add<SlidingPanel>()) {
  const bool firstTime = !keys::FirstEnter.read();
  // addForm picks the big photo by this value, so it has to be set first. On a first visit avatar
  // 1 goes into globals only; this screen writes keys::UserProfile when a thumbnail is tapped.
  globals.UserProfile = firstTime ? 1 : keys::UserProfile.read();

  panel_->addPicture("CPS_BG.png", windowCenter);
  backButton_ = panel_->addPicture("XQ_PA_Back.png", {40, 977}, upright);
  // Visibility also decides taps: onTouchesEnded ignores a hidden Back or Next, so just one of the
  // two works.
  backButton_->setVisible(!firstTime);
  nextButton_ = panel_->addPicture("XQ_PA_Back.png", {720, 977}, upright);
  nextButton_->flipHorizontally();
  nextButton_->setVisible(firstTime);

  addForm();
  addAvatarPopup();
  markGender();
  for (int avatar = 1; avatar <= avatarCount; ++avatar) preload({bigPhotoOf(avatar)});
}

// All of it hangs on panel_, so places are in the panel's coordinates and move with it.
void ChangeProfileScreen::addForm() {
  const auto place = [this](const std::string& picture, Vec2 position) {
    return panel_->addPicture(picture, position, upright);
  };
  avatarButton_ = place("XQS_Change_Avatar.png", {370, 450});
  bigPhoto_ = place(bigPhotoOf(globals.UserProfile), {372, 653});
  place("CPS_Username.png", {251, 355});
  place("CPS_Text_BlackParts.png", {470, 350});
  place("CPS_Male.png", {220, 245});
  // The black dot stays on show and takes the tap; the white one over it only marks the choice.
  maleDot_ = place("CPS_BlackDot.png", {310, 245});
  maleMark_ = place("CPS_WhiteDot.png", {310, 245});
  place("CPS_Female.png", {445, 245});
  femaleDot_ = place("CPS_BlackDot.png", {550, 245});
  femaleMark_ = place("CPS_WhiteDot.png", {550, 245});

  nameField_ = panel_->add<TextField>(globals.UserName, TextStyle{fonts::name, 35}, Vec2{256, 64},
                                      keys::UserName.maxLength);
  nameField_->setPosition({464, 352});
  // The matchmaking screen and the board show the name in the other font.
  nameField_->setOtherFonts({fonts::rounded});
  nameField_->onEvent = [this](TextField& sender, TextField::Event event) {
    onNameFieldEvent(sender, event);
  };
}

void ChangeProfileScreen::addAvatarPopup() {
  // A node of its own, so one call shows or hides the popup with everything on it.
  avatarPopup_ = panel_->add<Node>();
  avatarPopup_->setZOrder(10);
  avatarPopup_->hide();
  avatarPopup_->addPicture("CPS_Avatar_Popup.png", windowCenter);
  closeButton_ = avatarPopup_->addPicture("CPS_Close_Button.png", {688, 899}, upright);
  for (int avatar = 1; avatar <= avatarCount; ++avatar) {
    const std::string picture = fmt::format("CPS_Selection_Photo_{}.png", avatar);
    popupPhotos_.push_back(avatarPopup_->addPicture(picture, thumbnailPlaces[avatar - 1], upright));
  }
  selectionMark_ =
      avatarPopup_->addPicture("CPS_Use_Button.png", thumbnailPlaces[0] + markOffset, upright);
}

void ChangeProfileScreen::onTouchesBegan(Vec2 /*touchPoint*/) {
  panelAtTouch_ = panel_->position();
}

void ChangeProfileScreen::onTouchesEnded(Vec2 touchPoint) {
  // Into the panel's coordinates: if the panel was at {0, 200} when the finger came down, a touch
  // at {310, 445} becomes {310, 245}, the place of the male dot.
  touchPoint = touchPoint - panelAtTouch_;
  const bool popupOpen = avatarPopup_->isVisible();
  for (int avatar = 1; popupOpen && avatar <= avatarCount; ++avatar) {
    if (popupPhotos_[avatar - 1]->contains(touchPoint)) chooseAvatar(avatar);
  }

  if (backButton_->isVisible() && backButton_->contains(touchPoint)) {
    press(*backButton_, {upright}, [this] { openSettings(); });
  } else if (nextButton_->isVisible() && nextButton_->contains(touchPoint)) {
    // The flag is written only if press returns true. Quitting the game before that brings the
    // first-time form back, with Next and avatar 1.
    if (press(*nextButton_, {.scale = upright, .sound = false, .inputOff = false},
              [this] { replaceScene(MultiPlayArea_Start::createScene); })) {
      keys::FirstEnter.write(true);
    }
  } else if (avatarButton_->contains(touchPoint)) {
    setPopupOpen(true);
  } else if (maleDot_->contains(touchPoint)) {
    chooseGender(male);
  } else if (femaleDot_->contains(touchPoint)) {
    chooseGender(female);
  } else if (popupOpen && closeButton_->contains(touchPoint)) {
    setPopupOpen(false);
  }
}

void ChangeProfileScreen::setPopupOpen(bool open) {
  playTapSound();
  avatarPopup_->setVisible(open);
  avatarButton_->setVisible(!open);
  // The field lies under two of the thumbnails, and would keep their taps.
  nameField_->setEnabled(!open);
}

// The popup stays open, so several avatars can be tried; each tap replaces the last choice in
// globals and the save.
void ChangeProfileScreen::chooseAvatar(int avatar) {
  Sprite& thumbnail = *popupPhotos_[avatar - 1];
  thumbnail.run(sequence(scaleTo(0.1, upright * 1.1), scaleTo(0.1, upright)));
  selectionMark_->setPosition(thumbnail.position() + markOffset);
  bigPhoto_->setPicture(bigPhotoOf(avatar));
  globals.UserProfile = avatar;
  keys::UserProfile.write(avatar);
}

void ChangeProfileScreen::chooseGender(int gender) {
  playTapSound();
  globals.UserGender = gender;
  keys::UserGender.write(gender);
  markGender();
}

// Exactly one mark is lit: a value that is neither male nor female, such as 0, shows as female.
void ChangeProfileScreen::markGender() {
  maleMark_->setVisible(globals.UserGender == male);
  femaleMark_->setVisible(globals.UserGender != male);
}

void ChangeProfileScreen::onNameFieldEvent(const TextField& sender, TextField::Event event) {
  if (event == TextField::Event::opened) liftPanel(0.2, 200);
  // Only the closing event stores the name, so what is typed reaches neither globals nor the save
  // before then.
  if (event != TextField::Event::closed) return;

  liftPanel(0.2, 0);
  if (sender.text().empty()) {
    globals.UserName = "ABC";
  } else {
    globals.UserName = sender.text();
    keys::UserName.write(globals.UserName);
  }
}

// height is a place, not a distance, so 0 brings the panel back from wherever a stopped move left
// it.
void ChangeProfileScreen::liftPanel(Seconds time, double height) {
  // Moves add up: two at once would leave the panel between its places.
  panel_->stopAllActions();
  panel_->run(moveTo(time, {0, height}));
}

void ChangeProfileScreen::onKeyReleased() {
  liftPanel(0, 0);
  disableBackKey();
}

void ChangeProfileScreen::openSettings() {
  replaceScene(routes().settings);
}

}  // namespace duel
