/*
 * Checks how the desktop host answers the game's requests to open a link, show the exit dialog or
 * log a line. Callbacks that count and collect take the place of a real dialog and browser.
 */
#include "platform/desktop_host.h"

#include <cstdlib>
#include <sstream>

#include <gmock/gmock.h>

namespace platform {
namespace {

class DesktopHostTest : public testing::Test {
protected:
  int dialogs = 0;
  std::ostringstream log;
  std::vector<std::string> opened;
  // Declared after the members it writes to, so that they exist before it and outlive it.
  DesktopHost host{"our/Activity", [this] { ++dialogs; }, log,
                   [this](const std::string& url) {
                     opened.push_back(url);
                     return true;
                   }};
};

TEST_F(DesktopHostTest, OpensWebLinksOnly) {
  for (const char* url : {"https://example.org/?a=b", "HTTP://example.org", "", "https://",
                          "file:///etc/passwd", "--help", "httpx://a", "ssh://a/https://b"})
    host.openUrl(url);
  // The scheme may be in either case but needs something after it, and a refused link is logged.
  EXPECT_THAT(opened, testing::ElementsAre("https://example.org/?a=b", "HTTP://example.org"));
  EXPECT_THAT(log.str(), testing::HasSubstr("file:///etc/passwd"));
}

TEST_F(DesktopHostTest, ShowsTheExitDialogForItsOwnMethodOnly) {
  host.callStatic("their/Activity", "exitpopup", "()V");
  host.callStatic("our/Activity", "exit", "()V");
  host.callStatic("our/Activity", "exitpopup", "(I)V");
  EXPECT_EQ(dialogs, 0);
  host.callStatic("our/Activity", "exitpopup", "()V");
  EXPECT_EQ(dialogs, 1);
}

TEST_F(DesktopHostTest, LogsDebugLinesOnlyWhenAsked) {
  unsetenv(DesktopHost::debugVariable);
  host.log(engine::LogLevel::debug, "unasked");
  host.log(engine::LogLevel::warning, "warning");
  // Set when the host is already built, so the variable must be read at logging time.
  setenv(DesktopHost::debugVariable, "1", 1);
  host.log(engine::LogLevel::debug, "asked");
  unsetenv(DesktopHost::debugVariable);
  EXPECT_EQ(log.str(), "cindrelmo: warning\ncindrelmo: asked\n");
}

}  // namespace
}  // namespace platform
