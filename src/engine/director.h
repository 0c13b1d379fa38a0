// Runs the game: keeps the stack of scenes, changes them at the end of a step, and holds the one
// switch that all input passes. app::Application owns the game's, and the harness the tests'; there
// is one at a time.
#pragma once

#include <optional>

#include "engine/context.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/transition.h"

namespace engine {

class Director {
public:
  /// `seed` decides every random draw of the game.
  Director(const Services& services, const std::string& assetFolder, std::uint32_t seed);
  Director(const Director&) = delete;
  Director& operator=(const Director&) = delete;
  ~Director();

  // --- For the platform. Points are in the window's design space.

  /// One sixtieth of a second.
  void step();
  void render(Canvas& canvas);

  void touchBegan(Vec2 point);
  void touchMoved(Vec2 point);
  void touchEnded(Vec2 point);
  void cancelTouch();
  void wheelTurned(Vec2 point, double notchesUp);
  void keyReleased(KeyCode key);
  void textTyped(std::string_view utf8);
  /// True while a text field is open.
  bool wantsText() const;

  // --- For the screens. Only the top scene can ask for a change, and it leaves once: any other
  // request is ignored, and builds nothing. The new scene is built at once and takes over when the
  // step ends.

  void runFirstScene(const SceneFactory& build);
  void replaceScene(Scene& asker, const SceneFactory& build, Transition transition);
  /// Also releases the scenes beneath.
  void replaceAllScenes(Scene& asker, const SceneFactory& build, Transition transition);
  /// The asker stands still until the new scene is popped, and then has input as it had before.
  void pushScene(Scene& asker, const SceneFactory& build, Transition transition);
  void popScene(Scene& asker);
  bool mayChangeScene(const Scene& asker) const;

  /// A fade or a wipe keeps input off whatever this says, and switches it on when it ends; a cut
  /// leaves the switch as it was.
  void setInputEnabled(bool enabled) { inputEnabled_ = enabled; }
  bool acceptsInput() const;

  /// During a transition, the incoming one.
  Scene& runningScene() const { return *stack_.back(); }
  int sceneCount() const { return static_cast<int>(stack_.size()); }
  bool isInTransition() const { return passage_.has_value(); }
  bool isBuildingScene() const { return building_; }

  const Services& services() const { return services_; }
  Assets& assets() { return assets_; }
  Random& gameRandom() { return gameRandom_; }
  /// For particles and the like, whose draws must not change how a seed plays.
  Random& effectsRandom() { return effectsRandom_; }

private:
  struct Change {
    std::size_t scenesLeaving;
    ScenePtr incoming;
    Transition transition;
  };

  /// A transition under way.
  struct Passage {
    Transition transition;
    Scene* outgoing;
    std::vector<ScenePtr> leaving;
    int stepsDone = 0;
  };

  void requestChange(Scene& asker, std::size_t scenesLeaving, const SceneFactory& build,
                     Transition transition);
  ScenePtr buildScene(const SceneFactory& build);
  void applyChange(Change change);

  Services services_;
  Assets assets_;
  Random gameRandom_;
  Random effectsRandom_;

  std::vector<ScenePtr> stack_;
  std::optional<Change> pendingChange_;
  std::optional<Passage> passage_;
  bool inputEnabled_ = true;
  bool building_ = false;
};

}  // namespace engine
