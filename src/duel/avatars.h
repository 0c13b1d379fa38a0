// The ten faces that a duellist can wear, and the names that the computer goes by. Avatars 1 to 5
// are women, 6 to 10 men.
#pragma once

#include <string>

namespace duel {

inline constexpr int avatarCount = 10;
/// The room for a name on the black band under a photo.
inline constexpr double nameWidth = 112;

/// For the screens before and after a duel.
std::string battlePhoto(int avatar);

/// The one that the shuffle stopped on, or the next if that is the player's own.
int computerAvatar(int stoppedOn, int playerAvatar);
/// A first name that suits the face.
std::string drawComputerName(int avatar);

}  // namespace duel
