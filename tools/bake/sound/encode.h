// Turns finished sound into the bytes of a file.
#pragma once

#include <string>

#include "bake/sound/audio.h"

namespace bake::sound {

/// With the gapless tag, by which the decoder drops the encoder's delay and padding: an effect
/// starts at once, and a loop comes back exactly as long as it went in.
std::string encodeMp3(const Audio& audio);

std::string encodeWav(const Audio& audio);

}  // namespace bake::sound
