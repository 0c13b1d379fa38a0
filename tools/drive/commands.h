// The driver's language: one command a line, each answered with one line of JSON.
// docs/architecture.md lists the commands.
#pragma once

#include <string>

#include "harness/harness.h"

namespace drive {

/// A command that fails is answered with {"error": ...}. A bad asset is thrown on.
std::string execute(harness::Harness& game, const std::string& line);

std::string errorReply(const std::exception& error);

}  // namespace drive
