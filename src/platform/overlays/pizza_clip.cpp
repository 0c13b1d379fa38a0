/*
 * Plays a short clip in which a pizza is topped, baked and served beneath a logo. The constructor
 * builds all the pictures at once and starts their actions, whose opening delays come from the
 * shared times below; that alone keeps the separate parts in step. The pizza is a child of the
 * peel, so it travels into the oven and back with it. Pictures added later lie over earlier ones,
 * so the order of the calls matters.
 */
#include "platform/overlays/pizza_clip.h"

#include <array>

#include "engine/actions.h"
#include "engine/sprite.h"
#include "platform/overlays/overlay.h"

namespace platform {

using namespace engine;

namespace {

// The script.
constexpr Seconds sauceAt = 0.3;
constexpr Seconds cheeseAt = 0.7;
constexpr Seconds toppingsAt = 1.0;
constexpr Seconds intoOvenAt = 2.05;
constexpr Seconds slideTime = 0.3;
constexpr Seconds bakingTime = 0.7;
// The peel has arrived by now, at 2.05 + 0.3 = 2.35 seconds. It bakes until 3.05 and is back on
// the counter at 3.35, which is servedAt.
constexpr Seconds bakingAt = intoOvenAt + slideTime;
constexpr Seconds servedAt = bakingAt + bakingTime + slideTime;

constexpr Vec2 counter{384, 345};
constexpr Vec2 hearth{384, 672};

/// Toppings of one kind, evenly spaced about the pizza's centre.
struct Ring {
  const char* picture;
  int count;
  double radius;
  double firstAngle;
  double scale;
};

constexpr std::array rings{
    Ring{"clip_pepperoni.png", 6, 108, 0, 1},
    Ring{"clip_mushroom.png", 3, 46, 30, 0.85},
    Ring{"clip_olive.png", 6, 118, 30, 0.7},
    Ring{"clip_basil.png", 3, 54, 90, 0.8},
};

// Overshoots by 14 percent and settles, in 0.26 seconds altogether.
ActionPtr popTo(double scale) {
  return sequence(scaleTo(0.16, Vec2{1.14, 1.14} * scale), scaleTo(0.1, {scale, scale}));
}

/// Falls from near the viewer's eye onto the place where it was added.
void drop(Node& piece, Seconds when) {
  // The caller's position and scale are where the piece ends up, so both must be set before the
  // call. An olive at 0.7 starts at 1.19, is squashed to 0.63 on landing and settles at 0.7.
  const Vec2 place = piece.position();
  const Vec2 scale = piece.scale();
  piece.setPosition(place + Vec2{0, 110});
  piece.setScale(scale * 1.7);
  piece.setOpacity(0);
  piece.run(sequence(delay(when),
                     spawn(fadeIn(0.08), moveTo(0.18, place), scaleTo(0.18, scale * 0.9)),
                     scaleTo(0.08, scale)));
}

}  // namespace

PizzaClip::PizzaClip() {
  addPicture("clip_kitchen.png", seenSize * 0.5);
  lightOven();

  Node* peel = add<Node>();
  // The pizza sits at the peel's origin, so flattening the peel squashes both about the pizza's
  // centre.
  peel->setPosition(counter);
  peel->addPicture("clip_peel.png", {0, -200});
  Node* pizza = peel->add<Node>();
  topPizza(*pizza);
  bake(*peel, *pizza);

  serve();
  showLogo();
}

void PizzaClip::lightOven() {
  Node* fire = add<Node>();
  fire->setPosition(hearth + Vec2{0, -8});
  fire->setScale({0.85, 0.7});
  // The swelling and the wait add up to bakingTime, so the fire dies down just as the peel starts
  // back.
  fire->run(sequence(delay(bakingAt), scaleTo(0.15, {1.05, 1.1}), delay(bakingTime - 0.15),
                     scaleTo(0.4, {0.85, 0.7})));

  Sprite* flames = fire->addPicture("clip_fire.png", {});
  // Anchored at the foot, the flames flicker upwards and keep their base in place.
  flames->setAnchor({0.5, 0});
  flames->run(repeatForever(sequence(scaleTo(0.11, {0.98, 1.08}), scaleTo(0.13, {1.02, 0.92}),
                                     call([flames] { flames->flipHorizontally(); }))));
}

void PizzaClip::topPizza(Node& pizza) {
  pizza.addPicture("clip_base.png", {}, {0.5, 0.5})->run(popTo(1));
  // Starts at no size at all and spreads out from the centre as it turns.
  pizza.addPicture("clip_sauce.png", {}, {0, 0})
      ->run(sequence(delay(sauceAt), spawn(scaleTo(0.4, {1, 1}), rotateBy(0.4, 300))));
  for (int handful = 0; handful < 3; ++handful) {
    Sprite* cheese = pizza.addPicture("clip_grated.png", {});
    // Turning the handfuls by 0, 100 and 200 degrees keeps one picture from looking like three
    // copies. They fall at 0.7, 0.8 and 0.9 seconds.
    cheese->setRotation(100 * handful);
    drop(*cheese, cheeseAt + 0.1 * handful);
  }

  // It lies over the raw pizza and under the toppings, and shows as the oven does its work.
  Sprite* baked = pizza.addPicture("clip_baked.png", {});
  baked->setOpacity(0);
  baked->run(sequence(delay(bakingAt), fadeIn(bakingTime)));

  // The time runs on from ring to ring. The last of the 18 pieces starts at 1.0 + 17 * 0.042 =
  // 1.71 seconds and has landed by 1.98, just before the peel moves at 2.05; more pieces would
  // need a shorter interval.
  Seconds when = toppingsAt;
  for (const Ring& ring : rings) {
    for (int n = 0; n < ring.count; ++n, when += 0.042) {
      // Three mushrooms from a first angle of 30 lie at 30, 150 and 270 degrees.
      const double angle = ring.firstAngle + 360.0 * n / ring.count;
      Sprite* piece = pizza.addPicture(ring.picture, Vec2{0, ring.radius}.rotated(angle),
                                       {ring.scale, ring.scale});
      piece->setRotation(angle);
      drop(*piece, when);
    }
  }
}

void PizzaClip::bake(Node& peel, Node& pizza) {
  // Flattened, the peel seems to lie level as it reaches into the oven.
  peel.run(
      sequence(delay(intoOvenAt), spawn(moveTo(slideTime, hearth), scaleTo(slideTime, {0.58, 0.2})),
               delay(bakingTime), spawn(moveTo(slideTime, counter), scaleTo(slideTime, {1, 1}))));
  // The slow turn fills the rest of the clip, so `length` has to stay greater than servedAt.
  pizza.run(sequence(delay(servedAt), spawn(popTo(1.06), rotateBy(length - servedAt, 30))));

  Sprite* glow = addPicture("clip_glow.png", hearth + Vec2{0, 60}, {3.4, 2.6});
  glow->setOpacity(0);
  // The glow starts to fade at 2.95 seconds, shortly before the baking ends, and is gone at 3.25,
  // before the pizza is back.
  glow->run(sequence(delay(bakingAt), fadeIn(0.2), delay(bakingTime - 0.3), fadeOut(0.3)));
}

void PizzaClip::serve() {
  Seconds when = servedAt;
  for (const Vec2 offset : {Vec2{-95, 110}, Vec2{100, 100}, Vec2{0, 150}}) {
    Sprite* steam = addPicture("clip_steam.png", counter + offset);
    steam->setOpacity(0);
    // Each puff rises twice. The move leaves it 130 higher, so each round first puts it back,
    // unseen, since the two fades together last exactly as long as the rise.
    steam->run(sequence(
        delay(when),
        repeat(2, sequence(placeAt(counter + offset),
                           spawn(moveBy(1.0, {0, 130}), sequence(fadeIn(0.3), fadeOut(0.7)))))));
    when += 0.25;
  }

  when = servedAt;
  // The angles jump about the circle, so that successive sparkles, 0.12 seconds apart, do not seem
  // to run round it.
  for (const double angle : {-50, 125, 45, -130, 90, -90}) {
    addPicture("clip_sparkle.png", counter + Vec2{0, 235}.rotated(angle), {0, 0})
        ->run(sequence(delay(when), repeat(2, sequence(popTo(1), scaleTo(0.3, {}), delay(0.3)))));
    when += 0.12;
  }
}

void PizzaClip::showLogo() {
  // Starts out above the seen height of 1306, and comes down from 3.15 to 3.6 seconds.
  Sprite* awning = addPicture("clip_awning.png", {384, 1530});
  // It stops short of showing all of itself, which leaves room for the bounce.
  awning->run(sequence(delay(servedAt - 0.2), moveTo(0.45, {384, 1130}, Ease::backOut)));
  // As a child of the awning the logo comes down with it, and it pops up at 3.45 seconds, while
  // the awning is still moving.
  awning->addPicture("clip_logo.png", {384, 178}, {0, 0})
      ->run(sequence(delay(servedAt + 0.1), popTo(1)));
}

}  // namespace platform
