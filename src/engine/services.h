// What the game needs from the device it runs on, besides graphics. There is one implementation of
// each: the Desktop owns the game's, and the harness its recording ones for the tests.
#pragma once

#include <string>

namespace engine {

class Graphics;

/// One looping track and overlapping effects, by file name. Volumes run from 0 to 1.
class Audio {
public:
  virtual ~Audio() = default;

  virtual void playMusic(const std::string& name) = 0;
  virtual void setMusicVolume(double volume) = 0;

  virtual void playEffect(const std::string& name) = 0;
  /// For effects started from now on; one that is playing keeps its volume.
  virtual void setEffectsVolume(double volume) = 0;
  virtual void stopAllEffects() = 0;
};

/// In the order of the store's reads below.
enum class ValueKind { boolean, integer, text };

/// Saved progress. A key that is absent, or holds another type, reads as false, 0 or "".
class Store {
public:
  virtual ~Store() = default;

  /// Whether the key holds a value that reads as that kind.
  virtual bool holds(const std::string& key, ValueKind kind) const = 0;

  virtual bool readBool(const std::string& key) const = 0;
  virtual int readInt(const std::string& key) const = 0;
  virtual std::string readText(const std::string& key) const = 0;

  virtual void writeBool(const std::string& key, bool value) = 0;
  virtual void writeInt(const std::string& key, int value) = 0;
  virtual void writeText(const std::string& key, const std::string& value) = 0;
  /// What was written before this returns survives a kill at any moment.
  virtual void flush() = 0;
};

enum class LogLevel { debug, warning };

/// The program around the game.
class Host {
public:
  virtual ~Host() = default;

  virtual void openUrl(const std::string& url) = 0;
  virtual void vibrate(double seconds) = 0;
  /// Calls a static method of the host by name; does nothing if the host has no such method.
  virtual void callStatic(const std::string& className, const std::string& method,
                          const std::string& signature) = 0;
  virtual void log(LogLevel level, const std::string& line) = 0;
};

/// Told, between two steps of the game, what became of a video.
class AdListener {
public:
  virtual ~AdListener() = default;

  virtual void reward() = 0;
  virtual void closing() = 0;
  virtual void closed() = 0;
  virtual void loadFailed() = 0;
};

class AdService {
public:
  virtual ~AdService() = default;

  /// The listener must outlive the service.
  virtual void setListener(AdListener& listener) = 0;
  virtual void show(const std::string& placement) = 0;
  /// Prepares the placement's next video.
  virtual void cache(const std::string& placement) = 0;
};

/// Push notifications. The desktop has none, so this is the whole implementation there.
class PushService {
public:
  virtual ~PushService() = default;

  virtual void start() {}
  virtual void setSubscription(bool /*on*/) {}
  virtual void requestIdentifiers() {}
  virtual void setInAppAlerts(bool /*on*/) {}
};

struct Services {
  Graphics& graphics;
  Audio& audio;
  Store& store;
  Host& host;
  AdService& ads;
  PushService& push;
};

}  // namespace engine
