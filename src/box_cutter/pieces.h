// The pizzas and pieces in play, and the floor that they must not reach. Owned by the play screen,
// whose children they are.
#pragma once

#include "box_cutter/kind.h"
#include "engine/physics/shape_file.h"
#include "engine/sprite.h"

namespace box_cutter {

class Pieces {
public:
  Pieces(engine::Node& screen, int pizzaStyle);

  /// Those that play will ask for.
  std::vector<std::string> pictureNames() const;

  /// From behind the table at `startY`, up to `topY`, from where it falls.
  void throwPizza(double startY, double topY);
  /// Two of a kind, side by side; the first starts at `rotation`.
  void addPair(Kind kind, engine::Vec2 point, int rotation);

  /// Removes the oldest piece of this kind that touches the floor, if there is one.
  bool takeOneFromFloor(Kind kind);
  /// Whatever has fallen right through the floor, pizza or not.
  void removeFallen();

  /// Marks the cut pieces as belonging to a round that is over.
  void markLeftovers();
  /// The pieces of one pizza land at different times, and must not cost a life each.
  void removeLeftovers();
  void removeCutPieces();
  void removeWholePizzas();

private:
  struct Piece : engine::Sprite {
    using Sprite::Sprite;
    /// Whether the floor takes it. A cut piece lands at once, while a thrown pizza starts at the
    /// floor, so it cannot land until pizzaSafeTime after it was thrown.
    bool canLand = true;
    bool isLeftover = false;
  };
  using List = std::vector<engine::NodeRef<Piece>>;

  Piece& add(Kind kind, engine::Vec2 point);
  List& listOf(Kind kind);
  std::vector<Piece*> cutPieces();

  engine::Node& screen_;
  int pizzaStyle_;
  engine::ShapeFile bodyShapes_{"PC_List.plist"};
  engine::Sprite* floorSensor_;
  List wholePizzas_;
  List halves_;
  List smallPieces_;
  List extraSmallPieces_;
};

}  // namespace box_cutter
