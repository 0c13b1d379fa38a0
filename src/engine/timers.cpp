/*
 * Counts down one node's timers and runs their callbacks. Counting and firing are separate passes
 * joined by the request number, which fire looks up afresh, since earlier callbacks may have
 * changed the list.
 */
#include "engine/timers.h"

#include <algorithm>

namespace engine {
namespace {

std::uint64_t nextRequest() {
  static std::uint64_t count = 0;
  return ++count;
}

}  // namespace

void Timers::request(Key key, Kind kind, int steps, std::function<void()> callback) {
  const auto pending = std::ranges::find_if(
      timers_, [&](const Timer& timer) { return timer.key == key && timer.kind == kind; });
  if (pending == timers_.end()) {
    timers_.push_back({key, kind, steps, steps, nextRequest(), std::move(callback)});
  } else if (kind == Kind::once) {
    // The new number leaves a due entry with the old one nothing to find. The first callback is
    // kept.
    pending->stepsLeft = steps;
    pending->request = nextRequest();
  } else {
    // The count in progress runs on; the new interval applies from the next firing.
    pending->interval = steps;
  }
}

void Timers::cancel(Key key) {
  std::erase_if(timers_, [&](const Timer& timer) { return timer.key == key; });
}

void Timers::countDown(std::vector<Due>& due) {
  for (Timer& timer : timers_) {
    if (--timer.stepsLeft <= 0) due.push_back({timer.request, timer.kind, this});
  }
}

void Timers::fire(std::uint64_t request) {
  const auto timer = std::ranges::find(timers_, request, &Timer::request);
  if (timer == timers_.end()) return;

  // A copy, because the callback may change this list.
  const auto callback = timer->callback;
  // Erased or rearmed before the call, so whatever the callback requests or cancels for its own
  // timer stands.
  if (timer->kind == Kind::once) {
    timers_.erase(timer);
  } else {
    timer->stepsLeft = timer->interval;
  }
  callback();
}

}  // namespace engine
