// How a measured process reads its own time and memory, and tells the benchmark. The floor and the
// game use the same ones.
#pragma once

#include <string_view>

namespace bench {

inline constexpr int windowWidth = 540;
inline constexpr int windowHeight = 918;

/// In milliseconds, on a clock that all processes share.
double now();
/// In milliseconds, of all the threads of this process.
double processorTime();
/// The most that has been resident, in MB, since the last call.
double takePeakMemory();

/// Waits until the frame just presented has been drawn. Without a display nothing else would make
/// OpenGL draw it at all.
void finishDrawing();

/// One line on standard output. A name may be reported many times.
void report(std::string_view name, double value);

}  // namespace bench
