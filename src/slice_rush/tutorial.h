// The seven pages that explain the board on the first play, each with a spotlight on its subject.
// A child of the board, which passes it every touch but one on the back button; it removes itself
// after the last page.
#pragma once

#include <functional>

#include "engine/sprite.h"

namespace slice_rush {

class Tutorial : public engine::Node {
public:
  /// Shows nothing until showPage is called.
  explicit Tutorial(std::function<void()> onFinished);

  /// Shows the page that has been turned to, or ends the tutorial.
  void showPage();
  void touchAt(engine::Vec2 point);

private:
  struct Page {
    Node* group;
    engine::Sprite* next;
    engine::Sprite* previous;  ///< None on the first page.
  };

  void turnPage(Node& button, int step);

  std::function<void()> onFinished_;
  engine::Sprite* tutorialOverlay_;
  std::vector<Page> tutorialPages_;
  int tutorialPage_ = 1;
};

}  // namespace slice_rush
