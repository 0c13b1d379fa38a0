// What the screens hand to one another while the game runs. Nothing here is saved by itself: where
// a value mirrors a saved key, its writer stores both. Start-up resets the lot.
#pragma once

#include <array>
#include <string>

namespace app {

/// The values of WhichSubLevelOpen: where the loading screen leads.
enum SubLevel {
  noSubLevel = 0,
  boxCutterGame = 1,
  cutterThrowGrid = 2,
  sliceHitRound = 3,
  sliceRushBoard = 4,
  cutterThrowLevel = 5,
};

/// The values of isVideoFlag.
enum VideoFlag { videoIdle = 0, videoRewarded = 1, videoClosed = 2 };

struct Globals {
  // The shell
  int WhichSubLevelOpen = noSubLevel;
  int isMusic = 1;  ///< The sound effects are on.
  int isVocal = 1;  ///< The music is on.

  // Rewarded videos
  bool isVideoRunning = false;  ///< A reward has arrived and no screen has taken it yet.
  int isVideoFlag = videoIdle;
  bool isAdListenerSet = false;

  // The main game
  int ScoreCNT = 0;  ///< The player's coins.
  int TotalLevelOpen = 1;
  int isSelectedLevel = 1;
  int isTotalPizzaTask = 0;
  bool isPizzaRotate = false;
  std::array<int, 10> isHowManyQuantityMake{};  ///< By target, from 1.
  std::array<int, 10> isWhichPizzaPattern{};    ///< By target, from 1.
  int PizzaPattern = 1;                         ///< How many kinds of slice are drawn.
  int isWhichPlayArea = 0;                      ///< 1 main, 2 bonus.
  int isWhichBonusSelect = 0;
  int AchivScore = 0;
  int TargetScore = 0;

  // The duel
  std::string UserName;
  int UserGender = 0;  ///< 1 male, 2 female.
  int UserProfile = 1;
  std::string CompName;
  int CompProfile = 0;
  int WhoWin = 0;  ///< 1 the player, 2 the computer.

  // The cutter throw
  int PHLevelOpen = 1;  ///< The level being played.
  int SelectedCutter = 1;
  int PHScoreCounter = 0;  ///< Pizzas broken since the last failure.
  int PhCompleted = 0;

  // The slice hit
  int SliceHitLevel = 0;          ///< The best round, as saved when this round began.
  int LevelCounter = 0;           ///< The round being played.
  int SliceHitSelectedLevel = 1;  ///< Decides whether the round has a hurdle.
  int SliceHitScore = 0;
  int SliceHitVideoCNT = 0;  ///< Rounds won since the last offer to continue.
  int SliceHitAdsCNT = 0;    ///< Level-over screens shown.
  int SelectedPizzaType = 1;

  // The slice rush
  int SRSelectedLevel = 0;  ///< The level being played.
  int targetSlice = 0;      ///< Slices still to match.
  int SRAdsCNT = 0;         ///< Result screens shown.

  // The box cutter
  int PCCurrentScore = 0;

  bool operator==(const Globals&) const = default;
};

inline Globals globals;

}  // namespace app
