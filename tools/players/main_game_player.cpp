/*
 * Turns the drawn pictures and texts into a board, ranks its plates for the slice in the pan, and
 * taps the best one. Reading depends on drawing order, while ranking weighs room first and the
 * plate's contents second. The board is read anew for each tap, but the random generator carries
 * its state from one choice to the next.
 */
#include "players/main_game_player.h"

#include <algorithm>
#include <set>

#include "main_game/rules.h"

namespace main_game {

using namespace engine;
using harness::Seen;

namespace {

/// The numbers in a name such as "XQ_PA_pizza_2_5.png".
std::vector<int> numbersIn(const std::string& name) {
  std::vector<int> numbers;
  for (std::size_t i = 0; i + 1 < name.size(); ++i) {
    const bool digitFollows = name[i + 1] >= '0' && name[i + 1] <= '9';
    // The conversion stops at the first character that is no digit, so "_2_5.png" yields 2 and
    // then 5.
    if (name[i] == '_' && digitFollows) numbers.push_back(std::stoi(name.substr(i + 1)));
  }
  return numbers;
}

bool isSlice(const Seen& seen) {
  return seen.image.starts_with("XQ_BS_ObjectPart_") ||
         (seen.image.starts_with("XQ_PA_pizza_") && seen.image != "XQ_PA_pizza_up_part.png");
}

bool isTarget(const Seen& seen) {
  return seen.image.starts_with("XQ_PA_PizzaSmall_") || seen.image.starts_with("XQ_BS_ObjectBig_");
}

/// How good a home a plate with room is for the slice in the pan.
int appeal(const SeenBoard& board, const SeenBoard::Plate& plate) {
  std::set<int> kinds(plate.kinds.begin(), plate.kinds.end());
  kinds.erase(0);
  const int count = plate.sliceCount();
  const bool sliceIsWanted = board.wanted.contains(board.kind);
  const bool isWantedPizza = kinds.size() == 1 && board.wanted.contains(*kinds.begin());

  // A wanted slice goes to its own pizza (above 40), then to an empty plate (30), then to a mixed
  // or unwanted pizza (above 20). An unwanted slice prefers that last sort to an empty plate (10).
  // Spoiling a wanted pizza scores below zero, and lower the fuller it is.
  if (isWantedPizza) return kinds.contains(board.kind) ? 40 + count : -count;
  if (kinds.empty()) return sliceIsWanted ? 30 : 10;
  return 20 + count;
}

}  // namespace

int SeenBoard::Plate::sliceCount() const {
  return positionCount - static_cast<int>(std::ranges::count(kinds, 0));
}

SeenBoard SeenBoard::of(const harness::View& view) {
  SeenBoard board;
  int targetKind = 0;
  // In drawing order, a plate's slices follow the plate and a target's count follows its icon. The
  // slice in the pan comes after those of a pizza that is leaving its plate.
  bool onPlate = false;
  for (const Seen& seen : view.nodes) {
    if (seen.image == "XQ_PA_BasePlate.png") {
      board.plates.push_back({seen.center()});
      onPlate = true;
    } else if (isTarget(seen)) {
      targetKind = numbersIn(seen.image)[0];
    } else if (seen.text.ends_with(" X") && seen.text != "0 X") {
      // A kind whose count is 0 stays out of the map, so contains() alone tells whether it is
      // wanted.
      board.wanted[targetKind] = std::stoi(seen.text);
    } else if (isSlice(seen)) {
      const std::vector<int> numbers = numbersIn(seen.image);
      if (onPlate && (seen.center() - board.plates.back().center).length() < 1) {
        // Positions count from 1, so the numbers 2 and 5 put kind 2 at index 4.
        board.plates.back().kinds[numbers[1] - 1] = numbers[0];
      } else {
        board.kind = numbers[0];
        board.position = numbers[1];
      }
      continue;
    }
    if (seen.image != "XQ_PA_pizza_up_part.png" && seen.image != "XQ_PA_BasePlate.png") {
      onPlate = false;
    }
  }
  return board;
}

Player::Player(harness::Harness& game, double slips, std::uint32_t seed)
    : game_(game), slips_(slips), random_(seed) {}

Vec2 Player::choose() {
  const SeenBoard board = SeenBoard::of(game_.view());
  const bool slip = random_.real(0, 1) < slips_;
  const auto rank = [&](const SeenBoard::Plate& plate) {
    // Pairs compare by their first part, so a slip puts plates without room ahead of those with
    // room. Appeal decides only among equals.
    return std::pair(board.fits(plate) != slip, appeal(board, plate));
  };
  return std::ranges::max(board.plates, {}, rank).center;
}

void Player::playOneSlice() {
  game_.tap(choose());
  game_.wait(1 - stepTime);
}

bool Player::playToTheEnd(Seconds limit) {
  for (int second = 0; second < limit && isPlaying(); ++second) playOneSlice();
  return game_.screen() == "XQ_Level_Complate" || game_.view().shows("XQ_PA_WellDone.png");
}

bool Player::isPlaying() const {
  return game_.screen().ends_with("PlayArea") && !game_.view().shows("XQ_PA_WellDone.png");
}

}  // namespace main_game
