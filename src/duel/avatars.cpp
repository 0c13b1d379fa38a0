/*
 * Gives the computer a face and a name by avatar number, with the two lists of names split at
 * firstMan.
 */
#include "duel/avatars.h"

#include <array>

#include <fmt/core.h>

#include "engine/context.h"

namespace duel {
namespace {

constexpr int firstMan = 6;
constexpr int namesInList = 13;
using Names = std::array<const char*, namesInList>;

constexpr Names womensNames{"Sofia", "Giulia", "Amara", "Mei",  "Rosa",   "Elena", "Priya",
                            "Chloe", "Bianca", "Nadia", "Lucy", "Ingrid", "Carmen"};
constexpr Names mensNames{"Marco", "Enzo",  "Kofi",  "Kenji", "Bruno", "Diego", "Arjun",
                          "Oscar", "Paolo", "Samir", "Felix", "Hugo",  "Theo"};

}  // namespace

std::string battlePhoto(int avatar) {
  return fmt::format("CPS_Battle_Photo_{}.png", avatar);
}

int computerAvatar(int stoppedOn, int playerAvatar) {
  // If both have 4, the computer gets 4 % 10 + 1 = 5; if both have 10, it wraps round to 1.
  return stoppedOn == playerAvatar ? stoppedOn % avatarCount + 1 : stoppedOn;
}

std::string drawComputerName(int avatar) {
  const Names& names = avatar < firstMan ? womensNames : mensNames;
  // The draw counts from 1, the array from 0.
  return names[engine::randomInt(1, namesInList) - 1];
}

}  // namespace duel
