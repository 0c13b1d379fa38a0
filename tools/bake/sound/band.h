// Plays a score on the sound font's instruments, in a small room.
#pragma once

#include "bake/sound/audio.h"
#include "bake/sound/score.h"

namespace bake::sound {

/// The take runs on after the last note until the room is quiet.
Audio record(const Score& score);

}  // namespace bake::sound
