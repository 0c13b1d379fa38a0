#include "app/application.h"

#include <algorithm>

#include "app/globals.h"
#include "app/save_keys.h"
#include "app/sound.h"

namespace app {

using namespace engine;

namespace {

Application* current = nullptr;

// Each flag is written after the values it stands for, so that a kill in between loses nothing.

/// Fills in what the save lacks. A value that reads is progress, even where the flag that stands
/// for all of them does not read.
void writeFirstLaunchDefaults() {
  if (keys::FirstTimeLaunchKQ.read()) return;
  const auto fill = [](const auto& key, const auto& value) {
    if (!key.isStored()) key.write(value);
  };
  fill(keys::TotalLevelOpen, 1);
  fill(keys::ScoreCNT, 150);
  fill(keys::UserName, "ABC");
  fill(keys::UserGender, 1);
  fill(keys::UserProfile, 1);
  fill(keys::FirstEnter, false);
  fill(keys::UserWinning, 0);
  fill(keys::PizzaHitLevel, 1);
  fill(keys::PHLevelOpen, 1);
  fill(keys::SelectedCutter, 1);
  fill(keys::PCBestScore, 0);
  fill(keys::SRSelectedLevel, 1);
  fill(keys::SRLevelHint, routes().sliceRushStartingChillis);
  fill(keys::SRInstruction, false);
  keys::FirstTimeLaunchKQ.write(true);
}

void repairLevels() {
  if (keys::FirstTimeLaunchKQ2.read()) return;
  for (const IntKey& key : {keys::PizzaHitLevel, keys::PHLevelOpen, keys::SRSelectedLevel}) {
    key.write(std::max(store().readInt(key.name), 1));
  }
  keys::FirstTimeLaunchKQ2.write(true);
}

void loadGlobals() {
  globals.TotalLevelOpen = keys::TotalLevelOpen.read();
  globals.ScoreCNT = keys::ScoreCNT.read();
  globals.UserName = keys::UserName.read();
  globals.UserGender = keys::UserGender.read();
  globals.UserProfile = keys::UserProfile.read();
}

void startPushService(PushService& push) {
  push.start();
  push.setSubscription(true);
  push.requestIdentifiers();
  push.setInAppAlerts(true);
}

}  // namespace

const Routes& routes() {
  return current->routes_;
}

const BuildSettings& buildSettings() {
  return current->settings_;
}

Application::Application(const Services& services, const std::string& assetFolder,
                         std::uint32_t seed, Routes routes, BuildSettings settings)
    : routes_(std::move(routes)),
      settings_(std::move(settings)),
      director_(services, assetFolder, seed) {
  host().log(LogLevel::debug, "main: starting");
  current = this;
  globals = {};
}

Application::~Application() {
  current = nullptr;
}

void Application::launch() {
  director_.assets().checkFiles();
  writeFirstLaunchDefaults();
  repairLevels();
  loadGlobals();
  startPushService(director_.services().push);
  // The volume first, or the mixer's thread could get a moment of the music at full blast.
  applyMusicSwitch();
  audio().playMusic(musicFile);
  director_.runFirstScene(routes_.splash);
}

}  // namespace app
