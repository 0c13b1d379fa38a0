/*
 * Plays by looking, planning and swiping. watch compares two looks to learn how things move, play
 * works out from the order and the pieces in the air which shapes to cut, and cutOneOf tries
 * straight lines on a forecast until isClean accepts one. Positions are in the play screen's
 * coordinates throughout: look undoes the tall layout and swipe applies it again. Game time passes
 * only in wait, which also counts it towards the limit of playUntil.
 */
#include "players/box_cutter_player.h"

#include <algorithm>
#include <array>

namespace box_cutter {

using namespace engine;

namespace {

/// A flick, some 18 cm a second on a phone. It is over before the blade can cut a second time.
constexpr double swipeSpeed = 2000;
constexpr Seconds pauseAfterSwipe = 0.3;
constexpr Seconds glance = 3 * stepTime;
/// Between the table and the top bar.
constexpr Rect withinReach{{20, 110}, {728, 960}};

// A round thing has 360 degrees and no push. For a piece, degrees is the angle between its two
// straight edges, the first of which lies at the piece's rotation.
struct Look {
  const char* picture;
  double radius;
  double degrees;
  double push;  ///< From the middle of the picture to the piece's tip.
};

// By Flying::Shape.
constexpr std::array<Look, 7> looks{{{"PC_Pizza_Big", 100, 360, 0},
                                     {"PC_Pizza_Half", 100, 180, 12},
                                     {"PC_Pizza_Small", 100, 90, 20},
                                     {"PC_Pizza_Extra_Small", 100, 45, 30},
                                     {"Pizza_Hit_Bomb.png", 60, 360, 0},
                                     {"PC_Timmer_Clock", 60, 360, 0},
                                     {"PC_2X_Img", 70, 360, 0}}};

/// What each picture of the slip shows: halves cut in two, and quarters cut in two.
constexpr std::array<std::pair<int, int>, 9> orders{
    {{0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}, {1, 1}, {1, 2}}};

Vec2 towards(double degrees) {
  return Vec2{0, 1}.rotated(degrees);
}

/// True if the swipe meets the chosen thing, and stays clear of all else that it could cut.
bool isClean(Vec2 from, Vec2 to, const Flying& choice, const std::vector<Flying>& things) {
  // A swipe of 190 units takes 0.095 s, so the 21 samples lie 9.5 units apart. The chosen thing
  // must be met 5 units inside its edge, while others count from 24 units outside theirs. Eighths
  // may be crossed freely.
  const Seconds duration = (to - from).length() / swipeSpeed;
  std::optional<Seconds> cutAt;
  for (int n = 0; n <= 20; ++n) {
    const Seconds time = duration * n / 20;
    if (cutAt && time < *cutAt + 0.06) continue;  // The blade is away after a cut.
    const Vec2 point = lerp(from, to, n / 20.0);
    for (const Flying& thing : things) {
      if (&thing == &choice) {
        if (!cutAt && thing.after(time).covers(point, -5)) cutAt = time;
      } else if (thing.shape != Flying::eighth && thing.after(time).covers(point, 24)) {
        return false;
      }
    }
  }
  return cutAt.has_value();
}

}  // namespace

Vec2 Flying::middle() const {
  const Look& look = looks.at(shape);
  // A half is pushed by 12, so its middle lies 70 from the centre, along the line that bisects the
  // piece.
  return center + towards(rotation + look.degrees / 2) * (look.push == 0 ? 0 : look.push + 58);
}

bool Flying::covers(Vec2 point, double margin) const {
  const Look& look = looks.at(shape);
  // Turns the point into the piece's own frame, with the tip as origin. What is left is a distance
  // test against the radius and, for a piece, one test for each straight edge. A positive margin
  // widens the shape and a negative one shrinks it.
  const Vec2 offset = (point - center).rotated(-rotation) - towards(look.degrees / 2) * look.push;
  if (offset.length() > look.radius + margin) return false;
  return look.push == 0 || (offset.x > -margin && offset.rotated(-look.degrees).x < margin);
}

// Speed and spin are taken as constant, so this serves only for spans as short as a swipe.
Flying Flying::after(Seconds time) const {
  return {shape, center + velocity * time, rotation + spin * time, velocity, spin};
}

std::vector<Flying> Player::look() const {
  std::vector<Flying> things;
  for (const harness::Seen& seen : game_.view().nodes) {
    const auto* look = std::ranges::find_if(
        looks, [&](const Look& each) { return seen.image.starts_with(each.picture); });
    if (look == looks.end() || seen.opacity < 255) continue;
    const Vec2 center{seen.center().x,
                      (seen.center().y - app::tallLayout.lift) / app::tallLayout.squeeze};
    // The index in looks becomes the shape, so the table and the enum must keep the same order.
    things.push_back({static_cast<Flying::Shape>(look - looks.begin()), center, seen.rotation});
  }
  return things;
}

/// Two looks, to see how things move. Nothing, if something came or went between them.
std::vector<Flying> Player::watch() {
  const std::vector<Flying> before = look();
  wait(glance);
  std::vector<Flying> things = look();
  // Things are paired by their place in the list, which makes sense only if both looks show the
  // same shapes in the same order.
  if (!std::ranges::equal(before, things, {}, &Flying::shape, &Flying::shape)) return {};
  for (std::size_t i = 0; i < things.size(); ++i) {
    things[i].velocity = (things[i].center - before[i].center) * (1 / glance);
    things[i].spin = (things[i].rotation - before[i].rotation) / glance;
  }
  return things;
}

int Player::score() const {
  return std::stoi(game_.view().texts().at(0));
}

int Player::lives() const {
  return static_cast<int>(game_.view().pictures("PC_Life_2").size());
}

int Player::order() const {
  const std::string_view prefix = "PC_Targeted_Pizza_";
  const auto slips = game_.view().pictures(prefix);
  // Reads a single digit, so picture numbers must stay between 1 and 9.
  return slips.empty() ? 0 : slips[0].image.at(prefix.size()) - '0';
}

void Player::play() {
  const std::vector<Flying> things = watch();
  const int slip = things.empty() ? 0 : order();
  if (slip == 0) return;

  const auto count = [&](Flying::Shape shape) {
    return std::ranges::count(things, shape, &Flying::shape);
  };
  // Counts back from the pieces: two eighths were one quarter, and two quarters, cut or not, were
  // one half. One quarter and two eighths thus mean one quarter cut and one half cut. Slip 4 asks
  // for two and one, so only another half is wanted.
  const auto quartersCut = count(Flying::eighth) / 2;
  const auto halvesCut = (count(Flying::quarter) + quartersCut) / 2;
  std::set<Flying::Shape> wanted;
  if (halvesCut + count(Flying::half) == 0) wanted.insert(Flying::whole);
  if (halvesCut < orders.at(slip - 1).first) wanted.insert(Flying::half);
  if (quartersCut < orders.at(slip - 1).second) wanted.insert(Flying::quarter);
  if (takesPowerUps && cutOneOf({Flying::clock, Flying::twoX}, things)) return;

  // Read before the swipe, since a higher score afterwards is what marks the order as met. The
  // screen is checked first because the cut may have ended the game.
  const int before = score();
  if (cutOneOf(wanted, things) && game_.screen() == "Pizza_Cutter_Box" && score() > before) {
    ordersMet.insert(slip);
  }
}

bool Player::playUntil(const std::function<bool()>& condition, Seconds limit) {
  const Seconds end = timePlayed_ + limit;
  // Each play() waits at least a glance, even with nothing to cut, so the limit is reached in the
  // end.
  while (game_.screen() == "Pizza_Cutter_Box" && timePlayed_ < end) {
    if (condition()) return true;
    play();
  }
  return false;
}

bool Player::cut(Flying::Shape shape) {
  return cutOneOf({shape}, watch());
}

// The choices point into things, and isClean knows the chosen one by its address, so pass the same
// vector on and not a copy.
bool Player::cutOneOf(const std::set<Flying::Shape>& wanted, const std::vector<Flying>& things) {
  std::vector<const Flying*> choices;
  for (const Flying& thing : things) {
    // Nobody aims at a thing that is still shooting upwards.
    if (wanted.contains(thing.shape) && thing.velocity.y < 100) choices.push_back(&thing);
  }
  // The lowest come first.
  std::ranges::sort(choices, {}, [](const Flying* thing) { return thing->center.y; });

  for (const Flying* choice : choices) {
    // Through the middle if possible, or else a glancing cut.
    for (const double aside : {0, 45, 90}) {
      // Twelve directions, from 80 to 410 degrees, make a full circle. Each has its opposite among
      // them, so shifting the aim to one side only still covers both sides of the thing.
      for (int degrees = 80; degrees < 440; degrees += 30) {
        const Vec2 aim = choice->after(0.1).middle() + towards(degrees + 90) * aside;
        const Vec2 from = aim - towards(degrees) * 130;
        const Vec2 to = aim + towards(degrees) * 60;
        if (withinReach.contains(from) && withinReach.contains(to) &&
            isClean(from, to, *choice, things)) {
          // No time has passed since the second look, so the swipe starts at the moment from which
          // isClean made its forecast.
          swipe(from, to, swipeSpeed);
          wait(pauseAfterSwipe);
          return true;
        }
      }
    }
  }
  return false;
}

void Player::swipe(Vec2 from, Vec2 to, double speed) {
  const int steps = stepsIn((to - from).length() / speed);
  game_.down(harness::tall(from));
  // The last move lands exactly on the end point, where the release follows.
  for (int n = 1; n <= steps; ++n) {
    game_.move(harness::tall(lerp(from, to, static_cast<double>(n) / steps)));
    wait(stepTime);
  }
  game_.up(harness::tall(to));
}

void Player::wait(Seconds time) {
  game_.wait(time);
  timePlayed_ += time;
}

}  // namespace box_cutter
