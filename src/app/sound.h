// The music, and the volumes that the two switches of the settings stand for.
#pragma once

namespace app {

inline constexpr const char* musicFile = "crustwedge.mp3";

/// Sets the music's volume from globals.isVocal.
void applyMusicSwitch();
/// Sets the effects' volume from globals.isMusic; when they are on, to `volume`.
void applySoundSwitch(double volume = 1);

}  // namespace app
