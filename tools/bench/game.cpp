// The game as the benchmark measures it: put together as in src/main.cpp, on the real desktop and
// in its main loop. Each run of it makes one measurement.
//
//     bench_game SAVE_FOLDER start | build SCREEN | play TAKE_FILE SECONDS | tour
#include <iostream>

#include "app/application.h"
#include "app/screen.h"
#include "app/sound.h"
#include "bench/every_screen.h"
#include "bench/file_watch.h"
#include "bench/gauges.h"
#include "bench/take.h"
#include "platform/desktop.h"
#include "platform/folders.h"
#include "screens/all_routes.h"

namespace {

using namespace bench;
using namespace engine;
using platform::Stage;

class Game {
public:
  explicit Game(const std::string& saveFolder, std::uint32_t seed = 1,
                app::Routes routes = screens::allRoutes())
      : desktop_({platform::WindowSize{windowWidth, windowHeight}, saveFolder}, app::musicFile,
                 settings_.AppActivityClassName),
        application_(desktop_.services(), platform::assetFolder(), seed, std::move(routes),
                     settings_) {
    application_.launch();
  }

  Director& director() { return application_.director(); }

  /// Runs the main loop, with `step` in place of each step, until `isDone` says so after a frame.
  void run(const std::function<void(Stage&)>& step, const std::function<bool()>& isDone) {
    bool done = false;
    const auto frameShown = [&] {
      finishDrawing();
      done = isDone();
      return !done;
    };
    desktop_.run(director(), {step, frameShown});
    if (!done) throw std::runtime_error("the window was closed");
  }
  void runOneFrame(const std::function<void(Stage&)>& step) {
    run(step, [] { return true; });
  }

  void finishLoading() {
    desktop_.graphics().finishLoading();
    app::Screen::playTapSound();  // The first effect waits for all to be decoded.
  }

private:
  app::BuildSettings settings_ = app::BuildSettings::configured();
  platform::Desktop desktop_;
  app::Application application_;
};

app::Routes startingAt(const SceneFactory& firstScene) {
  app::Routes routes = screens::allRoutes();
  routes.splash = [=] {
    pretendLongPlay();
    return firstScene();
  };
  return routes;
}

void standStill(Stage& /*stage*/) {}

void measureStart(const std::string& saveFolder) {
  Game(saveFolder).run(&Stage::step, [] {
    report("firstFrameAt", now());
    return true;
  });
}

/// From an empty scene, so that no picture and no font has been used yet.
void measureBuild(const std::string& saveFolder, const std::string& screen) {
  Game game(saveFolder, 1, startingAt([] { return std::make_unique<Scene>(); }));
  game.runOneFrame(standStill);
  game.finishLoading();

  const double start = now();
  game.director().replaceScene(game.director().runningScene(), screenNamed(screen), noTransition);
  game.runOneFrame(&Stage::step);
  game.finishLoading();
  report("buildTime", now() - start);
}

/// Times the end of the take, when the screen is at its fullest, and watches files throughout.
void measurePlay(const std::string& saveFolder, const Take& take, Seconds duration) {
  const FileWatch files(platform::assetFolder());
  Game game(saveFolder, take.seed, startingAt(screenNamed(take.screen)));
  game.runOneFrame(standStill);
  game.finishLoading();
  if (files.takeCount() == 0) throw std::runtime_error("the file watch sees nothing");

  int stepsDone = 0;
  auto event = take.events.begin();
  const auto replayStep = [&](Stage& stage) {
    for (; event != take.events.end() && event->step == stepsDone; ++event)
      event->touch.sendTo(game.director());
    stage.step();
    ++stepsDone;
  };
  game.runOneFrame([&](Stage& stage) {
    while (stepsDone < take.steps - stepsIn(duration)) replayStep(stage);
    audio().stopAllEffects();
  });

  std::vector<double> stepTimes;
  const auto timeStep = [&](Stage& stage) {
    if (stepsDone == take.steps) return;
    const double start = now();
    replayStep(stage);
    stepTimes.push_back(now() - start);
  };
  int frames = 0;
  const double timeBefore = processorTime();
  game.run(timeStep, [&] {
    ++frames;
    return stepsDone == take.steps;
  });
  report("frameTime", (processorTime() - timeBefore) / frames);

  if (lookOf(game.director()) != take.finalLook)
    throw std::runtime_error("the replay of " + take.screen + " has gone another way");
  for (const double time : stepTimes) report("stepTime", time);
  report("filesRead", files.takeCount());
}

/// Every screen comes in by a transition, so that two are held at once, and runs for a while.
void measureTours(const std::string& saveFolder) {
  constexpr int stepsInVisit = stepsIn(1.5);
  constexpr int haste = 8;
  Game game(saveFolder, 1, startingAt(everyScreen().back().build));
  Director& director = game.director();
  bool wipes = false;
  for (const char* figure : {"firstTourMemory", "secondTourMemory"}) {
    for (const NamedScreen& screen : everyScreen()) {
      if (!director.mayChangeScene(director.runningScene()))
        throw std::runtime_error("the tour cannot go on to " + screen.name);
      wipes = !wipes;
      director.replaceAllScenes(director.runningScene(), screen.build,
                                wipes ? radialWipe(0.5) : fade());
      int steps = 0;
      const auto hurry = [&](Stage& stage) {
        for (int n = 0; n < haste && steps < stepsInVisit; ++n, ++steps) stage.step();
      };
      game.run(hurry, [&] { return steps == stepsInVisit; });
      game.finishLoading();
    }
    report(figure, takePeakMemory());
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> words(argv + 1, argv + argc);
  try {
    const std::string& saveFolder = words.at(0);
    const std::string& job = words.at(1);
    if (job == "start")
      measureStart(saveFolder);
    else if (job == "build")
      measureBuild(saveFolder, words.at(2));
    else if (job == "play")
      measurePlay(saveFolder, Take::load(words.at(2)), std::stod(words.at(3)));
    else if (job == "tour")
      measureTours(saveFolder);
    else
      throw std::runtime_error("there is no job " + job);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    std::cerr << "bench_game: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
}
