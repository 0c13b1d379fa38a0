/*
 * Writes small SVG drawings, recipes and a font list into a temporary folder, bakes them, and
 * checks the files, counts and errors that come out. The fixture passes the assets folder to three
 * planners, joins their jobs and gives them to one oven, whose outputs and stamps stay in place
 * for the whole test. A later bake in the same test therefore meets what earlier ones left behind,
 * which the tests about changes and failures rely on. Pictures are read back through libpng as
 * plain RGBA, so pixels can be compared directly.
 */
#include <array>
#include <cstdlib>

#include <gmock/gmock.h>
#include <png.h>

#include "bake/formula.h"
#include "bake/oven.h"
#include "bake/planners.h"
#include "bake/source.h"
#include "harness/temporary_folder.h"

namespace bake {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Colour = std::array<uint8_t, 4>;

constexpr Colour red{255, 0, 0, 255};
constexpr Colour blue{0, 0, 255, 255};

/// The body begins on line 2.
std::string svg(const std::string& body, const std::string& box = "0 0 20 20") {
  return "<svg xmlns='http://www.w3.org/2000/svg' viewBox='" + box + "'>\n" + body + "</svg>";
}

struct Png {
  explicit Png(const fs::path& file) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_file(&image, file.c_str()))
      throw std::runtime_error(file.string() + ": " + image.message);
    width = image.width;
    height = image.height;
    // Must be read before the next line asks for RGBA: until then format describes the file
    // itself, afterwards the alpha flag would be set for any picture.
    hasAlpha = image.format & PNG_FORMAT_FLAG_ALPHA;
    image.format = PNG_FORMAT_RGBA;
    pixels.resize(width * height);
    // A row stride of 0 means tightly packed rows, which fits a vector of four-byte colours.
    png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr);
  }

  unsigned width, height;
  bool hasAlpha;
  std::vector<Colour> pixels;
};

class Baker : public testing::Test {
protected:
  // An empty fonts.txt is there from the start, so a test that is not about fonts need not write
  // one.
  Baker() {
    oven_ = {root_ / "out", root_ / "stamps", "first"};
    write("fonts.txt", "");
  }

  void write(const std::string& name, const std::string& contents) {
    const auto file = root_ / "assets" / name;
    create_directories(file.parent_path());
    writeFile(file, contents);
  }

  // Plans afresh at each call, so edited assets are noticed, and returns the oven's count of jobs
  // done, which is 0 when nothing has changed.
  int bake() {
    std::vector<Job> jobs;
    for (const auto plan : {planPictures, planFonts, planData})
      std::ranges::move(plan(root_ / "assets"), std::back_inserter(jobs));
    return oven_.bake(jobs);
  }

  fs::path baked(const std::string& name) const { return oven_.outputs / name; }

  // Must stay above root_, which is initialised from it: members are built in the order of their
  // declaration.
  harness::TemporaryFolder folder_;
  fs::path root_ = folder_.path();
  Oven oven_;
};

TEST(Formula, Expands) {
  // Commas part the items of list and the blanks around them are dropped, so pick(2, list) gives
  // "b c", while the quoted ' x' keeps its blank. Angles are in degrees, and division runs from
  // left to right: 8/n/2 is 2, so 1 + 6 - 2 gives 5.
  const Variables variables{{"n", "2"}, {"list", "a, b c, d"}};
  const std::pair<const char*, const char*> cases[] = {
      {"x{60*(n-1)}y{n}", "x60y2"},    {"{1 + n*3 - 8/n/2}", "5"},
      {"{-n % 2} {7 % n}", "0 1"},     {"{10*sin(30)} {cos(90)}", "5 0"},
      {"{pick(n, list)}", "b c"},      {"{pick(n, 5, ' x', 7)}", " x"},
      {"{if(n >= 2, 'a', 'b')}", "a"}, {"{pad(n, 3)}", "002"},
      {"{ems('WW') > ems('II')}", "1"}};
  for (const auto& [text, expected] : cases) EXPECT_EQ(expand(text, variables), expected) << text;
  for (const char* bad : {"{m}", "{n", "{n +}", "{(n}", "{n n}", "{1/0}", "{pick(4, list)}"})
    EXPECT_THROW(expand(bad, variables), std::invalid_argument) << bad;
}

TEST_F(Baker, MakesAFamilyFromOnePictureOfASheet) {
  // The inner svg stands at x 50, outside the sheet's own 20 by 20 box, so it shows up only when
  // it is drawn by its own viewBox.
  write("a/sheet.svg",
        svg("<svg id='one' x='50' viewBox='0 0 4 2'>"
            "<rect id='base' width='4' height='2'/>"
            "<rect id='lid' width='4' height='2' fill='lime' display='none'/></svg>"));
  // Two values of n and two of state make four pictures. The blank after the bracket belongs to
  // the file name.
  write("a/a.recipe", R"([ tile {n}{state}.png]
                         for n = 1..2
                         for state = open, shut
                         draw = sheet.svg#one
                         base.fill = {pick(n, 'red', 'blue')}
                         show = {if(state == 'shut', 'lid', '')})");
  bake();
  // The 4 by 2 viewBox is drawn at 1.5 pixels to the unit, which gives 6 by 3 pixels.
  EXPECT_EQ(Png(baked(" tile 1open.png")).pixels, std::vector(6 * 3, red));
  EXPECT_EQ(Png(baked(" tile 2open.png")).pixels[0], blue);
  EXPECT_EQ(Png(baked(" tile 2shut.png")).pixels[0], (Colour{0, 255, 0, 255}));
}

TEST_F(Baker, FollowsTemplatesStylesAndReferencesAndKeepsIdsApart) {
  write("kit/paints.svg",
        svg("<linearGradient id='paint'><stop stop-color='red'/></linearGradient>"));
  // The address paints.svg counts from the folder of the style sheet. No element has the class
  // unused, so the missing gone.svg must not stop the bake.
  write("kit/kit.css", ".hot { fill: url(paints.svg#paint) } .unused { fill: url(gone.svg#x) }");
  write("kit/parts.svg", svg("<style>@import url(kit.css);</style>"
                             "<rect id='top' class='hot' width='20' height='10'/>"));
  // The id paint exists here and in paints.svg with different colours; if the two were mixed up,
  // the top and the bottom of the flag would match.
  write("a/a.svg", svg("<linearGradient id='paint'><stop id='stop'/></linearGradient>"
                       "<rect width='20' height='20' fill='url(#paint)'/>"
                       "<use href='../kit/parts.svg#top'/>"));
  write("kit/kit.recipe",
        "[template flag] colour=lime lower={colour}\ndraw = ../a/a.svg\nstop.stop-color = {lower}");
  // The argument replaces lime, and lower, whose default is {colour}, follows it, so the
  // gradient's stop turns blue.
  write("a/a.recipe", "[flag.png] flag colour=\"rgb(0, 0, 255)\"");
  bake();
  const Png flag(baked("flag.png"));
  EXPECT_EQ(flag.pixels.front(), red);
  EXPECT_EQ(flag.pixels.back(), blue);
}

TEST_F(Baker, CorrectsTheShapeAndStillFillsThePicture) {
  write("a/a.svg", svg("<rect width='768' height='1306'/>", "0 0 768 1306"));
  // The index keeps the size in units, while the file has 1.5 pixels to the unit times detail: 400
  // by 80 at 0.25 gives 150 by 30. The shape changes the height in both: 80 becomes 100 when tall.
  const std::tuple<const char*, const char*, unsigned, unsigned> cases[] = {
      {"", "768\t1306", 1152, 1959},
      {"shape = stretched", "768\t1024", 1152, 1536},
      {"size = 400 80\ndetail = 0.25", "400\t80", 150, 30},
      {"size = 100 80\nshape = tall", "100\t100", 150, 150}};
  for (const auto& [lines, size, width, height] : cases) {
    SCOPED_TRACE(lines);
    write("a/a.recipe", std::string("[a.png]\ndraw = a.svg\n") + lines);
    bake();
    const Png picture(baked("a.png"));
    EXPECT_EQ(readFile(baked("pictures.index")), size + std::string("\ta.png\nend\n"));
    EXPECT_EQ(picture.width, width);
    EXPECT_EQ(picture.height, height);
    // The rectangle fills the whole view box, so alpha in the file would mean that correcting the
    // shape had left a clear strip.
    EXPECT_FALSE(picture.hasAlpha);
  }
}

TEST_F(Baker, CentredLetteringStaysCentredInEveryShape) {
  write("a/a.svg", svg("<text x='200' y='70' font-family='League Spartan' font-size='60' "
                       "text-anchor='middle'>HOHOH</text>",
                       "0 0 400 100"));
  for (const std::string shape : {"", "shape = stretched", "shape = tall"}) {
    write("a/a.recipe", "[a.png]\ndraw = a.svg\n" + shape);
    bake();
    const Png picture(baked("a.png"));
    double ink = 0;
    double moment = 0;
    // Averages the columns, weighted by alpha. HOHOH reads the same both ways, so its centre of
    // ink lies in the middle of the picture if the lettering is centred.
    for (size_t i = 0; i < picture.pixels.size(); ++i) {
      ink += picture.pixels[i][3];
      moment += picture.pixels[i][3] * static_cast<double>(i % picture.width);
    }
    EXPECT_NEAR(moment / ink, picture.width / 2.0, 3) << shape;
  }
}

TEST_F(Baker, KeepsTheColourOfFaintAndClearPixels) {
  write("a/a.svg", svg("<rect width='8' height='8' fill='red' opacity='.2'/>"));
  write("a/a.recipe", "[a.png]\ndraw = a.svg");
  bake();
  const Png picture(baked("a.png"));
  // An opacity of .2 gives an alpha of 51, and red stays at 255 instead of being multiplied by it.
  // Even the clear pixel outside the rectangle keeps the red.
  EXPECT_EQ(picture.pixels.front(), (Colour{255, 0, 0, 51}));
  EXPECT_EQ(picture.pixels.back(), (Colour{255, 0, 0, 0}));
}

TEST_F(Baker, RedoesOnlyWhatChanged) {
  const auto writeKit = [&](const std::string& radius) {
    write("kit/kit.svg", svg("<circle id='a' r='9'/><circle id='b' r='" + radius + "'/>"));
  };
  writeKit("5");
  write("a/a.svg", svg("<use id='part'/>"));
  write("a/a.recipe", "[{n}.png]\nfor n = a, b\ndraw = a.svg\npart.href = ../kit/kit.svg#{n}");
  write("a/level.plist", "data");
  // Two pictures, their index and the copied plist.
  EXPECT_EQ(bake(), 4);
  EXPECT_EQ(readFile(baked("level.plist")), "data");
  EXPECT_EQ(bake(), 0);
  writeKit("6");
  // Both pictures refer to the same file, but only circle b has a new radius, so a.png is left
  // alone.
  EXPECT_EQ(bake(), 1);
  remove(baked("a.png"));
  EXPECT_EQ(bake(), 1);
  oven_.edition = "second";
  EXPECT_EQ(bake(), 4);

  // The oven clears away its own output once the source is gone, but must leave a file that it did
  // not make.
  writeFile(baked("someone else's"), "");
  remove(root_ / "assets/a/level.plist");
  bake();
  EXPECT_FALSE(exists(baked("level.plist")));
  EXPECT_TRUE(exists(baked("someone else's")));
}

TEST_F(Baker, AFailedJobLeavesTheOldFileAndIsTriedAgain) {
  const Job good{"x", "1", [](const fs::path& file) { writeFile(file, "whole"); }};
  const Job bad{"x", "2", [](const fs::path& file) {
                  writeFile(file, "half");
                  throw std::runtime_error("burnt");
                }};
  oven_.bake({good});
  // The second attempt has to throw as well: had the failure been recorded as done, the job would
  // be skipped.
  for (int attempt = 0; attempt < 2; ++attempt) EXPECT_THROW(oven_.bake({bad}), std::runtime_error);
  EXPECT_EQ(readFile(baked("x")), "whole");
  // Just x itself, so the half-written file was not left beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(oven_.outputs), {}), 1);
  // Two jobs for one output are refused, even when they are identical.
  EXPECT_THROW(oven_.bake({good, good}), std::runtime_error);
}

TEST_F(Baker, NamesTheLineOfEachMistake) {
  const std::string dot = "<circle r='5'/>";
  const std::array<std::string, 3> cases[] = {
      {"", "", "a.recipe:1: the picture comes out empty"},
      {"<text font-family='Nonesuch'>a</text>", "", "a.svg:2: the font \"Nonesuch\""},
      {"<style>\ntext { font-family: 'Nonesuch' }</style>", "", "a.svg:3: the font \"Nonesuch\""},
      {"<filter>\n<feDropShadow/></filter>", "", "a.svg:3: feDropShadow"},
      {"<rect fill='url(#gone)'/>", "", "a.svg:2: a.svg has no id \"gone\""},
      {"<use href='gone.svg#x'/>", "", "a.svg:2: there is no file"},
      {"<g id='x'/>\n<g id='x'/>", "", "a.svg:3: the id \"x\" is used twice"},
      {"<g>", "", "a.svg:2: Start-end tags mismatch"},
      {dot, "gone.fill = red", "a.recipe:3: a.svg has no id \"gone\""},
      {dot, "shaep = tall", "a.recipe:3: unknown key shaep"},
      {dot, "size = {n} 1", "a.recipe:3: no variable is called n"},
      {dot, "[b.png] gone", "a.recipe:3: no template is called gone"},
      {dot, "[template t]\n[b.png] t x=1", "a.recipe:4: t has no parameter x"},
      {dot, "[a.png]\ndraw = a.svg", "a.recipe:3: a.png is also made at"}};
  const auto expectFailure = [&](const std::string& message) {
    // The type matters too: expand throws invalid_argument, which is not a runtime_error, so a
    // mistake in a formula must reach the caller as a runtime_error that names its place.
    EXPECT_THAT([&] { bake(); }, ThrowsMessage<std::runtime_error>(HasSubstr(message)));
  };
  for (const auto& [body, lines, message] : cases) {
    write("a/a.svg", svg(body));
    write("a/a.recipe", "[a.png]\ndraw = a.svg\n" + lines);
    expectFailure(message);
  }

  write("a/a.svg", svg(""));
  // The same empty drawing failed in the first case above; this key allows it.
  write("a/a.recipe", "[a.png]\ndraw = a.svg\ninvisible = yes");
  EXPECT_NO_THROW(bake());
  write("fonts.txt", "a.ttf = /gone.ttf");
  expectFailure("fonts.txt:1: the font /gone.ttf is not installed");
}

}  // namespace
}  // namespace bake
