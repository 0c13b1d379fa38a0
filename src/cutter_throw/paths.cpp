/*
 * Writes motions as lists of legs, which startScript later turns into actions; no node is touched
 * here. Absolute legs tie a path to fixed points, while relative ones start from wherever the node
 * stands. Where a list of scripts is returned its order matters, since targets are matched to
 * scripts by index.
 */
#include "cutter_throw/paths.h"

#include <algorithm>

namespace cutter_throw::paths {

using engine::Seconds;
using engine::Vec2;

namespace {

std::vector<Leg> through(const std::vector<Vec2>& points, Seconds legTime) {
  std::vector<Leg> legs;
  legs.reserve(points.size());
  for (const Vec2 point : points) legs.push_back({point, legTime});
  return legs;
}

/// One script for each corner: from there, once round all of them.
std::vector<Script> carousel(std::vector<Vec2> corners, Seconds legTime) {
  std::vector<Script> scripts(corners.size());
  for (Script& script : scripts) {
    // Rotating first puts the script's own corner last. The diamond's first script goes to (618,
    // 640), (384, 440), (150, 640) and then back to (384, 840).
    std::rotate(corners.begin(), corners.begin() + 1, corners.end());
    script.loop = through(corners, legTime);
  }
  return scripts;
}

}  // namespace

Script shuttle(Leg there, Leg back) {
  return {.loop = {there, back}};
}

Script swing(double distance, Seconds there, Seconds back) {
  return shuttle(by(distance, 0, there), by(-distance, 0, back));
}

std::vector<Script> staggered(const Script& script, const std::vector<Seconds>& waits) {
  std::vector<Script> scripts;
  for (const Seconds time : waits) {
    std::vector<Leg>& once = scripts.emplace_back(script).once;
    // The wait goes into the part that runs once, so it offsets the start and is not repeated on
    // later laps.
    once.insert(once.begin(), wait(time));
  }
  return scripts;
}

Script spinning(Script script) {
  script.spins = true;
  return script;
}

// clang-format off
std::vector<Script> diamond() {
  return carousel({{384, 840}, {618, 640}, {384, 440}, {150, 640}}, 1.1);
}

std::vector<Script> ring() {
  return carousel({{150, 840}, {384, 840}, {620, 840}, {620, 640},
                   {620, 440}, {384, 440}, {150, 440}, {150, 640}}, 0.8);
}

std::vector<Script> square() {
  constexpr Vec2 c1{150, 840};
  constexpr Vec2 c2{620, 840};
  constexpr Vec2 c3{620, 440};
  constexpr Vec2 c4{150, 440};
  // The first and the third turn back after every lap.
  return {{.loop = through({c2, c3, c4, c1, c4, c3, c2, c1}, 0.8)},
          {.loop = through({c3, c4, c1, c2}, 0.8)},
          {.loop = through({c4, c1, c2, c3, c2, c1, c4, c3}, 0.8)},
          {.loop = through({c1, c2, c3, c4}, 0.8)}};
}

std::vector<Script> lifts(double bottom) {
  const auto sinking = [=](double x) { return shuttle(to(x, bottom, 1.2), to(x, 850, 1.2)); };
  const auto rising = [=](double x) { return shuttle(to(x, 850, 1.2), to(x, bottom, 1.2)); };
  return {sinking(100), rising(280), sinking(480), rising(680)};
}

Script zigzag() {
  return {{jump(138, 709)},
          through({{267, 830}, {395, 697}, {506, 843}, {678, 710}, {536, 550}, {415, 690},
                   {278, 557}, {420, 450}, {558, 578}, {403, 685}, {291, 567}, {117, 701}}, 0.5)};
}

Script sixteen() {
  std::vector<Leg> loop =
      through({{425, 706}, {604, 748}, {450, 650}, {591, 562}, {424, 603}, {458, 442},
               {378, 580}, {291, 450}, {326, 599}, {167, 567}, {304, 646}, {163, 735},
               {314, 705}, {297, 852}, {375, 731}, {463, 860}}, 0.2);
  loop.insert(loop.begin(), jump(464, 861));
  return {.loop = loop};
}

Script frame() {
  // The last leg ends where the jump landed, so the loop closes without a jump of its own.
  return {{jump(377, 961)},
          {to(640, 961, 0.5), to(639, 647, 0.5), to(640, 425, 1), to(42, 425, 1), to(42, 946, 1),
           to(42, 425, 0.8), to(640, 425, 0.8), to(639, 647, 0.8), to(639, 961, 0.5),
           to(377, 961, 0.5)}};
}

Script bar() {
  return {{jump(18, 350)},
          {to(745, 350, 1.5), to(18, 350, 1.5), to(745, 350, 1), to(18, 350, 1),
           to(745, 350, 0.8), to(18, 350, 0.8)}};
}
// clang-format on

Script bottomSweep() {
  return {{jump(20, 305)}, {to(768, 305, 1), to(20, 305, 1.3)}};
}

Script rowSweep(double y) {
  // The jump belongs to the loop: without it every pass after the first would start at x -100 and
  // have nowhere to go.
  return {.loop = {jump(610, y), to(-100, y, 3), wait(0.5)}};
}

}  // namespace cutter_throw::paths
