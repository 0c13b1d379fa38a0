/*
 * Turns two switches in globals into volumes: a fixed 0.15 or zero for music, the caller's volume
 * or a tiny nonzero one for effects.
 */
#include "app/sound.h"

#include "app/globals.h"
#include "engine/context.h"

namespace app {
namespace {

constexpr double musicVolume = 0.15;
constexpr double silentEffects = 2e-7F;

}  // namespace

void applyMusicSwitch() {
  engine::audio().setMusicVolume(globals.isVocal != 0 ? musicVolume : 0);
}

void applySoundSwitch(double volume) {
  engine::audio().setEffectsVolume(globals.isMusic != 0 ? volume : silentEffects);
}

}  // namespace app
