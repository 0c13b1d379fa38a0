// The delayed and repeating calls of one node's member functions. Owned by that node and driven by
// its scene; a timer is known by its function and its kind, so asking twice for the same one never
// makes two.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <vector>

namespace engine {

class Timers {
public:
  enum class Kind { once, repeating, everyFrame };

  /// The bytes of a pointer to a member function.
  using Key = std::array<unsigned char, 2 * sizeof(void*)>;

  template <class T>
  static Key keyOf(void (T::*method)()) {
    static_assert(sizeof method == sizeof(Key));
    Key key;
    std::memcpy(key.data(), &method, sizeof method);
    return key;
  }

  /// A timer whose time has come. Requests are numbered across all nodes, in the order made.
  struct Due {
    std::uint64_t request;
    Kind kind;
    Timers* owner;
  };

  void request(Key key, Kind kind, int steps, std::function<void()> callback);
  void cancel(Key key);
  void clear() { timers_.clear(); }

  /// Lets one step pass, and lists the timers that are due in it.
  void countDown(std::vector<Due>& due);
  /// Does nothing if the timer was cancelled or restarted since it fell due.
  void fire(std::uint64_t request);

private:
  struct Timer {
    Key key;
    Kind kind;
    int interval;
    int stepsLeft;
    std::uint64_t request;
    std::function<void()> callback;
  };

  std::vector<Timer> timers_;
};

}  // namespace engine
