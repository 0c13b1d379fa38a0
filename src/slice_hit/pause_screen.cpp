/*
 * Builds the popup's buttons on the panel that its base provides and gives each a press handler.
 * Play, close and the back key end in slideOut, which closes the popup from the panel's callback.
 * The hub replaces the scene, while the design chooser is pushed over it, so that the round is
 * still there afterwards.
 */
#include "slice_hit/pause_screen.h"

#include "slice_hit/design_chooser.h"

namespace slice_hit {

using namespace app;
using namespace engine;

namespace {

constexpr auto playText = "SH_XQ_PlayText.png";
constexpr auto designText = "SH_XQ_CrustwedgesText.png";
constexpr auto hubText = "SH_XQ_LS_Tesxt.png";
constexpr auto playIcon = "SH_XQ_PlayBtn.png";
constexpr auto designIcon = "SH_XQ_CrustwedgeIcon.png";
constexpr auto hubIcon = "SH_XQ_LevelScreenIcon.png";

// Input stays on during these presses, so slideOut has to stop further ones itself.
constexpr Press quickPress{.time = 0.1, .inputOff = false};
constexpr Press silentPress{.time = 0.1, .sound = false, .inputOff = false};

}  // namespace

std::vector<std::string> SliceHit_PauseScreen::pictures() {
  std::vector<std::string> names = framePictures();
  // Uses the same constants as the constructor; a picture added there belongs in this list too.
  names.insert(names.end(), {playText, designText, hubText, playIcon, designIcon, hubIcon});
  return names;
}

SliceHit_PauseScreen::SliceHit_PauseScreen() {
  panel().addPicture(playText, {380, 231});
  panel().addPicture(designText, {592, 223});
  panel().addPicture(hubText, {176, 223});
  hubButton_ = addButton(hubIcon, {175, 306}, [this] { pressHub(); });
  designButton_ = addButton(designIcon, {595, 310}, [this] { pressDesigns(); });
  playButton_ = addButton(playIcon, {381, 307}, [this] { pressPlay(); });
  closeButton_ = addCloseButton([this] { pressClose(); });
}

void SliceHit_PauseScreen::pressPlay() {
  press(*playButton_, quickPress, [this] { slideOut(); });
}

void SliceHit_PauseScreen::pressHub() {
  press(*hubButton_, quickPress, [this] { replaceScene(routes().hub); });
}

void SliceHit_PauseScreen::pressDesigns() {
  press(*designButton_, quickPress,
        [this] { pushScene(SliceHit_SelectSlice_View::createScene, noTransition); });
}

void SliceHit_PauseScreen::pressClose() {
  press(*closeButton_, silentPress, [this] { slideOut(); });
}

void SliceHit_PauseScreen::onKeyReleased() {
  disableBackKey();
  // slideOut stops presses first, so a key released during the slide does not start a second one.
  if (takesPresses()) slideOut();
}

void SliceHit_PauseScreen::slideOut() {
  stopPresses();
  panel().slideOut(1.0, [this] { closePopup(); });
}

}  // namespace slice_hit
