// The course of a round on the play screen: its target, its throws, and how it ends.
#include <utility>

#include "app/globals.h"
#include "box_cutter/game_over_screen.h"
#include "box_cutter/packing.h"
#include "box_cutter/pizza_cutter_box.h"
#include "box_cutter/rules.h"

namespace box_cutter {

using namespace app;
using namespace engine;

namespace {

int drawFrom(TargetRange range) {
  return randomInt(range.first, range.last);
}

}  // namespace

void Pizza_Cutter_Box::drawTarget() {
  done_ = {};
  // Runs half a second before startRound removes what is marked here, since both are timed from
  // the end of the last round.
  pieces_.markLeftovers();
  if (isTopBand(score_)) topBandReached_ = true;
  targetId_ = drawFrom(targetsAt(score_));
  // Reading the flag also clears it, so the easy range lasts for one target. The usual draw is
  // made even when this one replaces it.
  if (std::exchange(easyTargetNext_, false)) targetId_ = drawFrom(easyTargets);
  targetDisplay_.changeTo(targetId_);
}

void Pizza_Cutter_Box::startRound() {
  pieces_.removeLeftovers();
  powerUps_->maybeThrowOne();
  everyFrame(&Pizza_Cutter_Box::checkRound);
  pieces_.throwPizza(-143, pizzaTop);
  if (throwsSecondPizza(randomInt(1, secondPizzaDraws), score_)) {
    easyTargetNext_ = true;
    pieces_.throwPizza(0, secondPizzaTop);
  }
}

void Pizza_Cutter_Box::checkRound() {
  for (const Kind kind : {Kind::half, Kind::smallPiece, Kind::extraSmallPiece, Kind::wholePizza}) {
    if (pieces_.takeOneFromFloor(kind)) fault();
  }
  if (!lives_.anyLeft()) return gameOver();

  // With target 5, which needs 2, 2 and 1, cuts of 2, 1 and 0 leave the round unfinished, while 2,
  // 2 and 2 go one past the last need and count as overcut.
  const Verdict verdict = judge(done_, needsOf(targetId_));
  if (verdict == Verdict::overCut) {
    fault();
    pieces_.removeCutPieces();
  } else if (verdict == Verdict::met) {
    succeed();
  }
}

void Pizza_Cutter_Box::succeed() {
  audio().stopAllEffects();
  audio().playEffect("Level_Up_Snd.mp3");
  endRound();

  // targetId_ still names the finished target, because drawTarget waits half a second. Target 3
  // pays 5 * 2 + 10 * 1 = 20, or 40 when doubled.
  const int lastPoints = pointsFor(needsOf(targetId_));
  const bool doubled = powerUps_->doublesPoints();
  score_ += doubled ? 2 * lastPoints : lastPoints;
  scoreDisplay_.show(score_);
  sendPizzaBox(*this, cutPoint_);
  addRisingPoints(*this, cutPoint_, lastPoints, doubled);
  pieces_.removeCutPieces();
}

void Pizza_Cutter_Box::fault() {
  host().vibrate(0.1);
  lives_.loseOne();
  blade_->sheathe();
  endRound();
  warning_.flash(3, 0.3);
}

void Pizza_Cutter_Box::endRound() {
  // done_ keeps its counts until the next target is drawn, so a check left running would pay or
  // punish the same result again in the next frame.
  cancel(&Pizza_Cutter_Box::checkRound);
  after(nextTargetDelay, &Pizza_Cutter_Box::drawTarget);
  after(nextPizzaDelay, &Pizza_Cutter_Box::startRound);
  pauseInput();
}

void Pizza_Cutter_Box::gameOver() {
  stopPlay();
  pieces_.removeWholePizzas();
  globals.PCCurrentScore = score_;
  warning_.flash(3, 0.3);
  pushScene(PizzaCutter_GameOver::createScene, fade());
}

}  // namespace box_cutter
