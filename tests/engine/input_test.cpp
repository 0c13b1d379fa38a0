/*
 * Checks how touches, the wheel and typed text find their way to buttons, lists and text fields. A
 * listener fills the role of a screen, and the widgets are added as its children. Buttons and the
 * listener write to one diary, so it shows who received a touch and who did not. takeDiary()
 * empties it between the stages of a test.
 */
#include "engine/engine_test.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text_field.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

/// Follows every touch that reaches it, as a screen does.
struct Listener : Node {
  // The reference is to the fixture's diary, which is declared before the game and so outlives the
  // nodes.
  explicit Listener(std::vector<std::string>& diary) : diary(diary) {}

  Claim touchBegan(Vec2) override {
    diary.emplace_back("began");
    // A shared claim follows the touch without keeping it from other nodes, so two listeners can
    // hear the same one.
    return Claim::shared;
  }
  void touchMoved(Vec2) override { diary.emplace_back("moved"); }
  void touchEnded(Vec2) override { diary.emplace_back("ended"); }
  void touchCancelled() override { diary.emplace_back("cancelled"); }

  std::vector<std::string>& diary;
};

class Input : public EngineTest {
protected:
  Button* addButton(Node& parent, Vec2 position, const std::string& name) {
    // The name is copied into the action, since the argument is gone by the time the button is
    // tapped.
    return parent.add<Button>(smallPicture, position,
                              [=, this](Button&) { diary.push_back(name); });
  }

  Listener* screen = scene().add<Listener>(diary);
};

TEST_F(Input, TheTopmostShownButtonKeepsATouchWhileListenersShareIt) {
  Node* group = screen->add<Node>();
  Button* lower = addButton(*screen, {100, 100}, "lower");
  addButton(*group, {100, 100}, "upper");
  // The group was added before the lower button, so without this the lower one would be on top.
  group->setZOrder(1);

  game.tap({100, 100});
  EXPECT_THAT(takeDiary(), ElementsAre("upper"));
  group->hide();
  game.tap({100, 100});
  EXPECT_THAT(takeDiary(), ElementsAre("lower"));
  game.down({100, 100});
  // Let go 200 to the side, the button does not act, but it has kept the touch, so the screen
  // hears nothing either.
  game.up({300, 100});
  EXPECT_THAT(takeDiary(), IsEmpty());

  // A disabled button no longer takes the touch, which now reaches both listeners.
  lower->setEnabled(false);
  screen->add<Listener>(diary);
  game.tap({100, 100});
  EXPECT_THAT(takeDiary(), ElementsAre("began", "began", "ended", "ended"));
}

TEST_F(Input, AStrokeOutlivesSwitchedOffInputButOneThatEndsMeanwhileIsForgotten) {
  Director& director = game.director();
  game.down({1, 1});
  director.setInputEnabled(false);
  // Lost while input is off: the diary holds one "moved", from the next move.
  game.move({2, 2});
  director.setInputEnabled(true);
  game.move({3, 3});
  game.up({3, 3});
  EXPECT_THAT(takeDiary(), ElementsAre("began", "moved", "ended"));

  game.down({1, 1});
  director.setInputEnabled(false);
  game.up({1, 1});
  // A stroke begun while input is off stays unheard after it is on again, so its move and end
  // leave no trace.
  game.down({1, 1});
  director.setInputEnabled(true);
  game.move({2, 2});
  game.up({2, 2});
  EXPECT_THAT(takeDiary(), ElementsAre("began", "cancelled"));
}

TEST_F(Input, AButtonMayBeRemovedInMidTouchOrByItsOwnAction) {
  Button* doomed = addButton(*screen, {100, 100}, "doomed");
  game.down({100, 100});
  doomed->removeFromParent();
  // Lets the removal take effect while the finger is still down.
  steps(1);
  game.up({100, 100});

  // The button is removed from within its own action, while it is still handling the touch.
  screen->add<Button>(smallPicture, Vec2{100, 100}, &Button::removeFromParent);
  game.tap({100, 100});
  steps(1);
  EXPECT_THAT(diary, IsEmpty());
  EXPECT_EQ(game.nodeCount(), 2U);
}

TEST_F(Input, AButtonThatIsHiddenOrDisabledInMidTouchDoesNotAct) {
  Node* group = screen->add<Node>();
  Button* button = addButton(*group, {100, 100}, "acted");
  game.down({100, 100});
  // Hiding the parent is enough. The finger is lifted on the button's place, so nothing but its
  // state keeps it from acting.
  group->hide();
  game.up({100, 100});

  group->show();
  game.down({100, 100});
  button->setEnabled(false);
  game.up({100, 100});
  EXPECT_THAT(diary, IsEmpty());
}

class Scrolling : public Input {
protected:
  Scrolling() {
    // The view is 600 high, which leaves 1400 to scroll.
    list->setContentHeight(2000);
    // At the top of the list this button stands at 1900 - 1400 + 200 = 700 in the window, just
    // where drag() puts the finger down.
    addButton(list->content(), {384, 1900}, "top");
    // The list scrolls as far as its lowest picture, which stands on the content's floor.
    addButton(list->content(), {384, 38}, "bottom");
  }

  /// How far down from the top the list is.
  double offset() const { return list->content().position().y + 1400; }

  // Leaves the finger down, so the caller decides whether to let go at once, as in a flick, or to
  // rest first. The speed is distance / stepCount for each step.
  void drag(double distance, int stepCount) {
    game.down({384, 700});
    for (int i = 1; i <= stepCount; ++i) {
      game.move({384, 700 + distance * i / stepCount});
      steps(1);
    }
  }

  ScrollView* list = screen->add<ScrollView>(Rect{{0, 200}, {768, 600}});
};

TEST_F(Scrolling, OpensAtTheTopAndADragCancelsTheButtonUnderIt) {
  // A shift of 5 is still a tap.
  drag(5, 2);
  game.up({384, 705});
  EXPECT_THAT(takeDiary(), ElementsAre("top"));

  drag(150, 10);
  // Resting before the release takes the speed out of the stroke, so the list stays at 150 and
  // does not glide on.
  steps(30);
  game.up({384, 850});
  steps(60);
  EXPECT_NEAR(offset(), 150, 1);
  EXPECT_THAT(takeDiary(), IsEmpty());

  // The button is now clipped away, so a tap on its place falls through to the screen.
  game.tap({384, 850});
  EXPECT_THAT(takeDiary(), ElementsAre("began", "ended"));
}

TEST_F(Scrolling, GlidesOnAfterAFlickAndBouncesBackFromBothEnds) {
  drag(-200, 10);
  // Past its end the list follows by less than the finger's 200.
  EXPECT_THAT(offset(), testing::AllOf(testing::Lt(-50), testing::Gt(-200)));
  game.up({384, 500});
  steps(90);
  EXPECT_EQ(offset(), 0);

  // 20 a step, let go while still moving: the glide carries the list well beyond the 100 dragged.
  drag(100, 5);
  game.up({384, 800});
  steps(200);
  EXPECT_GT(offset(), 300);

  game.director().wheelTurned({384, 500}, -100);
  steps(200);
  EXPECT_EQ(offset(), 1400);
}

TEST_F(Scrolling, GoesNoFurtherThanItsLowestPictureAndContentThatFitsStaysPut) {
  // Declared 2000 high, but nothing lies below 1100: the list stops where that shows at the
  // bottom of the view.
  list->content().children().back()->setPosition({384, 1138});
  game.director().wheelTurned({384, 500}, -100);
  steps(200);
  // The picture is 76 high, so its lower edge is at 1138 - 38 = 1100, and 1400 - 1100 = 300.
  EXPECT_EQ(offset(), 300);

  // Taller than the view as declared, but its pictures fit.
  auto* fitting = screen->add<ScrollView>(Rect{{0, 0}, {768, 180}});
  fitting->setContentHeight(260);
  Button* lone = addButton(fitting->content(), {384, 160}, "lone");
  // The content starts 260 - 180 = 80 below its floor position, so the button rests at 160 - 80 =
  // 80, where the last tap is aimed.
  const Vec2 resting = lone->toWindow()(lone->center());
  const auto still = [&] { return lone->toWindow()(lone->center()) == resting; };
  for (const double distance : {-150.0, 150.0}) {
    game.down({384, 90});
    game.move({384, 90 + distance});
    steps(5);
    // The content gives way under the finger in both directions and returns only after the
    // release.
    EXPECT_FALSE(still());
    game.up({384, 90 + distance});
    steps(120);
    EXPECT_TRUE(still()) << distance;
  }
  game.director().wheelTurned({384, 90}, -3);
  steps(1);
  EXPECT_TRUE(still());
  game.tap({384, 80});
  EXPECT_THAT(takeDiary(), ElementsAre("lone"));
}

TEST_F(Scrolling, APictureThatCoversTheListKeepsItsTouchesAndTheWheelFromIt) {
  // Covers x from 348 to 420, so the wheel at 200 is beside it, though at the same height in the
  // list.
  Sprite* awning = screen->addPicture(smallPicture, {384, 750});
  awning->setCoversViewports(true);
  game.down({384, 750});
  game.move({384, 500});
  steps(5);
  EXPECT_EQ(offset(), 0);
  game.up({384, 500});
  game.director().wheelTurned({384, 750}, -3);
  steps(200);
  EXPECT_EQ(offset(), 0);
  // The screen still hears the touch, and beside the cover the list still scrolls.
  EXPECT_THAT(takeDiary(), ElementsAre("began", "moved", "ended"));
  game.director().wheelTurned({200, 750}, -3);
  steps(200);
  const double scrolled = offset();
  EXPECT_GT(scrolled, 0);

  // A picture that does not cover it lets the list beneath have them.
  awning->setCoversViewports(false);
  game.director().wheelTurned({384, 750}, -3);
  steps(200);
  const double turned = offset();
  EXPECT_GT(turned, scrolled);
  game.down({384, 750});
  game.move({384, 650});
  steps(5);
  EXPECT_LT(offset(), turned);
  game.up({384, 650});
}

TEST_F(Input, AMapFollowsTheFingerAloneAndStopsDeadAtItsEnds) {
  auto* map = screen->add<ScrollView>(Rect{{0, 0}, {768, 1024}}, ScrollView::Feel::map);
  map->setContentHeight(2048);
  // 76 high and centred on 38, it stands on the content's floor, so the whole height can be
  // scrolled.
  map->content().add<Button>(smallPicture, Vec2{384, 38});
  map->scrollToBottom();
  const auto y = [&] { return map->content().position().y; };
  EXPECT_EQ(y(), 0);

  game.down({384, 500});
  game.move({384, 495});
  // A map follows from the first few units, without waiting for a step.
  EXPECT_EQ(y(), -5);
  game.move({384, 900});
  EXPECT_EQ(y(), 0);
  game.move({384, 100});
  steps(3);
  game.up({384, 100});
  steps(60);
  // The finger went from 900 to 100, so the map moved by 800 from the end where it had stopped.
  // The part of the stroke spent beyond that end is not owed back, and there is no glide.
  EXPECT_EQ(y(), -800);
  // The screen beneath saw the whole stroke.
  EXPECT_THAT(takeDiary(), ElementsAre("began", "moved", "moved", "moved", "ended"));

  game.director().wheelTurned({384, 500}, 2);
  steps(120);
  // 2048 - 1024 is as far as it goes.
  EXPECT_EQ(y(), -1024);
  game.director().wheelTurned({384, 500}, -1);
  steps(120);
  EXPECT_THAT(y(), testing::AllOf(testing::Gt(-1024 + 60), testing::Lt(-1024 + 200)));
}

TEST_F(Input, ATextFieldCountsCharactersAndClosesOnEnterOrATouchElsewhere) {
  auto* field = screen->add<TextField>("ABC", TextStyle{app::fonts::name, 35}, Vec2{200, 60}, 5);
  field->setPosition({384, 500});
  std::vector<TextField::Event> events;
  field->onEvent = [&](TextField&, TextField::Event event) { events.push_back(event); };

  // Without a touch first, the field does not take text.
  game.type("ignored");
  EXPECT_THAT(game.view().texts(), ElementsAre("ABC"));
  game.tap({300, 500});
  EXPECT_TRUE(game.director().wantsText());
  game.type("Жé\n\xff%s€xyz");
  game.type("full");
  // Five characters, though nine bytes. The line break and the invalid byte are dropped, and
  // whatever comes after the fifth is refused.
  EXPECT_EQ(field->text(), "Жé%s€");
  // Takes away the whole €, which is three bytes long.
  game.backspace();
  game.enter();
  // Enter has closed the field, so this one changes nothing.
  game.backspace();
  EXPECT_THAT(game.view().texts(), ElementsAre("Жé%s"));
  EXPECT_THAT(takeDiary(), IsEmpty());

  game.tap({384, 500});
  game.tap({10, 10});
  EXPECT_FALSE(game.director().wantsText());
  using enum TextField::Event;
  // A call to type() that adds text counts as one insertion, however many characters it brings.
  // The refused "full" reports none.
  EXPECT_THAT(events, ElementsAre(opened, inserted, deleted, closed, opened, closed));
}

}  // namespace
