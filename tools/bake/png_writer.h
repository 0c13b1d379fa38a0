// Writes PNG files that any program can read, and that the game can read fast and in little memory.
// The rows are not filtered, and are packed in bands: an IDAT chunk each, that needs no other to be
// unpacked. A private chunk, baND, says how many rows make a band.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

namespace bake {

/// `bytes` are RGB or RGBA, row by row. Throws std::runtime_error.
void writePng(const std::filesystem::path& file, int width, int height,
              std::span<const uint8_t> bytes);

}  // namespace bake
