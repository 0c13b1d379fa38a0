// The player's name, gender and avatar, each stored as soon as it is chosen. An emptied name is not
// stored: the save keeps the one before, and the player is ABC until a name is typed or the game
// starts again. Until the tutorial is done (keys::FirstEnter, which Next writes) the only way on is
// Next, into matchmaking; afterwards it is Back, to the settings.
#pragma once

#include "app/screen.h"
#include "app/sliding_panel.h"
#include "engine/widgets/text_field.h"

namespace duel {

class ChangeProfileScreen : public app::Screen {
public:
  static engine::ScenePtr createScene() { return sceneOf<ChangeProfileScreen>(); }
  ChangeProfileScreen();

private:
  void addForm();
  void addAvatarPopup();

  void onTouchesBegan(engine::Vec2 touchPoint) override;
  void onTouchesEnded(engine::Vec2 touchPoint) override;
  void onKeyReleased() override;
  void onNameFieldEvent(const engine::TextField& sender, engine::TextField::Event event);

  void setPopupOpen(bool open);
  void chooseAvatar(int avatar);
  void chooseGender(int gender);
  void markGender();
  void liftPanel(engine::Seconds time, double height);
  void openSettings();

  app::SlidingPanel* panel_;
  /// A tap is meant for what it came down on, though it closes the name field and so lowers the
  /// panel.
  engine::Vec2 panelAtTouch_;
  engine::Sprite* backButton_;
  engine::Sprite* nextButton_;
  engine::Sprite* avatarButton_;
  engine::Sprite* bigPhoto_;
  engine::Sprite* maleDot_;
  engine::Sprite* maleMark_;
  engine::Sprite* femaleDot_;
  engine::Sprite* femaleMark_;
  engine::TextField* nameField_;

  /// The popup's picture and all that lies on it.
  engine::Node* avatarPopup_;
  engine::Sprite* closeButton_;
  engine::Sprite* selectionMark_;
  std::vector<engine::Sprite*> popupPhotos_;
};

}  // namespace duel
