/*
 * Checks how command-line words become Options and which window size is picked by default. The
 * option cases go through parse(), which stands in for main() by putting a program name in front,
 * and they look either at the fields filled in or at the OptionError thrown.
 */
#include "platform/options.h"

#include <gmock/gmock.h>

#include "platform/folders.h"

namespace platform {
namespace {

using testing::HasSubstr;
using testing::Optional;

Options parse(std::vector<const char*> arguments) {
  arguments.insert(arguments.begin(), "cindrelmo");
  return parseOptions(static_cast<int>(arguments.size()), arguments.data(), "1.2.3");
}

TEST(Options, GoodOnesAreTaken) {
  EXPECT_EQ(parse({}).saveFolder, defaultSaveFolder());
  EXPECT_FALSE(parse({}).size);

  const Options options = parse({"--size", "432x734", "--save-dir", "my saves"});
  EXPECT_EQ(options.size, (WindowSize{432, 734}));
  EXPECT_EQ(options.saveFolder, "my saves");
  EXPECT_FALSE(options.answer);

  EXPECT_EQ(parse({"--version"}).answer, "Cindrelmo 1.2.3\n");
  EXPECT_THAT(parse({"--help"}).answer, Optional(HasSubstr("--size WxH")));
}

TEST(Options, BadOnesAreRefused) {
  // The last entry has more digits than a 32-bit int can hold, and it must end in the same
  // OptionError as plain nonsense.
  for (const char* size :
       {"", "540", "540x", "x918", "0x0", "-540x918", "540x918x2", "540x99999", "99999999999x918"})
    EXPECT_THROW(parse({"--size", size}), OptionError) << size;
  for (const char* word : {"--size", "--save-dir", "--fullscreen", "stray"})
    EXPECT_THROW(parse({word}), OptionError) << word;
  EXPECT_THROW(parse({"--save-dir", ""}), OptionError);
}

TEST(WindowSize, TheDefaultIsTheTallestPhoneThatFits) {
  // The four sizes expected here are 10:17, as 600 x 17 / 10 = 1020. An area with no room still
  // gives a window 100 wide, not an empty one.
  EXPECT_EQ(tallestWindow({1920, 1080}), (WindowSize{600, 1020}));
  EXPECT_EQ(tallestWindow({1366, 728}), (WindowSize{400, 680}));
  EXPECT_EQ(tallestWindow({720, 1440}), (WindowSize{720, 1224}));
  EXPECT_EQ(tallestWindow({0, 0}), (WindowSize{100, 170}));
}

}  // namespace
}  // namespace platform
