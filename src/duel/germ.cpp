/*
 * Runs the germ's throw as timed actions: claim starts it, touch has it called off after a delay,
 * and burst ends it at once and parks the germ.
 */
#include "duel/germ.h"

#include <fmt/core.h>

#include "duel/rules.h"
#include "engine/actions.h"

namespace duel {

using namespace engine;

std::string Germ::pictureOf(int pizzaKind) {
  return fmt::format("MP_PA_Germs_{}.png", pizzaKind);
}

Germ::Germ(int pizzaKind) : Sprite(pictureOf(pizzaKind)) {
  setZOrder(10);
  park();
}

void Germ::appearOn(Vec2 pan, int pizzaKind) {
  setPicture(pictureOf(pizzaKind));
  pan_ = pan;
  setPosition(pan);
}

void Germ::burst() {
  stopAllActions();
  park();
  guarded_ = false;
  held_ = false;
}

void Germ::claim(Seconds wait, Vec2 plate, std::function<void()> onHit) {
  guarded_ = true;
  run(sequence(delay(germGuardTime), call([this] { guarded_ = false; })));
  // Runs beside the guard timer. Stopping the actions before the germ lands also keeps onHit from
  // being called.
  run(sequence(delay(wait), moveTo(germThrowTime, plate), call(std::move(onHit))));
}

void Germ::touch() {
  run(sequence(delay(germCallOffTime), call([this] { callOffThrow(); })));
}

void Germ::callOffThrow() {
  stopAllActions();
  // The guard timer was stopped with the rest and can no longer clear this.
  guarded_ = false;
  // It may have been stopped in the air, or nudged off course, where neither side could reach it.
  if (!held_ && !restsOnPan()) flyHome();
}

void Germ::flyHome() {
  held_ = false;
  run(moveTo(germReturnTime, pan_));
}

}  // namespace duel
