/*
 * Fills a scroll view with one button per level, placed from the top of its content downwards. An
 * open level's button goes through press(), and openLevel() follows when the animation ends.
 */
#include "app/level_grid_screen.h"

#include <cmath>

#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"

namespace app {

using namespace engine;

namespace {

constexpr int columns = 5;
constexpr int spareRows = 2;
constexpr Vec2 gap{30, 10};
constexpr double topMargin = 100;

}  // namespace

void LevelGridScreen::addLevelGrid(const Grid& grid) {
  const Vec2 cell = assets().picture(grid.openPicture)->size;
  // The division drops a part row, which the spare rows make up for: 50 levels give 12 rows, and
  // 52 also give 12, of which 11 are used.
  const int rows = grid.levelCount / columns + spareRows;
  const double height = rows * (cell.y + gap.y);

  auto* list = add<ScrollView>(Rect{{27, 66}, {768, 800}});
  list->setScrollBarOpacity(0);
  list->setContentHeight(height);

  const TextStyle numberStyle{.font = fonts::rounded, .size = 60, .bold = true, .outline = ink};
  for (int level = 1; level <= grid.levelCount; ++level) {
    // Levels count from 1 but columns and rows from 0, so level 7 lands in column 1 of row 1.
    const int column = (level - 1) % columns;
    const int row = (level - 1) / columns;
    const Vec2 position{std::trunc(cell.x / 2) + column * std::trunc(cell.x + gap.x),
                        std::trunc(height - topMargin) - row * std::ceil(cell.y + gap.y)};
    const bool open = level <= grid.highestOpen;

    auto* button = list->content().add<Button>(
        open ? grid.openPicture : grid.lockedPicture, position,
        [this, level](Button& sender) { onButtonClick(sender, level); });
    button->setScale(upright);
    button->setEnabled(open);
    // A locked level keeps its picture but shows no number.
    if (!open) continue;
    button->addLabel(std::to_string(level), numberStyle, button->center(), upright)
        ->setMaxWidth(cell.x * 0.75);
  }
}

void LevelGridScreen::onButtonClick(Node& button, int level) {
  logButtonClick();
  press(button, {upright, 0.1}, [this, level] { openLevel(level); });
}

}  // namespace app
