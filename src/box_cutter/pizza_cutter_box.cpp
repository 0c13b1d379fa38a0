// Building the play screen, its input and its cuts. The course of a round is in round.cpp.
#include "box_cutter/pizza_cutter_box.h"

#include "app/globals.h"
#include "app/sound.h"
#include "box_cutter/rules.h"

namespace box_cutter {

using namespace app;
using namespace engine;

// addKitchen runs within the initialiser list, so it may use the Screen base but no member built
// after warning_. The target is drawn at once while the first pizza waits for firstPizzaDelay,
// which gives the player time to read the card.
Pizza_Cutter_Box::Pizza_Cutter_Box()
    : Screen(Gate::withBackKey, tallLayout),
      pizzaStyle_(randomInt(1, 2)),
      warning_(addKitchen()),
      backButton_(addPicture("XQ_PA_Back.png", {38, 1115})),
      scoreDisplay_(*this),
      targetDisplay_(*this, pizzaStyle_),
      lives_(*this),
      blade_(add<Blade>(*this)),
      pieces_(*this, pizzaStyle_),
      powerUps_(add<PowerUps>(*this, lives_, warning_)),
      toppingSplash_(add<ParticleSystem>("plateExplodes.plist", 1, 20)),
      cutSparks_(add<ParticleSystem>("Particle_6.plist", 1, 20)),
      world_(add<PhysicsWorld>(usualGravity, [this](Body& first, Body& second) {
        onContactBegin(first, second);
        return false;
      })) {
  // These pictures first appear in the middle of play, so they are loaded beforehand.
  preload(pieces_.pictureNames());
  preload(PowerUps::pictureNames());
  preload(numbered("PC_Targeted_Pizza_{}.png", 1, 9));
  preload({"PC_PizzaBox_1.png", "PC_PizzaBox_2.png", "PC_Life_1.png"});

  globals.PCCurrentScore = 0;
  everyFrame(&Pizza_Cutter_Box::update);
  after(firstPizzaDelay, &Pizza_Cutter_Box::startRound);
  drawTarget();
}

/// Returns the overlay that flashes over it.
Sprite& Pizza_Cutter_Box::addKitchen() {
  addBackground("Pizza_Cutter_BG.png");
  addPicture("PC_Table.png", {384, 368}, plain, 5);
  addPicture("PC_Roller_Anim_1.png", {547, 3}, plain, 5)
      ->run(repeatForever(animate(numbered("PC_Roller_Anim_{}.png", 1, 3), 0.2)));
  return *addBackground("Warning_BG.png");
}

void Pizza_Cutter_Box::update() {
  pieces_.removeFallen();
  // Gravity is set afresh every frame, so the end of a clock period needs no step of its own to
  // restore it. The clock wins over the top band.
  const Vec2 gravity = topBandReached_ ? topBandGravity : usualGravity;
  world_->setGravity(powerUps_->slowsTheFall() ? clockGravity : gravity);
}

void Pizza_Cutter_Box::onTouchesBegan(Vec2 touchPoint) {
  if (backButton_->contains(touchPoint)) {
    if (press(*backButton_, {.time = 0.1, .sound = false},
              [this] { replaceScene(routes().hub); })) {
      // Play stops only if press returns true, so a press that is not taken leaves the round
      // running.
      stopPlay();
    }
    return;
  }
  blade_->fingerDown(touchPoint);
}

void Pizza_Cutter_Box::onKeyReleased() {
  stopPlay();
  replaceScene(routes().hub);
}

void Pizza_Cutter_Box::pauseInput() {
  // Moves still queued would otherwise go on cutting during the pause.
  blade_->loseTrack();
  disableInput();
  after(cutPause, &Screen::enableInput);
}

void Pizza_Cutter_Box::stopPlay() {
  disableInput();
  blade_->sheathe();
  stopAllActions();
  // A pause after a cut may still be waiting to turn input on again, which would undo disableInput
  // while the screen is leaving.
  cancel(&Screen::enableInput);
  cancel(&Pizza_Cutter_Box::checkRound);
  cancel(&Pizza_Cutter_Box::drawTarget);
  cancel(&Pizza_Cutter_Box::startRound);
}

// Pairs without the blade are ignored, so pieces and extras pass through each other. Of the rest,
// the body that is not the blade decides what is cut.
void Pizza_Cutter_Box::onContactBegin(Body& first, Body& second) {
  if (kindOf(first) != Kind::blade && kindOf(second) != Kind::blade) return;
  Node& thing = *(kindOf(first) == Kind::blade ? second : first).node();
  if (!thing.isVisible()) return;  // It has yet to be thrown.

  switch (kindOf(*thing.body())) {
    case Kind::wholePizza:
      cutPiece(thing, &Pizza_Cutter_Box::makeHalves);
      break;
    case Kind::half:
      cutPiece(thing, &Pizza_Cutter_Box::makeSmallPieces);
      break;
    case Kind::smallPiece:
      cutPiece(thing, &Pizza_Cutter_Box::makeExtraSmallPieces);
      break;
    case Kind::bomb:
      powerUps_->cutBomb(thing);
      break;
    case Kind::clock:
      powerUps_->cutClock(thing);
      break;
    case Kind::twoX:
      powerUps_->cutTwoX(thing);
      return pauseInput();  // The one cut that leaves the blade in play.
    default:
      // Spent things end here, before the blade is put away, so they neither stop the stroke nor
      // pause input.
      return;
  }
  // One stroke makes one cut. New pieces appear at the cut point, right under the blade, and would
  // be cut at once if it stayed.
  blade_->sheathe();
  pauseInput();
}

void Pizza_Cutter_Box::cutPiece(Node& piece, void (Pizza_Cutter_Box::*makePieces)()) {
  // Quieter for this effect alone; the second call goes back to full volume, and both respect the
  // effects switch.
  applySoundSwitch(0.2);
  audio().playEffect("combo.mp3");
  applySoundSwitch();

  // Place and rotation are copied before the piece is removed, because makePieces runs later and
  // needs them. The cast drops fractions: 91.7 becomes 91.
  cutPoint_ = piece.position();
  cutRotation_ = static_cast<int>(piece.rotation());
  toppingSplash_->restartAt(cutPoint_);
  cutSparks_->restartAt(cutPoint_);
  piece.removeFromParent();
  // Put off until after the contact callback, so that no bodies are added while the world is still
  // handling contacts.
  after(0, makePieces);
}

void Pizza_Cutter_Box::makeHalves() {
  // Halves are counted as pieces, the later stages as cuts: a pizza cut once and then through both
  // halves gives doneHalves 2 and doneSmallCuts 2.
  done_.doneHalves += 2;
  // The halves start at 0 and 180 whatever the pizza's rotation was; later cuts carry on from the
  // piece's own.
  pieces_.addPair(Kind::half, cutPoint_, 0);
}

void Pizza_Cutter_Box::makeSmallPieces() {
  ++done_.doneSmallCuts;
  pieces_.addPair(Kind::smallPiece, cutPoint_, cutRotation_);
}

void Pizza_Cutter_Box::makeExtraSmallPieces() {
  ++done_.doneExtraCuts;
  pieces_.addPair(Kind::extraSmallPiece, cutPoint_, cutRotation_);
}

}  // namespace box_cutter
