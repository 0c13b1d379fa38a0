/*
 * Reads clocks and peak memory from the system, and prints figures as lines of a name and a
 * number, the form that Readings::gather reads back.
 */
#include "bench/gauges.h"

#include <cstdio>
#include <ctime>
#include <fstream>
#include <stdexcept>
#include <string>

#include <SDL.h>

namespace bench {
namespace {

double millisecondsOn(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
}

}  // namespace

double now() {
  return millisecondsOn(CLOCK_MONOTONIC);
}

double processorTime() {
  return millisecondsOn(CLOCK_PROCESS_CPUTIME_ID);
}

// Not from getrusage, whose peak includes that of the process which started this one.
double takePeakMemory() {
  std::ifstream status("/proc/self/status");
  double kibibytes = 0;
  for (std::string word; status >> word;) {
    if (word != "VmHWM:" || !(status >> kibibytes)) continue;
    constexpr int resetThePeak = 5;
    // Reset after the reading, so that an earlier phase does not count in the next figure. The
    // reading is in kibibytes: 100,000 come out as 102.4 MB.
    std::ofstream("/proc/self/clear_refs") << resetThePeak;
    return kibibytes * 1024 / 1e6;
  }
  throw std::runtime_error("the system does not tell the peak memory");
}

void finishDrawing() {
  // Without a current OpenGL context there is no glFinish to call.
  if (SDL_GL_GetCurrentContext() == nullptr) return;
  static const auto glFinish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
  glFinish();
}

void report(std::string_view name, double value) {
  std::printf("%.*s %.6f\n", static_cast<int>(name.size()), name.data(), value);
}

}  // namespace bench
