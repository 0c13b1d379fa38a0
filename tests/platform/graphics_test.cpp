/*
 * Draws through SdlGraphics into an offscreen window and judges the result by its pixels. A test
 * writes small pictures to a temporary folder, loads them and passes a drawing function to the
 * fixture, which saves the frame as a PNG and reads it back. Colours are then checked at points of
 * the design space, or the box around one colour channel is measured. The drawing tests run on
 * both OpenGL and the software renderer, while those that resize the window use software alone.
 */
#include <array>
#include <fstream>

#include <SDL_image.h>
#include <gmock/gmock.h>

#include "engine/asset_error.h"
#include "harness/temporary_folder.h"
#include "platform/graphics/offscreen_window.h"
#include "platform/graphics/sdl_graphics.h"
#include "platform/graphics/sdl_support.h"
#include "platform/window_size.h"

namespace platform {
namespace {

using namespace engine;
namespace fs = std::filesystem;
using Surface = drawing::Owned<SDL_Surface>;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr Color red{255, 0, 0};
constexpr Color green{0, 255, 0};
constexpr Color blue{0, 0, 255};
constexpr Color clear{0, 0, 0, 0};
constexpr Rect everything{{}, designSize};

// Adds up the differences in red, green and blue and ignores alpha: {126, 2, 1} is 5 away from
// {128, 0, 0} and passes.
MATCHER_P(Is, color, "") {
  return std::abs(arg.r - color.r) + std::abs(arg.g - color.g) + std::abs(arg.b - color.b) < 12;
}

// Maps the unit square to an upright rectangle whose lower left is `corner`: with {100, 700} and
// {200, 200}, the point (1, 1) lands on (300, 900).
Transform box(Vec2 corner, Vec2 size) {
  return {{size.x, 0}, {0, size.y}, corner};
}

// Counts y from the top. Needs a surface in RGBA32, as its four bytes a pixel match Color and
// leave no padding at the end of a row.
Color& pixelOf(SDL_Surface& surface, int x, int y) {
  return static_cast<Color*>(surface.pixels)[y * surface.w + x];
}

/// Runs on each renderer, in a window wider than the game: its frame has 5/8 of a pixel a design
/// unit across and 51/64 up, and a border on either side.
class GraphicsTest : public testing::TestWithParam<std::string> {
protected:
  static fs::path withFonts(const fs::path& folder) {
    const fs::path fonts = SYSTEM_FONTS;
    fs::copy(fonts / "opentype/league-spartan/LeagueSpartan-Bold.otf", folder / "spartan.TTF");
    fs::copy(fonts / "truetype/comfortaa/Comfortaa-Bold.ttf", folder / "comfortaa.ttf");
    fs::copy(fonts / "truetype/open-sans/OpenSans-Regular.ttf", folder / "sans.ttf");
    std::ofstream(folder / "broken.ttf") << "no font";
    return folder;
  }

  void SetUp() override {
    // SDL reads the hint when a renderer is created, so it must come before the window is
    // attached. The flag is loaded before that too, so loading has to work without a window.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, GetParam().c_str());
    // Red and green above blue and nothing, inside a wide transparent margin.
    writePicture("flag.png", [](int x, int y) {
      // The ink fills pixels 60 to 239 both ways. Drawn 200 units wide, the flag thus has a margin
      // of 300 / 5 = 60 pixels, or 40 units.
      if (std::min(x, y) < 60 || std::max(x, y) >= 240) return clear;
      return y < 150 ? (x < 150 ? red : green) : (x < 150 ? blue : clear);
    });
    flag_ = graphics_.loadPicture("flag.png");
    graphics_.attach(window_.get());
  }

  void writePicture(const std::string& name, Color (*colorAt)(int, int)) {
    const Surface picture(SDL_CreateRGBSurfaceWithFormat(0, 300, 300, 32, SDL_PIXELFORMAT_RGBA32));
    for (int y = 0; y < picture->h; ++y)
      for (int x = 0; x < picture->w; ++x) pixelOf(*picture, x, y) = colorAt(x, y);
    ASSERT_EQ(IMG_SavePNG(picture.get(), (folder_ / name).c_str()), 0);
  }

  void shoot(const std::function<void(Canvas&)>& draw) {
    graphics_.drawFrame(draw);
    // Must come before present(), after which SDL no longer promises what the back buffer holds.
    graphics_.savePng(folder_ / "shot.png");
    graphics_.present();
    const Surface saved(IMG_Load((folder_ / "shot.png").c_str()));
    shot_.reset(SDL_ConvertSurfaceFormat(saved.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }

  /// Of the last shot, at a point of the design space.
  Color at(int x, int y) {
    // Design y goes up and pixel y goes down, so y is flipped, and the 1 puts y = 0 on the bottom
    // row. In the 600 x 816 window the frame is 480 wide and starts at 60, so (144, 856) is pixel
    // (60 + 90, 815 - 682) = (150, 133).
    const Frame frame = gameFrame({shot_->w, shot_->h});
    return pixelOf(*shot_, frame.x + x * frame.width / 768,
                   frame.y + frame.height - 1 - y * frame.height / 1024);
  }

  /// The box, in design units, around all that is bright in one channel.
  Rect extentOf(std::uint8_t Color::*channel) {
    // Starts with the box inside out, so a shot with nothing bright gives a negative size. Looking
    // at every second unit makes the result good to about 2 units.
    Vec2 low = designSize;
    Vec2 high;
    for (int y = 0; y < designSize.y; y += 2)
      for (int x = 0; x < designSize.x; x += 2)
        if (at(x, y).*channel > 127) {
          low = {std::min<double>(low.x, x), std::min<double>(low.y, y)};
          high = {std::max(high.x, x + 2.0), std::max(high.y, y + 2.0)};
        }
    return {low, high - low};
  }

  // The order matters: the folder is filled before the graphics get it, and destruction runs
  // backwards, so the flag goes before the graphics, and the graphics before the window.
  harness::TemporaryFolder temporary_;
  fs::path folder_ = withFonts(temporary_.path());
  OffscreenWindow window_{600, 816};
  SdlGraphics graphics_{folder_};
  std::unique_ptr<Texture> flag_;
  Surface shot_;
};

TEST_P(GraphicsTest, PlacesTurnsAndTintsPicturesAlsoAfterADeviceReset) {
  for (int round = 0; round < 2; ++round) {
    shoot([&](Canvas& canvas) {
      canvas.drawTexture(*flag_, box({100, 700}, {200, 200}), white);
      // A quarter turn clockwise: the picture's x axis points down and its y axis points right, so
      // red moves from the upper left to the upper right.
      canvas.drawTexture(*flag_, {{0, -200}, {200, 0}, {400, 900}}, white);
      // The tint keeps red, removes green and is half opaque, so over black red becomes 128 and
      // green vanishes.
      canvas.drawTexture(*flag_, box({100, 100}, {200, 200}), {255, 0, 255, 128});
    });
    // The ink starts at 100 + 40 = 140 and ends at 700 + 160 = 860. The points at 144 and 856 are
    // just inside, those at 134 and 866 just outside.
    EXPECT_THAT(at(144, 856), Is(red));
    EXPECT_THAT(at(134, 856), Is(black));
    EXPECT_THAT(at(144, 866), Is(black));
    EXPECT_THAT(at(230, 830), Is(green));
    EXPECT_THAT(at(170, 770), Is(blue));
    EXPECT_THAT(at(530, 830), Is(red));
    EXPECT_THAT(at(530, 770), Is(green));
    EXPECT_THAT(at(170, 230), Is(Color{128, 0, 0}));
    EXPECT_THAT(at(230, 230), Is(black));
    graphics_.forgetTextures();
  }
}

TEST_P(GraphicsTest, CutsTrianglesFromATrimmedPictureAndAddsLight) {
  // Texture coordinates span the whole picture, margin included, with (0, 1) at its upper left. At
  // 400 units the ink therefore runs from 80 to 320.
  const std::array<Vertex, 3> upperLeft{
      {{{0, 0}, {0, 0}, white}, {{400, 400}, {1, 1}, white}, {{0, 400}, {0, 1}, white}}};
  shoot([&](Canvas& canvas) {
    canvas.fillRect(everything, blue);
    canvas.drawTriangles(flag_.get(), upperLeft, Blend::additive);
  });
  // Adding light keeps the blue below: red gives magenta, green gives cyan, and the margin adds
  // nothing. The last point is in the ink but under the diagonal, outside the triangle.
  EXPECT_THAT(at(90, 310), Is(Color{255, 0, 255}));
  EXPECT_THAT(at(70, 310), Is(blue));
  EXPECT_THAT(at(220, 300), Is(Color{0, 255, 255}));
  EXPECT_THAT(at(300, 220), Is(blue));
}

TEST_P(GraphicsTest, ClipsAndMasks) {
  const std::array<Vec2, 3> lowerLeft{{{0, 0}, {900, 0}, {0, 900}}};
  shoot([&](Canvas& canvas) {
    canvas.fillRect(everything, blue);
    // Both limits apply: (300, 700) is outside the mask, as 300 + 700 exceeds 900, and (100, 80)
    // is inside it but below the red rectangle.
    canvas.drawMasked(lowerLeft, [&] { canvas.fillRect({{0, 100}, {768, 900}}, red); });
    canvas.setClip(Rect{{600, 800}, {100, 60}});
    canvas.fillRect(everything, green);
    canvas.setClip(Rect{{300, 300}, {0, 0}});
    // An empty clip must hide everything rather than count as no clip. White would show in the
    // green channel and widen the box measured below.
    canvas.fillRect(everything, white);
  });
  EXPECT_THAT(at(100, 700), Is(red));
  EXPECT_THAT(at(300, 700), Is(blue));
  EXPECT_THAT(at(100, 80), Is(blue));
  // Each edge is on the nearest pixel.
  const Rect clipped = extentOf(&Color::g);
  EXPECT_NEAR(clipped.left(), 600, 2);
  EXPECT_NEAR(clipped.bottom(), 800, 2);
  EXPECT_NEAR(clipped.size.x, 100, 2);
  EXPECT_NEAR(clipped.size.y, 60, 2);

  shoot([&](Canvas& canvas) { canvas.fillRect(everything, red); });
  EXPECT_THAT(at(10, 10), Is(red)) << "the clip outlived its frame";
}

TEST_P(GraphicsTest, WhiteOnWhiteShowsNoFringeAtAnyScale) {
  writePicture("disc.png", [](int x, int y) {
    return Vec2{x - 150.0, y - 150.0}.length() < 99 ? white : clear;
  });
  writePicture("empty.png", [](int, int) { return clear; });
  const auto disc = graphics_.loadPicture("disc.png");
  const auto empty = graphics_.loadPicture("empty.png");
  shoot([&](Canvas& canvas) {
    // The transparent pixels are black underneath, so scaling that mixed their colour into the
    // edges would darken the white. The sizes cover both shrinking and enlarging the 300-pixel
    // picture.
    canvas.fillRect(everything, white);
    canvas.drawTexture(*empty, box({}, designSize), white);
    for (const double size : {30, 90, 200, 700})
      canvas.drawTexture(*disc, box({31, 41}, {size, size}) * Transform::rotation(9), white);
  });
  int darkest = 255;
  // Looks at the frame alone, because the border beside it is dark by design.
  const Frame frame = gameFrame({shot_->w, shot_->h});
  for (int y = frame.y; y < frame.y + frame.height; ++y)
    for (int x = frame.x; x < frame.x + frame.width; ++x)
      darkest = std::min<int>(darkest, pixelOf(*shot_, x, y).g);
  EXPECT_GE(darkest, 245);
}

TEST_P(GraphicsTest, AFrameLooksTheSameWhateverWasShownBeforeIt) {
  writePicture("disc.png", [](int x, int y) {
    return Vec2{x - 150.0, y - 150.0}.length() < 149 ? (x < 150 ? green : white) : clear;
  });
  const auto disc = graphics_.loadPicture("disc.png");
  // Small things and large ones move, rest, swap, fade and go, each at its own time.
  const auto frameAt = [&](int time) {
    return [&, time](Canvas& canvas) {
      // Holds the time within a span, so a thing moves in that span and rests before and after:
      // the flag goes from 0 to 37 * 9 = 333 and stays there.
      const auto during = [&](int first, int last) { return std::clamp(time, first, last); };
      canvas.fillRect(everything, blue);
      const auto drawFlag = [&] {
        canvas.drawTexture(*flag_, box({37.0 * during(0, 9), 650}, {200, 200}), white);
      };
      // The flag lies over the disc until time 11 and beneath it from then on, so the order
      // changes while both pictures stay in place.
      if (time >= 11) drawFlag();
      const Transform turn = Transform::translation({384, 400 + 9.0 * during(3, 6)}) *
                             Transform::rotation(17 * during(3, 6));
      canvas.drawTexture(*disc, turn * box({-350, -350}, {700, 700}),
                         white.withAlpha(time == 13 ? 128 : 255));
      if (time < 11) drawFlag();
      canvas.setClip(Rect{{0, 0}, {20.0 * during(7, 12), 90}});
      if (time < 15) canvas.drawTexture(time < 14 ? *flag_ : *disc, box({}, {300, 200}), white);
      canvas.setClip(std::nullopt);
      if (time < 17) return;
      const std::array<Vec2, 3> corner{{{0, 0}, {900, 0}, {0, 900}}};
      canvas.drawMasked(corner, [&] { canvas.fillRect(everything, time < 18 ? red : green); });
    };
  };

  std::vector<Surface> inTurn;
  for (int time = 0; time < 20; ++time) {
    shoot(frameAt(time));
    inTurn.push_back(std::move(shot_));
  }
  for (int time = 0; time < 20; ++time) {
    // Each frame is drawn again on its own, straight after the textures are dropped, and compared
    // with the one from the run in turn. Anything left over from an earlier frame would show up as
    // a difference.
    graphics_.forgetTextures();
    shoot(frameAt(time));
    int differences = 0;
    for (int y = 0; y < shot_->h; ++y)
      for (int x = 0; x < shot_->w; ++x)
        differences += !testing::Value(pixelOf(*inTurn[time], x, y), Is(pixelOf(*shot_, x, y)));
    EXPECT_EQ(differences, 0) << "in frame " << time;
  }
}

TEST_P(GraphicsTest, PaintsEveryIslandOfInkAndAllThatShowsThroughAHole) {
  writePicture("specks.png", [](int x, int y) {
    // The first part marks a 30-pixel square in each corner. The second equals twice the larger
    // distance from the centre, so below 20 it is a square of 19 pixels around (150, 150).
    return (x % 270 < 30 && y % 270 < 30) || std::abs(x + y - 300) + std::abs(x - y) < 20 ? red
                                                                                          : clear;
  });
  writePicture("pierced.png", [](int x, int y) {
    return Vec2{x - 240.0, y - 240.0}.length() < 6 ? clear : green;
  });
  const auto specks = graphics_.loadPicture("specks.png");
  const auto pierced = graphics_.loadPicture("pierced.png");
  shoot([&](Canvas& canvas) {
    canvas.fillRect(everything, blue);
    canvas.drawTexture(*pierced, box({0, 0}, {750, 750}), white);
    canvas.drawTexture(*specks, box({0, 400}, {600, 600}), white);
  });
  for (const int x : {12, 48, 552, 588})
    for (const int y : {412, 442, 952, 988}) EXPECT_THAT(at(x, y), Is(red)) << x << ", " << y;
  EXPECT_THAT(at(300, 700), Is(red));
  EXPECT_THAT(at(200, 700), Is(green));
  // The hole is at pixel (240, 240) from the top left. At 2.5 units a pixel that is x = 600 and,
  // from the bottom, y = 60 * 2.5 = 150.
  EXPECT_THAT(at(600, 150), Is(blue));
}

/// An offscreen OpenGL surface keeps its first size, so only software can be resized here.
using ResizeTest = GraphicsTest;

TEST_P(ResizeTest, RegainsDetailOnceALargerWindowHasSettled) {
  writePicture("stripes.png", [](int x, int) { return x % 2 == 0 ? white : black; });
  const auto stripes = graphics_.loadPicture("stripes.png");
  const auto draw = [&](Canvas& canvas) {
    canvas.drawTexture(*stripes, box({0, 824}, {200, 200}), white);
  };
  const auto contrast = [&] {
    shoot(draw);
    // The frame is 1152 pixels wide in the window of 1536, so it starts at 192. The 200 units then
    // take 300 pixels, one for each stripe, and neighbours should be white and black.
    return std::abs(pixelOf(*shot_, 192 + 250, 9).g - pixelOf(*shot_, 192 + 251, 9).g);
  };
  shoot(draw);
  // Its frame has 1.5 pixels a design unit across, as many as the picture has.
  SDL_SetWindowSize(window_.get(), 1536, 1958);
  EXPECT_LT(contrast(), 100);
  // The first shot after the resize may still be blurred, so frames are drawn until the detail is
  // back, with a limit in case it never comes.
  for (int frame = 0; frame < 300 && contrast() < 250; ++frame) graphics_.drawFrame(draw);
  EXPECT_GE(contrast(), 250);
}

TEST_P(ResizeTest, KeepsTheGamesShapeInAnyWindowWithTheBorderBeside) {
  for (const auto& [width, height] : std::vector<std::pair<int, int>>{
           {600, 816}, {540, 918}, {432, 734}, {900, 900}, {1600, 900}, {500, 1200}}) {
    SCOPED_TRACE(testing::Message() << width << "x" << height);
    SDL_SetWindowSize(window_.get(), width, height);
    // Red for the design space, and green for what reaches far beyond it.
    shoot([&](Canvas& canvas) {
      canvas.fillRect({{-500, -500}, designSize + Vec2{1000, 1000}}, green);
      canvas.fillRect(everything, red);
      canvas.setClip(Rect{{-100, -100}, designSize + Vec2{200, 200}});
      canvas.drawTexture(*flag_, box({-300, -300}, {1400, 1400}), white);
    });
    const Frame frame = gameFrame({width, height});
    EXPECT_NEAR(frame.width * 17.0 / frame.height, 10, 0.02);
    // The frame touches the window's edges in at least one direction, so the border is never wider
    // than it has to be.
    EXPECT_TRUE(frame.width == width || frame.height == height);
    int wrong = 0;
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const Color seen = pixelOf(*shot_, x, y);
        if (frame.contains(x, y)) {
          // Red, green and blue each add up to 255 here, while a border pixel, with no channel
          // above 63, stays below 200.
          wrong += seen.r + seen.g + seen.b < 200;
        } else {
          // Dark warm brown: the planks, their seams and the game's shadow.
          wrong += !(seen.r < 0x40 && seen.r >= seen.g && seen.g >= seen.b && seen.r > seen.b);
        }
      }
    }
    EXPECT_EQ(wrong, 0);
  }
}

TEST_P(GraphicsTest, CentresCapitalsAndDigitsInTheMeasuredBox) {
  for (const char* font : {"spartan.TTF", "comfortaa.ttf", "sans.ttf"}) {
    SCOPED_TRACE(font);
    // Fill and rim have no channel in common, so each can be measured by itself in the same shot.
    const TextStyle style{font, 100, green, true, red};
    const Vec2 size = graphics_.measureText("HE108", style) * Vec2{1, 1.5};
    const auto text = graphics_.makeText("HE108", style);
    shoot([&](Canvas& canvas) {
      canvas.drawTexture(*text, box(windowCenter - size * 0.5, size), white);
    });
    const Rect fill = extentOf(&Color::g);
    const Rect rim = extentOf(&Color::r);
    EXPECT_NEAR(fill.center().y, windowCenter.y, 2.5);
    EXPECT_NEAR(fill.size.x, size.x - 10, 12);
    EXPECT_NEAR((rim.center() - fill.center()).length(), 0, 2.5);
    // At size 100 the rim adds about 10 units on either side of the fill.
    EXPECT_NEAR(rim.size.x - fill.size.x, 20, 4);
  }
}

TEST_P(GraphicsTest, KeepsTheBaselineUnderATallAccent) {
  const TextStyle style{"spartan.TTF", 100};
  const auto baselineOf = [&](const std::string& line) {
    const auto text = graphics_.makeText(line, style);
    const Transform placement = box({100, 100}, graphics_.measureText(line, style));
    shoot([&](Canvas& canvas) { canvas.drawTexture(*text, placement, white); });
    return extentOf(&Color::g).bottom();
  };
  // The accent may make the ink taller, but it must not push the letter down in its box.
  EXPECT_EQ(baselineOf("É"), baselineOf("E"));
}

TEST_P(GraphicsTest, SurvivesEmptyAndBrokenText) {
  const TextStyle style{"sans.ttf", 40};
  // 0xFF never occurs in UTF-8, 0x80 has no lead byte, and the last two bytes begin a character of
  // three. All are dropped, which leaves "az".
  EXPECT_EQ(graphics_.measureText("a\xFF\x80z\xE2\x82", style), graphics_.measureText("az", style));
  EXPECT_EQ(graphics_.measureText("", style).x, 0);
  for (const char* line : {"", " ", "\xF0"}) {
    const auto text = graphics_.makeText(line, style);
    shoot([&](Canvas& canvas) { canvas.drawTexture(*text, box({}, {90, 90}), white); });
    // Nothing was drawn, so the box is still inside out and its width is negative.
    EXPECT_LT(extentOf(&Color::g).size.x, 0);
  }
}

TEST_P(GraphicsTest, TellsWhichCharactersAFontCanDraw) {
  for (const char32_t letter : {U'a', U' ', U'\u00E9', U'\u0416', U'\u03A9'}) {
    EXPECT_TRUE(graphics_.hasGlyph("sans.ttf", letter)) << static_cast<int>(letter);
  }
  // Besides two scripts that the font lacks, these are a character beyond 16 bits, a surrogate,
  // which C++ does not allow in a character literal, and a control character.
  for (const char32_t letter : {U'\u4E2D', U'\u062C', U'\U0001F600', char32_t{0xD800}, U'\u0085'}) {
    EXPECT_FALSE(graphics_.hasGlyph("sans.ttf", letter)) << static_cast<int>(letter);
  }
  // Comfortaa has a capital sharp s, which Open Sans lacks.
  EXPECT_TRUE(graphics_.hasGlyph("comfortaa.ttf", U'\u1E9E'));
  EXPECT_FALSE(graphics_.hasGlyph("sans.ttf", U'\u1E9E'));
}

TEST_P(GraphicsTest, NamesTheFileThatIsMissingOrMalformed) {
  EXPECT_THAT([&] { graphics_.loadPicture("absent.png"); },
              ThrowsMessage<AssetError>(HasSubstr("absent.png")));
  for (const char* font : {"absent.ttf", "broken.ttf"}) {
    const TextStyle style{font, 20};
    EXPECT_THAT([&] { graphics_.measureText("a", style); },
                ThrowsMessage<AssetError>(HasSubstr(font)));
    EXPECT_THAT([&] { graphics_.hasGlyph(font, U'a'); },
                ThrowsMessage<AssetError>(HasSubstr(font)));
  }

  fs::copy(folder_ / "flag.png", folder_ / "cut.png");
  // 100 bytes keep the PNG signature and the header chunk, 33 bytes together, but cut the file
  // short. Loading therefore succeeds, and the error comes when the picture is first drawn.
  fs::resize_file(folder_ / "cut.png", 100);
  const auto cut = graphics_.loadPicture("cut.png");
  const auto draw = [&](Canvas& canvas) { canvas.drawTexture(*cut, box({}, {9, 9}), white); };
  EXPECT_THAT([&] { graphics_.drawFrame(draw); }, ThrowsMessage<AssetError>(HasSubstr("cut.png")));
  EXPECT_THROW(graphics_.savePng(folder_ / "absent/shot.png"), std::runtime_error);
}

INSTANTIATE_TEST_SUITE_P(Renderers, GraphicsTest, testing::Values("opengl", "software"),
                         [](const auto& renderer) { return renderer.param; });
// The alias gives these tests a suite name of their own, which is why they can have a separate
// list of renderers.
INSTANTIATE_TEST_SUITE_P(Renderers, ResizeTest, testing::Values("software"));

}  // namespace
}  // namespace platform
