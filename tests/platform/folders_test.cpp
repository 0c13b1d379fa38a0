/*
 * Checks where the save goes with XDG_DATA_HOME set, empty or relative.
 */
#include "platform/folders.h"

#include <cstdlib>

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Folders, TheSaveFollowsTheXdgRules) {
  setenv("HOME", "/home/ada", 1);
  setenv("XDG_DATA_HOME", "/data", 1);
  EXPECT_EQ(defaultSaveFolder(), "/data/cindrelmo");
  // The XDG rules ignore an empty or relative path, so HOME decides.
  for (const char* unusable : {"", "relative/data"}) {
    setenv("XDG_DATA_HOME", unusable, 1);
    EXPECT_EQ(defaultSaveFolder(), "/home/ada/.local/share/cindrelmo");
  }
}

}  // namespace
}  // namespace platform
