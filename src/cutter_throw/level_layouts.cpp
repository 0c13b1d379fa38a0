/*
 * Builds a table from level number to starting layout and hands out references into it. Formations
 * used by several levels are named first and copied into their entries, and small helpers describe
 * the bombs. Both public functions reach the table through layouts(), which builds it on first use
 * and then shares it unchanged. The order of points matters: motionsOf matches its scripts to
 * pizzas and bombs by position, and pizzaBomb and partners count along the same list.
 */
#include "cutter_throw/level_layouts.h"

#include <map>

namespace cutter_throw {
namespace {

using Points = std::vector<engine::Vec2>;

// clang-format off
std::map<int, LevelLayout> allLayouts() {
  // Formations that several levels share.
  const Points threeColumns{{384, 930}, {384, 770}, {384, 610}, {384, 450}, {150, 770}, {618, 770},
                            {150, 450}, {618, 450}};
  // The sides alternate because levels 11 and 17 send the first pizza right from x 100, the second
  // left from x 670, and so on down. A reordered point would get the script of another shelf.
  const Points fiveShelves{{100, 930}, {670, 790}, {100, 650}, {670, 510}, {100, 370}};
  // Clockwise from the top. Levels 13 and 39 pair these points in turn with the scripts of
  // diamond().
  const Points diamond{{384, 840}, {618, 640}, {384, 440}, {150, 640}};
  // Clockwise from the top left corner, in step with the scripts of ring() in levels 15 and 44.
  const Points ring{{150, 840}, {384, 840}, {620, 840}, {620, 640}, {620, 440}, {384, 440},
                    {150, 440}, {150, 640}};
  const Points fourLifts{{100, 850}, {280, 380}, {480, 850}, {680, 380}};
  const Points square{{150, 840}, {620, 840}, {620, 440}, {150, 440}};
  // Levels 21 and 46 make pizza 7, at (668, 560), the pizza bomb and pizza 2, at (608, 910), its
  // partner. Inserting a point before either would shift those numbers to other pizzas.
  const Points scatter{{160, 910}, {608, 910}, {384, 830}, {200, 710}, {100, 580}, {384, 560},
                       {668, 560}, {250, 420}, {518, 420}};
  // Rows of three, two, three and two. Levels 24 and 42 both refer to pizzas 4, 5, 6 and 10 by
  // their place here.
  const Points brickwork{{143, 840}, {396, 840}, {631, 840}, {268, 700}, {526, 700}, {148, 560},
                         {407, 560}, {666, 560}, {275, 420}, {547, 420}};
  // Nine points around the rim, then the middle one.
  const Points wheel{{368, 865}, {475, 811}, {517, 698}, {485, 585}, {387, 533}, {280, 552},
                     {190, 619}, {169, 724}, {237, 821}, {348, 700}};
  const Points starfish{{158, 728}, {298, 723}, {427, 721}, {559, 726}, {369, 841}, {230, 613},
                        {467, 600}, {189, 510}, {518, 493}, {349, 509}};
  // Eight points clockwise from the top, then the middle. The levels that use it move their bombs
  // and leave the pizzas still.
  const Points clockFace{{378, 894}, {547, 825}, {622, 651}, {548, 480}, {375, 406}, {204, 478},
                         {135, 648}, {205, 818}, {373, 653}};
  const Points threeRows{{215, 870}, {370, 870}, {530, 870}, {142, 670}, {304, 670}, {469, 670},
                         {617, 670}, {215, 470}, {370, 470}, {530, 470}};
  // Levels 33 and 47 put a bomb on the same shelf as the third pizza and another beside the
  // fourth.
  const Points stairs{{100, 870}, {300, 870}, {468, 710}, {300, 550}, {668, 390}, {468, 390}};
  // This is fiveShelves without its third point, (100, 650), where levels 37 and 45 place a bomb
  // instead.
  const Points fourShelves{{100, 930}, {670, 790}, {670, 510}, {100, 370}};

  // Keeps the default place, the parking point, so a level that uses it also needs a bomb script
  // in motionsOf to bring the bomb into play.
  const BombPlace moving;
  const auto movingAtScale = [](double scale) { return BombPlace{.scale = scale}; };
  const auto at = [](double x, double y) { return BombPlace{{x, y}}; };
  // The copies are identical, and only their scripts set them apart: the three bombs of level 31
  // follow one path with delays of 0, 5 and 10.
  const auto several = [](int count, BombPlace bomb) { return std::vector(count, bomb); };
  using enum SpinStopped;

  // Entries that give only points have no pizza bomb, no partners and no bombs. Numbers count from
  // 1, so partner 2 is the second point; in level 26, pizza 8 and its eleven partners make all
  // twelve pizzas one kind. A level number written twice would not be reported, as the map keeps a
  // single entry for it.
  return {
    {1, {{{200, 740}, {600, 740}}}},
    {2, {{{200, 740}, {600, 740}, {400, 540}}}},
    {3, {{{384, 840}, {100, 640}, {668, 640}}}},
    {4, {{{384, 845}, {100, 645}, {668, 645}}}},
    {5, {{{384, 845}, {100, 645}, {668, 645}, {384, 445}}}},
    {6, {{{100, 830}, {384, 830}, {667, 830}, {242, 630}, {526, 630}}}},
    {7, {{{384, 840}, {100, 840}, {668, 840}, {242, 640}, {526, 640}, {384, 440}, {100, 440},
          {668, 440}}}},
    {8, {{{100, 840}, {668, 840}, {100, 660}, {668, 660}, {384, 660}, {100, 460}, {668, 460}}}},
    {9, {{{160, 840}, {608, 840}, {384, 680}, {160, 480}, {608, 480}}}},
    {10, {threeColumns}},
    {11, {fiveShelves}},
    {12, {{{100, 930}, {670, 790}, {100, 650}, {670, 510}}}},
    {13, {diamond}},
    {14, {{{150, 840}, {620, 840}, {150, 440}, {620, 440}}}},
    {15, {ring}},
    {16, {{{143, 826}, {396, 832}, {631, 832}, {268, 705}, {526, 711}, {148, 581}, {407, 582},
           {666, 567}, {275, 469}, {547, 470}}}},
    {17, {fiveShelves}},
    {18, {{{100, 880}, {250, 880}, {650, 740}, {500, 740}, {100, 600}, {250, 600}}}},
    {19, {fourLifts}},
    {20, {square}},
    {21, {.pizzaPositions = scatter, .pizzaBomb = 7, .partners = {2}, .spinStopped = pizzaBomb,
          .bombs = {at(556, 705)}}},
    {22, {.pizzaPositions = {{378, 837}, {544, 733}, {548, 552}, {410, 465}, {145, 563}, {140, 706},
                             {230, 830}},
          .pizzaBomb = 2, .partners = {4, 6, 7}, .spinStopped = all, .bombs = {at(233, 444)}}},
    {23, {.pizzaPositions = {{143, 826}, {396, 832}, {631, 832}, {268, 705}, {526, 711}, {148, 581},
                             {407, 582}, {666, 567}, {275, 469}},
          .pizzaBomb = 9, .partners = {2, 5, 8}, .spinStopped = all, .bombs = {at(547, 470)}}},
    {24, {.pizzaPositions = brickwork, .pizzaBomb = 4, .partners = {5, 6, 10}, .spinStopped = all,
          .bombs = {moving}}},
    {25, {.pizzaPositions = {{143, 850}, {396, 850}, {631, 850}, {143, 670}, {396, 670}, {631, 670},
                             {143, 490}, {396, 490}, {631, 490}},
          .pizzaBomb = 5, .partners = {1, 2, 6}, .spinStopped = all, .bombs = {moving}}},
    {26, {.pizzaPositions = {{143, 850}, {396, 850}, {631, 850}, {143, 690}, {396, 690}, {631, 690},
                             {143, 530}, {396, 530}, {631, 530}, {143, 370}, {396, 370},
                             {631, 370}},
          .pizzaBomb = 8, .partners = {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12}, .spinStopped = all,
          .bombs = {at(260, 762), at(506, 762), at(260, 607), at(506, 607)}}},
    {27, {.pizzaPositions = {{210, 890}, {550, 890}, {379, 775}, {210, 655}, {550, 655}, {379, 528},
                             {126, 528}, {257, 380}, {487, 380}, {647, 528}},
          .pizzaBomb = 6, .partners = {1, 3, 4}, .spinStopped = all, .bombs = {moving}}},
    {28, {.pizzaPositions = {{377, 844}, {564, 762}, {616, 571}, {491, 426}, {280, 432}, {126, 558},
                             {111, 739}, {211, 863}},
          .bombs = {moving}}},
    {29, {.pizzaPositions = wheel, .bombs = {moving}}},
    {30, {.pizzaPositions = starfish, .bombs = {moving}}},
    {31, {.pizzaPositions = clockFace, .bombs = several(3, moving)}},
    {32, {.pizzaPositions = threeRows, .bombs = several(4, moving)}},
    {33, {.pizzaPositions = stairs, .bombs = {at(668, 710), at(100, 550)}}},
    {34, {.pizzaPositions = threeColumns, .bombs = several(2, moving)}},
    {35, {.pizzaPositions = fourLifts, .bombs = {moving}}},
    {36, {.pizzaPositions = square, .bombs = {at(377, 840), at(150, 650)}}},
    {37, {.pizzaPositions = fourShelves, .bombs = {at(100, 650)}}},
    {38, {.pizzaPositions = wheel, .bombs = several(2, moving)}},
    {39, {.pizzaPositions = diamond, .bombs = {movingAtScale(0.9)}}},
    {40, {.pizzaPositions = threeRows, .bombs = several(4, movingAtScale(0.8))}},
    {41, {.pizzaPositions = clockFace, .bombs = several(4, moving)}},
    {42, {.pizzaPositions = brickwork, .pizzaBomb = 4, .partners = {5, 6, 10}, .spinStopped = all,
          .bombs = several(2, moving)}},
    {43, {.pizzaPositions = starfish, .bombs = {moving}}},
    {44, {.pizzaPositions = ring, .bombs = {moving}}},
    {45, {.pizzaPositions = fourShelves, .bombs = {at(100, 650)}}},
    {46, {.pizzaPositions = scatter, .pizzaBomb = 7, .partners = {2}, .spinStopped = pizzaBomb,
          .bombs = {moving, movingAtScale(0.7)}}},
    {47, {.pizzaPositions = stairs, .bombs = {at(668, 710), at(100, 550)}}},
    {48, {.pizzaPositions = fourLifts, .bombs = {moving}}},
    {49, {.pizzaPositions = clockFace, .bombs = several(5, movingAtScale(0.8))}},
    {50, {.pizzaPositions = clockFace, .bombs = several(6, movingAtScale(0.8))}},
  };
}
// clang-format on

const std::map<int, LevelLayout>& layouts() {
  // Built once, on the first call, and kept until the program ends, so the references that
  // layoutOf returns stay valid.
  static const std::map<int, LevelLayout> all = allLayouts();
  return all;
}

}  // namespace

const LevelLayout& layoutOf(int level) {
  // A level that is not in the table throws std::out_of_range rather than adding an empty layout.
  return layouts().at(level);
}

std::vector<int> levelsLaidOut() {
  std::vector<int> levels;
  // The map is sorted by its key, so the numbers come out ascending whatever the order of the
  // entries, and a level left out shows as a gap.
  for (const auto& [level, layout] : layouts()) levels.push_back(level);
  return levels;
}

}  // namespace cutter_throw
