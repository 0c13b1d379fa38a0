/*
 * Creates and removes the pizzas and their cut pieces, which are children of the screen. One list
 * per kind refers to them without keeping out those already gone: listOf drops the dead entries at
 * each access. Pieces are added at the back, so the front of a list is the oldest. A table ties
 * each kind to its picture, body shape and angle.
 */
#include "box_cutter/pieces.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "box_cutter/rules.h"
#include "engine/actions.h"
#include "engine/context.h"

namespace box_cutter {

using namespace engine;

namespace {

struct Design {
  Kind kind;
  const char* picture;  ///< By pizza style.
  const char* body;
  // The angle between the two pieces of a pair, so that they lie edge to edge.
  int degrees;
};

constexpr std::array<Design, 4> designs{{
    {Kind::wholePizza, "PC_Pizza_Big_{}_1.png", "PC_Pizza_Big", 360},
    {Kind::half, "PC_Pizza_Half_{}_1.png", "PC_Pizza_Half_1", 180},
    {Kind::smallPiece, "PC_Pizza_Small_{}_2.png", "PC_Pizza_Small_2", 90},
    {Kind::extraSmallPiece, "PC_Pizza_Extra_Small_{}_5.png", "PC_Pizza_Extra_Small_5", 45},
}};

// Call it with a kind from the table, because the search result is dereferenced as it stands.
const Design& designOf(Kind kind) {
  return *std::ranges::find(designs, kind, &Design::kind);
}

std::string pictureOf(const Design& design, int pizzaStyle) {
  return fmt::format(fmt::runtime(design.picture), pizzaStyle);
}

}  // namespace

Pieces::Pieces(Node& screen, int pizzaStyle)
    : screen_(screen),
      pizzaStyle_(pizzaStyle),
      floorSensor_(screen.addPicture("PC_TouchDummy.png", {384, -233}, {3, 10})) {
  // The position marks the middle of the sensor's top edge, so the floor begins at y -233 and
  // reaches down from there.
  floorSensor_->setAnchor({0.5, 1});
  floorSensor_->hide();
}

std::vector<std::string> Pieces::pictureNames() const {
  std::vector<std::string> names(designs.size());
  std::ranges::transform(designs, names.begin(),
                         [&](const Design& design) { return pictureOf(design, pizzaStyle_); });
  return names;
}

Pieces::List& Pieces::listOf(Kind kind) {
  List& list = kind == Kind::wholePizza   ? wholePizzas_
               : kind == Kind::half       ? halves_
               : kind == Kind::smallPiece ? smallPieces_
                                          : extraSmallPieces_;
  std::erase_if(list, [](const auto& piece) { return !piece; });
  return list;
}

Pieces::Piece& Pieces::add(Kind kind, Vec2 point) {
  const Design& design = designOf(kind);
  auto* piece = screen_.add<Piece>(pictureOf(design, pizzaStyle_));
  piece->setPosition(point);
  Body& body = bodyShapes_.attach(design.body, *piece);
  // The smallest pieces keep the masks of their shape file; setKind would give them a category
  // that can be touched.
  if (kind != Kind::extraSmallPiece) setKind(body, kind);
  listOf(kind).emplace_back(piece);
  return *piece;
}

void Pieces::throwPizza(double startY, double topY) {
  const double startX = randomInt(0, 768);
  const double topX = randomInt(300, 550);
  Piece& pizza = add(Kind::wholePizza, {startX, startY});
  // While hidden it cannot be cut, as the play screen ignores contacts with things that are not
  // visible.
  pizza.hide();
  pizza.canLand = false;
  // This runs beside the jump, so pizzaSafeTime counts from this call and includes the 0.5 s
  // before the pizza shows.
  pizza.run(sequence(delay(pizzaSafeTime), call([&pizza] { pizza.canLand = true; })));
  pizza.run(sequence(delay(0.5), show(), jumpTo(pizzaRiseTime, {topX, topY}, jumpHeight)));
  // Run by the screen, so that the sound does not depend on the pizza still being there.
  screen_.run(sequence(delay(0.6), call([] { audio().playEffect("throw.mp3"); })));
}

void Pieces::addPair(Kind kind, Vec2 point, int rotation) {
  // A half cut at rotation 180, for example, leaves small pieces at 180 and 270.
  for (const int turn : {0, designOf(kind).degrees}) {
    Piece& piece = add(kind, point);
    piece.setRotation(rotation + turn);
    piece.body()->angularVelocity = 2;
  }
}

bool Pieces::takeOneFromFloor(Kind kind) {
  const List& list = listOf(kind);
  const auto landed = std::ranges::find_if(
      list, [&](const auto& piece) { return piece->canLand && piece->overlaps(*floorSensor_); });
  if (landed == list.end()) return false;
  (*landed)->removeFromParent();
  return true;
}

void Pieces::removeFallen() {
  // Gathered first and removed afterwards, because removing a child would change the list that the
  // loop is walking through.
  std::vector<Node*> fallen;
  for (const auto& child : screen_.children()) {
    // A bomb sinks below the floor while it waits for its jump, and a mouse can drag the blade
    // there.
    if (child->body() && child->body()->dynamic && !child->isRunningActions() &&
        child->box().top() < floorSensor_->box().bottom()) {
      fallen.push_back(child.get());
    }
  }
  for (Node* node : fallen) node->removeFromParent();
}

// Hands out a separate vector, so that callers can remove pieces while they go through it.
std::vector<Pieces::Piece*> Pieces::cutPieces() {
  std::vector<Piece*> pieces;
  for (const Kind kind : {Kind::half, Kind::smallPiece, Kind::extraSmallPiece}) {
    for (const auto& piece : listOf(kind)) pieces.push_back(piece.get());
  }
  return pieces;
}

// Pieces cut after this call stay unmarked, so removeLeftovers spares those of the new round.
void Pieces::markLeftovers() {
  for (Piece* piece : cutPieces()) piece->isLeftover = true;
}

void Pieces::removeLeftovers() {
  for (Piece* piece : cutPieces()) {
    if (piece->isLeftover) piece->removeFromParent();
  }
}

void Pieces::removeCutPieces() {
  for (Piece* piece : cutPieces()) piece->removeFromParent();
}

void Pieces::removeWholePizzas() {
  for (const auto& pizza : listOf(Kind::wholePizza)) pizza->removeFromParent();
}

}  // namespace box_cutter
