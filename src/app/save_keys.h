// Everything the game saves. A write is flushed at once, and a number is brought into its range, so
// that whatever the save holds, no screen asks for a level or a picture that does not exist.
#pragma once

#include <string>

namespace app {

struct BoolKey {
  const char* name;

  bool read() const;
  void write(bool value) const;
  /// Whether the save holds a value that reads as this key's type.
  bool isStored() const;
};

struct IntKey {
  const char* name;
  int lowest;
  int highest;

  int read() const;
  void write(int value) const;
  int inRange(int value) const;
  bool isStored() const;
};

struct TextKey {
  const char* name;
  int maxLength;  ///< In characters.

  std::string read() const;
  void write(const std::string& value) const;
  bool isStored() const;
};

namespace keys {

/// Far enough from the largest int that no reward can overflow it.
inline constexpr int largestCount = 999'999'999;

inline constexpr BoolKey FirstTimeLaunchKQ{"FirstTimeLaunchKQ"};
inline constexpr BoolKey FirstTimeLaunchKQ2{"FirstTimeLaunchKQ2"};

// The main game: the highest open level, the coins, and whether each tool's hint has been shown.
inline constexpr IntKey TotalLevelOpen{"TotalLevelOpen", 1, 50};
inline constexpr IntKey ScoreCNT{"ScoreCNT", 0, largestCount};
inline constexpr BoolKey CleanHintFirstTime{"CleanHintFirstTime"};
inline constexpr BoolKey SliceChangeHintFirstTime{"SliceChangeHintFirstTime"};

// The duel: the profile, whether the tutorial is done, and the duels won.
inline constexpr TextKey UserName{"UserName", 10};
inline constexpr IntKey UserGender{"UserGender", 1, 2};
inline constexpr IntKey UserProfile{"UserProfile", 1, 10};
inline constexpr BoolKey FirstEnter{"FirstEnter"};
inline constexpr IntKey UserWinning{"UserWinning", 0, largestCount};

// The cutter throw: the highest open level (51 once all are won) and the chosen cutter.
inline constexpr IntKey PHLevelOpen{"PHLevelOpen", 1, 51};
inline constexpr IntKey SelectedCutter{"SelectedCutter", 1, 9};

// The slice hit: the best round.
inline constexpr IntKey PizzaHitLevel{"PizzaHitLevel", 1, largestCount};

// The slice rush: the highest open level (101 once all are won), the chillis held, and whether the
// tutorial is done.
inline constexpr IntKey SRSelectedLevel{"SRSelectedLevel", 1, 101};
inline constexpr IntKey SRLevelHint{"SRLevelHint", 0, largestCount};
inline constexpr BoolKey SRInstruction{"SRInstruction"};

// The box cutter.
inline constexpr IntKey PCBestScore{"PCBestScore", 0, largestCount};

}  // namespace keys
}  // namespace app
