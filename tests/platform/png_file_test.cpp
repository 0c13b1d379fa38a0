/*
 * Compares the rows that PngFile gives with SDL_image's reading of the same asset, and checks how
 * far a file damaged in the middle can still be read.
 */
#include "platform/graphics/png_file.h"

#include <array>
#include <cstring>

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "harness/temporary_folder.h"
#include "platform/folders.h"
#include "platform/graphics/sdl_support.h"

namespace platform::drawing {
namespace {

namespace fs = std::filesystem;

// One is opaque and one is not; each has many bands.
constexpr std::array pictures{"LS_BG.png", "SpaceScreenPortrait.png"};

TEST(PngFile, ReadsTheBakersBandsAsAnyOtherReaderDoes) {
  for (const char* name : pictures) {
    const fs::path file = assetFolder() / name;
    const Owned<SDL_Surface> surface(IMG_Load(file.c_str()));
    ASSERT_TRUE(surface) << SDL_GetError();
    const Bitmap expected = copyOf(*surface);
    PngFile png(file);
    ASSERT_TRUE(SDL_RectEquals(&png.box(), &expected.box)) << name;
    for (int y = 0; y < expected.box.h; ++y) {
      ASSERT_EQ(std::memcmp(png.row(y), &expected.at(0, y), expected.box.w * sizeof(Pixel)), 0)
          << name << ", row " << y;
    }
  }
}

TEST(PngFile, GivesTheRowsAboveADamagedBandAndThenFails) {
  const harness::TemporaryFolder folder;
  const fs::path file = folder.path() / "damaged.png";
  for (const bool isCutShort : {true, false}) {
    fs::copy_file(assetFolder() / pictures[0], file, fs::copy_options::overwrite_existing);
    // Half of the file's bytes lie before the damage, so the top row decodes from sound data and
    // the bottom row needs what comes after.
    const auto middle = fs::file_size(file) / 2;
    // The first way loses the second half; the other overwrites seven bytes and keeps the length,
    // because a default fstream opens without truncating.
    if (isCutShort)
      fs::resize_file(file, middle);
    else
      std::fstream(file).seekp(static_cast<std::streamoff>(middle)) << "rubbish";

    PngFile png(file);
    // Construction must succeed too: the damage shows only once reading gets down to it.
    EXPECT_NO_THROW(png.row(0));
    EXPECT_THROW(png.row(png.box().h - 1), std::runtime_error);
  }
}

}  // namespace
}  // namespace platform::drawing
