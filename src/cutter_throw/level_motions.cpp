/*
 * Chooses the scripts that move a level's pizzas and bombs, building them afresh on each call.
 * Most shapes come from the shared paths, and the helpers here add shelf runs and a delayed start.
 * Scripts are matched by position to the points in level_layouts.cpp, and many name absolute
 * places, so a change to a layout usually needs a matching change here.
 */
#include "cutter_throw/level_motions.h"

#include "cutter_throw/paths.h"

namespace cutter_throw {

using namespace paths;
using engine::Seconds;

namespace {

// Across the whole screen along one shelf, first in the direction named.
Script rightAlong(double y, Seconds there, Seconds back) {
  // The return leg ends at x 100, so the layout should start this pizza there. rightAlong(650,
  // 1.2, 1.5) takes 1.2 seconds to reach x 670 and 1.5 to come back.
  return shuttle(to(670, y, there), to(100, y, back));
}

Script leftAlong(double y, Seconds there, Seconds back) {
  return shuttle(to(100, y, there), to(670, y, back));
}

Script after(Seconds time, const Script& script) {
  // staggered makes a script for each delay in its list; with one delay, the front is the whole
  // result.
  return staggered(script, {time}).front();
}

}  // namespace

// clang-format off
LevelMotions motionsOf(int level) {
  switch (level) {
    case 4:
      // Only the first pizza has a script. It starts in the middle, so its first leg covers half
      // the width, 284 of 568, and gets about half the time.
      return {.pizzas = {{{to(100, 845, 0.7)}, {to(668, 845, 1.5), to(100, 845, 1.5)}}}};
    case 11:
      return {.pizzas = {rightAlong(930, 2.5, 2.5), leftAlong(790, 2.5, 2.5),
                         rightAlong(650, 2.5, 2.5), leftAlong(510, 2.5, 2.5),
                         rightAlong(370, 2.5, 2.5)}};
    case 12:
      return {.pizzas = {rightAlong(930, 2, 2), leftAlong(790, 1.1, 1.1),
                         rightAlong(650, 2, 2), leftAlong(510, 1.1, 1.1)}};
    case 13:
      return {.pizzas = diamond()};
    case 14:
      // Two pizzas share each diagonal, starting from opposite corners. The second leg of each
      // script ends at that pizza's own point in the layout.
      return {.pizzas = {shuttle(to(620, 440, 1.5), to(150, 840, 2)),
                         shuttle(to(150, 440, 1.8), to(620, 840, 1.5)),
                         shuttle(to(620, 840, 1), to(150, 440, 1)),
                         shuttle(to(150, 840, 2), to(620, 440, 1.5))}};
    case 15:
      return {.pizzas = ring()};
    case 17:
      return {.pizzas = {rightAlong(930, 1.2, 1.2), leftAlong(790, 1, 1.2),
                         rightAlong(650, 1.2, 1.5), leftAlong(510, 1, 2),
                         rightAlong(370, 1.2, 1.2)}};
    case 18:
      return {.pizzas = {swing(400, 2, 2), swing(400, 2, 2),
                         swing(-400, 1.5, 1.5), swing(-400, 1.5, 1.5),
                         swing(400, 2, 2), swing(400, 2, 2)}};
    case 19:
      return {.pizzas = lifts(380)};
    case 20:
      return {.pizzas = square()};
    case 24:
      return {.bombs = {spinning(zigzag())}};
    case 25:
      return {.bombs = {spinning({{jump(140, 770)},
                                  {to(727, 770, 1), to(727, 595, 0.5), to(40, 576, 0.5),
                                   to(36, 762, 0.5), to(262, 763, 0.5), to(262, 577, 0.5),
                                   to(721, 585, 0.5), to(728, 760, 0.5), to(58, 770, 1)}})}};
    case 27:
      return {.bombs = {{{jump(244, 770)},
                         {to(530, 526, 1), to(727, 595, 0.5), to(635, 361, 0.5), to(402, 678, 1),
                          to(189, 451, 0.5), to(330, 653, 0.5), to(244, 770, 0.5)}}}};
    case 28:
      return {.bombs = {{{jump(117, 651)},
                         {to(606, 671, 1), to(234, 530, 1), to(511, 553, 0.5), to(164, 655, 1)}}}};
    case 29:
      return {.bombs = {frame()}};
    case 30: case 43:
      return {.bombs = {bar()}};
    case 31:
      return {.bombs = staggered(sixteen(), {0, 5, 10})};
    case 32: case 40:
      // The order is two bombs at 780, then two at 560, heights that lie between the pizza rows at
      // 870, 670 and 470.
      return {.bombs = {rowSweep(780), after(2, rowSweep(780)),
                        rowSweep(560), after(2, rowSweep(560))}};
    case 33: case 47:
      // Things on one shelf get equal swings, which keeps them 200 apart: the first bomb moves
      // like the third pizza, and the second bomb like the fourth.
      return {.pizzas = {swing(300, 1, 1), swing(300, 1, 1), swing(-300, 1.2, 1.2),
                         swing(300, 1, 1), swing(-300, 1, 1.2), swing(-300, 1, 1.2)},
              .bombs = {swing(-300, 1.2, 1.2), swing(300, 1, 1)}};
    case 34:
      // The jumps bring the parked bombs to the two edges. They then close in on the middle pizza
      // at x 384, turning at 276 and 495, a little over 100 short of it on either side.
      return {.bombs = {{{jump(20, 610)}, {to(276, 610, 1), to(20, 610, 1.3)}},
                        {{jump(750, 610)}, {to(495, 610, 1), to(750, 610, 1.2)}}}};
    case 35: case 48:
      return {.pizzas = lifts(400), .bombs = {bottomSweep()}};
    case 36:
      return {.pizzas = square(),
              .bombs = {shuttle(to(377, 440, 1), to(377, 840, 1)),
                        shuttle(to(620, 650, 1), to(150, 650, 0.8))}};
    case 37: case 45:
      // The leg along 650 belongs to the bomb here, so the pizza scripts skip that shelf just as
      // fourShelves does.
      return {.pizzas = {rightAlong(930, 1.2, 1.2), leftAlong(790, 1, 1.2),
                         leftAlong(510, 1, 2), rightAlong(370, 1.2, 1.2)},
              .bombs = {rightAlong(650, 1.2, 1.5)}};
    case 38:
      return {.bombs = {frame(),
                        {{jump(361, 977)},
                         {to(62, 977, 0.5), to(50, 435, 1), to(704, 430, 1), to(700, 955, 1),
                          to(704, 430, 1), to(50, 435, 0.8), to(62, 977, 0.8),
                          to(361, 977, 0.8)}}}};
    case 39:
      return {.pizzas = diamond(), .bombs = {bottomSweep()}};
    case 41:
      return {.bombs = staggered(sixteen(), {0, 5, 10, 15})};
    case 42:
      // Both bombs take the same path, the second two seconds later and without the spin.
      return {.bombs = {spinning(zigzag()), after(2, zigzag())}};
    case 44:
      return {.pizzas = ring(),
              .bombs = {{{jump(385, 638)},
                         {jump(501, 638), to(262, 638, 0.5), to(501, 638, 0.5)}}}};
    case 46:
      return {.bombs = {shuttle(to(491, 654, 0.5), to(718, 779, 0.5)),
                        shuttle(to(47, 399, 0.5), to(320, 672, 0.5))}};
    case 49:
      return {.bombs = staggered(sixteen(), {0, 3, 6, 9, 12})};
    case 50:
      // Six delays for the six bombs of the layout. With one fewer, the last bomb would have no
      // script and stay at the parking point.
      return {.bombs = staggered(sixteen(), {0, 3, 6, 9, 12, 15})};
    default:
      // With no scripts everything stands still, as in levels 21 to 23 and 26, whose bombs have
      // places of their own.
      return {};
  }
}
// clang-format on

}  // namespace cutter_throw
