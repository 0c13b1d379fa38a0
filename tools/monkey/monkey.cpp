/*
 * Makes one random gesture after another while a watchdog looks on. act picks the gesture from
 * what the screen wants and how long the monkey has been there, and pass lets game time go by,
 * between gestures as well as inside taps and drags. The choices here are all drawn from random_,
 * so a draw that is added, dropped or moved changes whatever follows it under the same seed.
 */
#include "monkey/monkey.h"

#include <array>
#include <limits>

#include <fmt/core.h>

#include "app/save_keys.h"
#include "engine/director.h"

namespace monkey {

using namespace engine;

namespace {

/// Back and pause stand above this line. A monkey that wants to stay keeps below it.
constexpr double topBar = 930;

/// The longest see a duel to its end.
constexpr std::array stays{0.0, 2.0, 10.0, 40.0, 240.0, 240.0};
/// After this many screens of one game it makes for the hub, or it would stay in the quickest.
constexpr int longestOuting = 12;

constexpr std::array texts{"a", "WWWWWWWWWWWW", "%s{}", "\"'\\", "Ωж€", "\xff\xc3", " ", "🍕"};

}  // namespace

// The monkey draws from ~seed and the game gets seed itself, so the two do not start from the same
// number. The save has to be written before start().
Monkey::Monkey(std::uint32_t seed, const std::string& saveFolder)
    : seed_(seed), random_(~seed), game_({.seed = seed, .saveFolder = saveFolder}) {
  prepareSave();
  game_.start();
}

void Monkey::prepareSave() {
  using namespace app::keys;
  // Seeds 4 and 5 leave the save as it is, 6 fills it with values within each key's range, and 7
  // with values mostly at or beyond the edges.
  const auto kind = seed_ % 4;
  if (kind < 2) return;
  game_.writeFirstLaunchDefaults();

  Store& save = game_.store();
  for (const app::IntKey& key :
       {TotalLevelOpen, ScoreCNT, UserGender, UserProfile, UserWinning, PHLevelOpen, SelectedCutter,
        PizzaHitLevel, SRSelectedLevel, SRLevelHint, PCBestScore}) {
    const std::array nonsense{0, -1, key.highest + 1, std::numeric_limits<int>::max(),
                              std::numeric_limits<int>::min()};
    save.writeInt(key.name, kind == 2 ? random_.integer(key.lowest, std::min(key.highest, 5000))
                                      : nonsense[random_.integer(0, nonsense.size() - 1)]);
    if (kind == 3 && chance(15)) save.writeText(key.name, "seven");
  }
  save.writeBool(FirstEnter.name, chance(50));
  save.writeBool(SRInstruction.name, chance(50));
  save.writeText(UserName.name, texts[random_.integer(0, texts.size() - 1)]);
}

void Monkey::play(Seconds time) {
  try {
    // The time is tested only between gestures, so the last one and its pause may run past the
    // end.
    for (const Seconds end = watchdog_.time() + time; watchdog_.time() < end;) act();
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("seed {}, at {:.2f} s, on {}: {}", seed_, watchdog_.time(),
                                         game_.screen(), error.what()));
  }
}

void Monkey::act() {
  if (visit_ != watchdog_.visitCount()) {
    visit_ = watchdog_.visitCount();
    // This comes before isHomesick(), so that arriving at the hub ends the homesickness at once
    // and a normal stay is drawn there.
    if (game_.screen() == "Main_LevelScreen") lastHubVisit_ = visit_;
    stay_ = isHomesick() ? 0 : stays[random_.integer(0, stays.size() - 1)];
    game_.ads().nextOutcome = static_cast<harness::AdOutcome>(random_.integer(0, 3));
  }

  // Each chance is drawn only if the branches before it were passed over. With no text wanted and
  // no wish to leave, that makes 20% drags, 0.8% late reports and 79.2% taps.
  if (game_.director().wantsText() && chance(60)) {
    type();
  } else if (wantsToLeave() && chance(isHomesick() ? 90 : 10)) {
    back();
  } else if (chance(20)) {
    drag();
  } else if (chance(1)) {
    // A report that nobody is waiting for any more.
    trace("a late report of a video");
    game_.ads().report(static_cast<harness::AdOutcome>(random_.integer(0, 3)));
  } else {
    const Vec2 point = pickPoint();
    tap(point);
    if (chance(20)) tap(point);
  }
  pass(chance(2) ? random_.integer(60, 900) : random_.integer(0, 20));
}

bool Monkey::isHomesick() const {
  // With the last hub visit at 5, visits 6 to 17 are still normal and 18 is the first homesick
  // one.
  return visit_ - lastHubVisit_ > longestOuting;
}

void Monkey::pass(int steps) {
  for (; steps > 0; --steps) {
    // One check() per step keeps the watchdog's clock right, since it counts calls and not game
    // time.
    game_.step();
    watchdog_.check();
    if (watchdog_.time() < traceFrom_) continue;
    const std::string screen = game_.screen();
    const bool input = game_.director().acceptsInput();
    if (screen != tracedScreen_ || input != tracedInput_) {
      trace("{}, input {}", screen, input ? "on" : "off");
      tracedScreen_ = screen;
      tracedInput_ = input;
    }
  }
}

template <class... Args>
void Monkey::trace(fmt::format_string<Args...> format, Args&&... args) {
  if (watchdog_.time() < traceFrom_) return;
  fmt::print("{:9.3f} {}\n", watchdog_.time(), fmt::format(format, std::forward<Args>(args)...));
}

/// Mostly somewhere on a picture, since that is where the buttons are.
Vec2 Monkey::pickPoint() {
  const Rect window{{}, {designSize.x, wantsToLeave() ? designSize.y : topBar}};
  const auto nodes = game_.view().nodes;
  Rect area = window;
  if (!nodes.empty() && chance(80)) {
    area = nodes[random_.integer(0, static_cast<int>(nodes.size()) - 1)].box.clippedTo(window);
    if (area.size.y == 0) area = window;
  }
  // Braces evaluate from left to right, so x is always drawn before y.
  return area.origin + area.size * Vec2{random_.real(0, 1), random_.real(0, 1)};
}

void Monkey::tap(Vec2 point) {
  trace("tap {:.0f} {:.0f}", point.x, point.y);
  game_.down(point);
  pass(random_.integer(0, 4));
  game_.up(point);
}

void Monkey::back() {
  trace("back");
  game_.back();
}

void Monkey::drag() {
  // The end point is stretched in one case of ten: times 3 less the window's size turns 0 into
  // minus one window, leaves the middle where it is, and turns the far edge into two windows.
  const Vec2 from = pickPoint();
  // A mouse can leave the window with its button held.
  const Vec2 to = chance(10) ? pickPoint() * 3 - designSize : pickPoint();
  const int moves = random_.integer(1, 15);
  trace("drag {:.0f} {:.0f} to {:.0f} {:.0f}", from.x, from.y, to.x, to.y);
  game_.down(from);
  for (int move = 1; move <= moves; ++move) {
    game_.move(lerp(from, to, static_cast<double>(move) / moves));
    pass(random_.integer(0, 2));
    // All that the game learns of being minimised: no time passes, and the touch is gone.
    if (chance(1)) {
      trace("minimised");
      // The drag goes on after this, so the game also gets moves and a release for a touch it has
      // already lost.
      game_.director().cancelTouch();
    }
  }
  game_.up(to);
}

void Monkey::type() {
  trace("types");
  if (chance(25)) return game_.backspace();
  if (chance(15)) return game_.enter();
  game_.type(texts[random_.integer(0, texts.size() - 1)]);
}

}  // namespace monkey
