#include "cutter_throw/pizza.h"

#include <fmt/core.h>

#include "app/screen.h"
#include "cutter_throw/bodies.h"
#include "cutter_throw/rules.h"
#include "cutter_throw/script.h"

namespace cutter_throw {

using namespace app;
using namespace engine;

namespace {

// A piece is tossed up a little, and flies away from the pizza's centre.
constexpr Vec2 toss{0, 200};
constexpr double burstSpeed = 260;
/// Long enough to fall out of sight from the highest pizza.
constexpr Seconds fallTime = 2;

std::string pictureOf(int kind) {
  return fmt::format("Pizza_Hit_Pizza_{}.png", kind);
}

std::string pieceName(int kind, int piece) {
  return fmt::format("Pizza_Hit_Broken_Pizza_{}_{}.png", kind, piece);
}

bool breaksInHalves(int kind) {
  return kind == 1 || kind == 5;
}

}  // namespace

Pizza* Pizza::addTo(Node& screen, Vec2 position) {
  auto* pizza = screen.add<Pizza>(randomInt(1, pizzaKinds));
  const PizzaSize size = pizzaSizes.at(randomInt(1, static_cast<int>(pizzaSizes.size())) - 1);
  pizza->setPosition(position);
  pizza->setScale(plain * size.scale);
  setFloatingCircle(*pizza, size.radius, pizzaMasks);
  startSpin(*pizza, randomInt(10, 15));

  pizza->burstA_ = screen.add<ParticleSystem>("Particle_1.plist", 1, 20);
  pizza->burstB_ = screen.add<ParticleSystem>("Particle_6.plist", 1, 20);
  pizza->splash_ = screen.addPicture(fmt::format("Pizza_Hit_Splace_{}.png", randomInt(1, 4)),
                                     position, plain, 10);
  pizza->splash_->hide();
  return pizza;
}

Pizza::Pizza(int kind) : Sprite(pictureOf(kind)), kind_(kind) {}

void Pizza::setKind(int kind) {
  kind_ = kind;
  setPicture(pictureOf(kind));
}

void Pizza::makePizzaBomb() {
  isPizzaBomb_ = true;
  setPicture(fmt::format("Pizza_Hit_Pizza_Bomb_{}.png", kind_));
}

void Pizza::halt() {
  stopAllActions();
  setRotation(0);
}

std::vector<std::string> Pizza::piecePictures() const {
  std::vector<std::string> names;
  for (int piece = 1; piece <= (breaksInHalves(kind_) ? 2 : 6); ++piece) {
    names.push_back(pieceName(kind_, piece));
  }
  return names;
}

void Pizza::breakUp(const ShapeFile& shapes, Cause cause) {
  halt();
  scatterPieces(shapes);
  burstA_->restartAt(position());
  burstB_->restartAt(position());
  showSplash(cause);
  hide();
  park();
}

void Pizza::scatterPieces(const ShapeFile& shapes) {
  const int kindOfBodies = breaksInHalves(kind_) ? 1 : 2;
  int number = 0;
  for (const std::string& picture : piecePictures()) {
    Sprite* piece = parent()->addPicture(picture, position(), scale());
    Body& body = shapes.attach(pieceName(kindOfBodies, ++number), *piece);
    body.masks = pieceMasks;
    body.angularVelocity = randomInt(5, 8);

    // Each piece is drawn in its place on the whole pizza's canvas, with its body anchored at its
    // own middle. Moving the picture's anchor there too lets it tumble about that point.
    const Vec2 outwards = (body.anchor * piece->size() - piece->center()) * scale();
    piece->setAnchor(body.anchor);
    piece->setPosition(position() + outwards);
    body.velocity = toss + outwards * (burstSpeed / outwards.length());
    piece->run(sequence(delay(fallTime), removeSelf()));
  }
}

void Pizza::showSplash(Cause cause) {
  splash_->setPosition(position());
  splash_->show();
  splash_->run(sequence(delay(cause == Cause::cutter ? 0.1 : 0), pressAction(plain, 0.1)));
}

}  // namespace cutter_throw
