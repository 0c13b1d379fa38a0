/*
 * Drives the director through pushes, pops and replacements, and checks seeding, drawing order and
 * node geometry beside them. Scenes come from factories that the director calls; those made by
 * named write to the diary when built and after a second of running, which shows whether a scene
 * was made and whether its time passed. Requests name the scene that asks, and the tests step time
 * before they look at the result.
 */
#include "engine/engine_test.h"
#include "engine/layer.h"
#include "engine/sprite.h"

namespace {

using namespace engine;
using testing::ElementsAre;

class Scenes : public EngineTest {
protected:
  /// A scene that notes its name when it is built, and again one second into its life.
  SceneFactory named(const std::string& name) {
    // Copies the name, because the factory is called after named has returned and its argument may
    // be gone.
    return [=, this] {
      diary.push_back("built " + name);
      ScenePtr made = emptyScene();
      made->run(sequence(delay(1), note(name)));
      return made;
    };
  }

  Director& director = game.director();
};

TEST_F(Scenes, TheOutgoingSceneRunsOnWithoutInputUntilTheTransitionEnds) {
  for (const Transition transition : {fade(0.5), radialWipe(0.5)}) {
    // The actions would last 0.6 s against a transition of 0.5 s, so the first note is due before
    // the end and "gone" after it. The call at 0.4 s tries to open input early, which must have no
    // effect.
    scene().run(sequence(delay(0.4), note("still running"),
                         call([&] { director.setInputEnabled(true); }), delay(0.2), note("gone")));
    director.replaceScene(scene(), emptyScene, transition);
    EXPECT_FALSE(director.acceptsInput());
    steps(30);
    EXPECT_TRUE(director.isInTransition());
    EXPECT_FALSE(director.acceptsInput());

    // Input switched off during the transition is on again once the transition ends, one step
    // later.
    director.setInputEnabled(false);
    steps(1);
    EXPECT_TRUE(director.acceptsInput());
    steps(60);
    EXPECT_THAT(takeDiary(), ElementsAre("still running"));
  }
}

TEST_F(Scenes, AScreenLeavesOnce) {
  director.pushScene(scene(), emptyScene, noTransition);
  steps(1);
  Scene& leaver = scene();
  // A second replacement or a push would log "built another", and a pop or push would alter the
  // count of 2. The requests are made both at once and ten steps into the fade.
  const auto askForEverything = [&] {
    director.replaceScene(leaver, named("another"), noTransition);
    director.pushScene(leaver, named("another"), noTransition);
    director.popScene(leaver);
  };
  director.replaceScene(leaver, named("next"), fade());
  askForEverything();
  steps(10);
  askForEverything();
  steps(60);
  EXPECT_THAT(diary, ElementsAre("built next", "next"));
  EXPECT_EQ(director.sceneCount(), 2);
}

TEST_F(Scenes, ACoveredSceneStandsStillAndGoesOnWhenUncovered) {
  scene().run(sequence(delay(0.5), note("beneath")));
  director.pushScene(scene(), named("top"), noTransition);
  steps(100);
  director.popScene(scene());
  // The second request from the same scene must not take the scene beneath off the stack as well.
  director.popScene(scene());
  // The lower scene needs 30 steps of its own. If covered time counted, its note would have come
  // during the 100 steps above.
  steps(29);
  EXPECT_THAT(takeDiary(), ElementsAre("built top", "top"));
  steps(1);
  EXPECT_THAT(diary, ElementsAre("beneath"));
  EXPECT_EQ(director.sceneCount(), 1);
}

TEST_F(Scenes, ReplacingAllReleasesTheStackAndThePicturesThatOnlyItNeeded) {
  const NodeRef beneath(scene().addPicture("SH_LF_Home.png", {}));
  scene().addPicture(smallPicture, {});
  director.pushScene(scene(), emptyScene, fade());
  steps(31);
  // The covered scene keeps both its pictures loaded. Replacing everything then drops one, while
  // the small picture survives because the next scene uses it.
  EXPECT_EQ(director.assets().loadedPictureCount(), 2U);

  const auto next = [] {
    ScenePtr made = emptyScene();
    made->addPicture(smallPicture, {});
    return made;
  };
  director.replaceAllScenes(scene(), next, fade());
  steps(31);
  EXPECT_FALSE(beneath);
  EXPECT_EQ(director.sceneCount(), 1);
  EXPECT_EQ(director.assets().loadedPictureCount(), 1U);
}

TEST_F(Scenes, ASeedDecidesEveryDrawWhateverTheEffectsTake) {
  const auto draws = [&](std::uint32_t seed, int effectDraws) {
    // The seed is set before the start. Draws for effects come from a generator of their own, so
    // taking five of them must not shift the numbers that follow.
    game.setSeed(seed);
    game.startAt(emptyScene);
    for (int i = 0; i < effectDraws; ++i) game.director().effectsRandom().real(0, 1);
    std::vector<int> numbers(40);
    std::ranges::generate(numbers, [] { return randomInt(1, 3); });
    return numbers;
  };
  EXPECT_EQ(draws(7, 0), draws(7, 5));
  EXPECT_NE(draws(7, 0), draws(8, 0));
  EXPECT_THAT(draws(7, 0), testing::IsSupersetOf({1, 2, 3}));
}

TEST_F(Scenes, ChildrenDrawByZOrderAndThenInTheOrderItWasGiven) {
  Node* parent = scene().add<Node>();
  Node* a = parent->add<Node>();
  Node* b = parent->add<Node>();
  Node* c = parent->add<Node>();
  Node* behind = parent->add<Node>();
  b->setZOrder(10);
  a->setZOrder(10);
  // Setting the same order again must not move b behind a in the queue: b was given 10 first and
  // is drawn first.
  b->setZOrder(10);
  behind->setZOrder(-1);
  std::vector<Node*> order;
  parent->collect(order);
  EXPECT_THAT(order, ElementsAre(behind, parent, c, b, a));
}

TEST_F(Scenes, ALayerIsPlacedByItsCornerButTurnsAndScalesAboutItsAnchor) {
  auto* layer = scene().add<Layer>();
  layer->setRotation(90);
  // The layer turns clockwise about (384, 512), so a point 218 above that centre lands 218 to its
  // right, at x = 602.
  EXPECT_THAT(layer->toWindow()({384, 730}), IsNear(Vec2{602, 512}, 1e-9));
  EXPECT_THAT(layer->fromWindow({602, 512}), IsNear(Vec2{384, 730}, 1e-9));

  layer->setRotation(0);
  layer->setPosition(windowCenter);
  layer->setScale({0.5, 1});
  // The corner sits at (384, 512), which puts the anchor at (768, 1024). The layer's origin lies
  // 384 left of it, halved to 192, so x is 576.
  EXPECT_THAT(layer->toWindow()({0, 0}), IsNear(Vec2{576, 512}, 1e-9));
}

TEST_F(Scenes, ABoxFollowsAnchorScaleAndRotationAndIsEmptyAtScaleZero) {
  Sprite* sprite = scene().addPicture(smallPicture, {100, 200}, {2, 1});
  sprite->setAnchor({0.5, 1});
  sprite->setRotation(90);
  // The picture hangs from its top middle, and a clockwise quarter turn swings it to the left of x
  // = 100: from 24 to 100, and 72 either way of y = 200.
  EXPECT_THAT(sprite->box().origin, IsNear(Vec2{24, 128}, 1e-9));
  EXPECT_THAT(sprite->box().size, IsNear(Vec2{76, 144}, 1e-9));

  sprite->setScale({0, 0});
  // At scale zero even the point where the sprite is anchored lies outside.
  EXPECT_FALSE(sprite->contains({100, 200}));
  EXPECT_FALSE(sprite->containsWindowPoint({100, 200}));
}

}  // namespace
