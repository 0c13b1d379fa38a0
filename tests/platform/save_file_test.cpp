/*
 * Drives SaveFile as the game does, with writes, flush() and syncToDisk(), then examines the
 * result through another SaveFile, a raw Database or the bytes on disk. The cases cover damaged
 * files, missing permissions, a rival's lock, a full disk and a writer killed at work.
 * SaveFileTest supplies the folder and gathers the warnings of the saves it opens in one list, so
 * a case clears the list where it wants to count anew. FullDiskTest adds a SmallDisk and a simple
 * game loop.
 */
#include "platform/save_file.h"

#include <climits>
#include <csignal>
#include <fstream>
#include <optional>
#include <random>
#include <sstream>
#include <thread>

#include <gmock/gmock.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include "harness/temporary_folder.h"
#include "platform/database.h"
#include "platform/small_disk.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using namespace std::chrono_literals;

// Gives the raw bytes. A file that cannot be opened comes back as an empty string, not as an
// error.
std::string contents(const fs::path& file) {
  std::ostringstream bytes;
  bytes << std::ifstream(file, std::ios::binary).rdbuf();
  return bytes.str();
}

/// Each row's type and value, read as another program would, while the game may still be playing.
std::map<std::string, std::string> rowsOf(const fs::path& file) {
  Database copy(file, Database::Access::readOnly);
  std::map<std::string, std::string> rows;
  // quote() writes text in single quotes and numbers bare, so a number stored as text shows: int 5
  // is not int '5'.
  for (Statement row = copy.prepare("SELECT key, type || ' ' || quote(value) FROM progress");
       row.step();)
    rows.emplace(row.text(0).value(), row.text(1).value());
  return rows;
}

class SaveFileTest : public testing::Test {
protected:
  // The callback holds a pointer to this fixture, so a save must not outlive it.
  SaveFile open() {
    return {folder, [this](const SaveFile::Warning& warning) { warnings.push_back(warning.line); }};
  }
  // Goes past SaveFile, to plant rows that it would not write itself or to hold a lock against it.
  Database openRaw() const { return {file, Database::Access::readWrite}; }

  harness::TemporaryFolder root;
  // Neither level exists yet, so SaveFile has to make both. The odd characters matter in a URI,
  // where %41 means A and ? and # end the path; unescaped, such a name would lead to another file.
  fs::path folder = root.path() / "not yet" / "100%41 odd?#";
  fs::path file = folder / SaveFile::fileName;
  std::vector<std::string> warnings;
};

TEST_F(SaveFileTest, KeepsEveryKindOfValueForTheNextLaunch) {
  // The quote would end an SQL string literal and let the rest run as a statement. It serves as
  // key and as value, so both must reach the database as data.
  const std::string hostile = "Ж'); DROP TABLE progress; --";
  {
    SaveFile save = open();
    save.writeBool("sound", true);
    save.writeInt("coins", INT_MIN);
    // Were it turned into a number on the way, the two zeros would be lost.
    save.writeText("digits", "007");
    save.flush();
    save.writeText(hostile, hostile);  // Left for the destructor.
  }
  const std::map<std::string, SaveFile::Value> expected{
      {"sound", true}, {"coins", INT_MIN}, {"digits", "007"}, {hostile, hostile}};
  EXPECT_EQ(open().values(), expected);
  EXPECT_TRUE(fs::exists(file));
  EXPECT_THAT(warnings, IsEmpty());
}

TEST_F(SaveFileTest, AValueOfTheWrongTypeOrRangeReadsAsAbsent) {
  // The temporary is closed at the end of this statement, leaving a file with its table ready for
  // the raw rows.
  open();
  // Only the last two rows are good. 2147483648 is one more than INT_MAX, 2 is no bool, and 'list'
  // is a type that SaveFile does not read.
  openRaw().execute(
      "INSERT INTO progress VALUES ('huge', 'int', 2147483648), ('word', 'int', '12'),"
      "('real', 'int', 1.5), ('null', 'text', NULL), ('two', 'bool', 2), ('odd', 'list', 1),"
      "('flag', 'bool', 1), ('number', 'int', 1)");
  const SaveFile save = open();
  EXPECT_EQ(save.values().size(), 2U);
  EXPECT_TRUE(save.readBool("flag"));
  // A value is not converted between types: asked for as another type, it gives that type's
  // default, here 0 although the flag is true.
  EXPECT_EQ(save.readInt("flag"), 0);
  EXPECT_EQ(save.readInt("number"), 1);
  EXPECT_FALSE(save.readBool("number"));
  EXPECT_EQ(save.readText("number"), "");
}

TEST_F(SaveFileTest, EachDamagedFileIsKeptAsideAndTheGameStartsAfresh) {
  // The temporary save is destroyed within this line, so its value is in the file before the bytes
  // are read below.
  open().writeInt("coins", 5);
  const std::string sound = contents(file);
  constexpr std::size_t page = 512;
  // The first page, with the database header, stays intact, so the damage is found only by looking
  // beyond it.
  const std::string scribbled = sound.substr(0, page) + std::string(sound.size() - page, 'x');
  int n = 0;
  // In turn: no database at all, a file cut four bytes into its second page, and a good header
  // followed by scribble.
  for (const std::string& damaged : {std::string(300, '!'), sound.substr(0, page + 4), scribbled}) {
    std::ofstream(file, std::ios::binary) << damaged;
    warnings.clear();
    EXPECT_THAT(open().values(), IsEmpty());
    // The first opening has already moved the damaged file away, so these later ones must start
    // from a working file and add no warning.
    open().writeInt("coins", 7);
    EXPECT_EQ(open().readInt("coins"), 7);

    // The number goes up through the loop, so a file kept earlier must not be replaced by the next
    // one.
    const fs::path kept = folder / ("damaged-" + std::to_string(++n) + ".sqlite");
    EXPECT_EQ(contents(kept), damaged);
    EXPECT_THAT(warnings, ElementsAre(HasSubstr(kept)));
  }
}

TEST_F(SaveFileTest, AFolderThatCannotBeMadeIsReportedOnceAndPlayGoesOn) {
  // The parent folder's name is taken by a plain file, so no folder can be made below it.
  std::ofstream(folder.parent_path()) << "a file is in the way";
  SaveFile save = open();
  for (int coins : {1, 2}) {
    save.writeInt("coins", coins);
    save.flush();
    // With nowhere to write, the values still live in memory for the rest of the run.
    EXPECT_EQ(save.readInt("coins"), coins);
  }
  EXPECT_THAT(warnings, ElementsAre(HasSubstr("cannot be saved")));
}

TEST_F(SaveFileTest, AReadOnlySaveStillGivesItsProgressAndIsLeftAsItWas) {
  // Runs in a child process. With `killed`, _exit() skips the destructor and the log stays beside
  // the file, as after a kill; otherwise the save is closed properly first.
  const auto saveAndLeave = [&](bool killed) {
    {
      SaveFile save = open();
      save.writeInt("coins", 5);
      save.flush();
      if (killed) _exit(0);
    }
    _exit(0);
  };
  const auto play = [&] {
    const uid_t nobody = 65534;
    if (getuid() == 0 && setuid(nobody) != 0) _exit(1);  // Root may write anywhere.
    SaveFile save = open();
    save.writeInt("level", 2);
    save.flush();
    // The exit code carries the result out of the child: 5, the coins saved earlier, only if there
    // was exactly one warning as well; 2 for another number of warnings, and 1 if the user could
    // not be changed.
    _exit(warnings.size() == 1 ? save.readInt("coins") : 2);
  };
  const auto listing = [&] { return std::set<fs::path>(fs::directory_iterator(folder), {}); };

  // The child may run as another user, who has to pass through this folder to reach the save.
  fs::permissions(root.path(), fs::perms(0755));
  for (const bool killed : {false, true}) {
    // With 0555 no file can be made beside the save; with 0777 new files can be made though the
    // save itself cannot be written.
    for (const auto folderPermissions : {fs::perms(0555), fs::perms(0777)}) {
      fs::remove_all(folder);
      EXPECT_EXIT(saveAndLeave(killed), testing::ExitedWithCode(0), "");
      fs::remove(file.string() + "-shm");  // A backup may well leave it out.
      const auto before = listing();
      for (const fs::path& part : before) fs::permissions(part, fs::perms(0444));
      fs::permissions(folder, folderPermissions);

      EXPECT_EXIT(play(), testing::ExitedWithCode(5), "") << "killed: " << killed;
      // Nothing may be left behind or taken away, even where the folder would allow it.
      EXPECT_EQ(listing(), before);
      // Write permission has to come back before the folder can be emptied for the next round.
      fs::permissions(folder, fs::perms(0755));
    }
  }
}

TEST_F(SaveFileTest, FailedWritesAreToldOnceAndMadeUpOnceTheSaveHolds) {
  SaveFile save = open();
  Database rival = openRaw();
  // This takes SQLite's write lock, so the flushes below fail until the rollback.
  rival.execute("BEGIN IMMEDIATE");
  for (const char* key : {"first", "second"}) {
    save.writeInt(key, 1);
    save.flush();
  }
  rival.rollBack();
  // This flush must carry the two values that failed earlier along with its own, hence three rows
  // below.
  save.writeInt("third", 1);
  save.flush();
  EXPECT_EQ(open().values().size(), 3U);
  // Saving works again, but noticePause has not yet gone by, so the good news has to wait.
  save.syncToDisk();
  EXPECT_THAT(warnings, ElementsAre(HasSubstr("cannot be saved"))) << "told before it held";
  std::this_thread::sleep_for(SaveFile::noticePause);
  save.syncToDisk();
  EXPECT_THAT(warnings, ElementsAre(HasSubstr("cannot be saved"), HasSubstr("saved again")));
}

TEST_F(SaveFileTest, WritesThatFailInTurnAreToldOnceAndThenOnceTheyHold) {
  SaveFile save = open();
  Database rival = openRaw();
  int coins = 0;
  const auto frame = [&] {
    save.writeInt("coins", ++coins);
    save.flush();
    save.syncToDisk();
    std::this_thread::sleep_for(16ms);
  };
  // With `failingInTurn` every other frame meets the rival's lock, so failure and success
  // alternate for the whole time.
  const auto play = [&](std::chrono::duration<double> seconds, bool failingInTurn) {
    for (const auto start = std::chrono::steady_clock::now();
         std::chrono::steady_clock::now() - start < seconds;) {
      if (failingInTurn) rival.execute("BEGIN IMMEDIATE");
      frame();
      if (failingInTurn) rival.rollBack();
      frame();
    }
  };
  play(4s, true);
  // A write that succeeds between two failures must not count as recovery, or the player would get
  // a stream of contradicting notices.
  EXPECT_THAT(warnings, ElementsAre(HasSubstr("cannot be saved")));
  play(3s, false);
  EXPECT_EQ(open().readInt("coins"), coins);
  EXPECT_THAT(warnings, ElementsAre(HasSubstr("cannot be saved"), HasSubstr("saved again")));
}

TEST_F(SaveFileTest, ValuesThatDidNotReadAreKeptAsideOnceBeforeTheyAreWrittenOver) {
  open().writeInt("coins", 4321);
  // 'yes' is not a readable bool. The level reads well as an int, but it is about to be replaced
  // by a bool, which would lose it just the same.
  openRaw().execute("INSERT INTO progress VALUES ('flag', 'bool', 'yes'), ('level', 'int', 17)");
  {
    SaveFile save = open();
    save.writeInt("coins", 4322);  // Reads, so it is not a reset.
    save.flush();
    EXPECT_THAT(warnings, IsEmpty());
    save.writeBool("flag", true);
    save.writeBool("level", true);  // Another type.
    save.flush();
  }
  const fs::path kept = folder / "damaged-1.sqlite";
  EXPECT_THAT(warnings, ElementsAre(HasSubstr(kept)));
  // Two values are replaced in one flush, and a single copy covers both.
  EXPECT_FALSE(fs::exists(folder / "damaged-2.sqlite"));
  // The coins are already 4322 here: the copy is made just before the flush that overwrites the
  // odd values, not when the file is opened.
  const std::map<std::string, std::string> old{
      {"coins", "int 4322"}, {"flag", "bool 'yes'"}, {"level", "int 17"}};
  EXPECT_EQ(rowsOf(kept), old);
  EXPECT_TRUE(open().readBool("flag"));

  warnings.clear();
  SaveFile again = open();
  // The level is a bool by now, so writing over it loses nothing and calls for no further copy.
  again.writeBool("level", false);
  again.flush();
  EXPECT_THAT(warnings, IsEmpty());
}

TEST_F(SaveFileTest, ADiskWithRoomForTheSaveKeepsEveryWrite) {
  const std::string receipt(200, '.');
  constexpr std::uintmax_t room = 64 * 1024;
  // The game's pace, with a frame after each write; and writes so fast that the log fills the disk
  // before it is folded, which it then must be at once.
  for (const bool paced : {true, false}) {
    fs::remove_all(folder);
    {
      // The file is made before the quota applies, so the loop below tests later writes and not
      // the first creation.
      SaveFile save = open();
      save.writeInt("coins", 0);
      save.writeText("receipt", receipt);
    }
    // Declared outside the save's block so that it outlives the save: the open files keep a
    // pointer to the disk.
    const SmallDisk disk(folder, room);
    {
      SaveFile save = open();
      for (int coins = 1; coins <= 1000; ++coins) {
        save.writeInt("coins", coins);
        // The length switches between 200 and 199, so the text differs from the one before at each
        // write.
        save.writeText("receipt", receipt.substr(coins % 2));
        save.flush();
        if (!paced) continue;
        save.syncToDisk();
        std::this_thread::sleep_for(1ms);
      }
    }
    if (!paced) {
      // Without a refusal the fast round would prove nothing about a log that has filled the disk.
      EXPECT_GT(disk.refusals(), 0) << "the disk never filled up";
    }
    EXPECT_LE(disk.used(), room);
    EXPECT_EQ(open().readInt("coins"), 1000) << "paced: " << paced;
    EXPECT_THAT(warnings, IsEmpty()) << "paced: " << paced;
  }
}

/// The game's start on a folder whose disk is full to the last byte: the first-launch defaults fill
/// in what the save does not hold, then a coin is earned at each frame for `seconds`, and room
/// comes back after `fullSeconds`.
class FullDiskTest : public SaveFileTest {
protected:
  static constexpr std::uintmax_t room = 1024 * 1024;

  // From here on, a file can grow only by as much as another shrinks.
  void fillDisk() { disk.setRoom(disk.used()); }

  void startGame() {
    save.emplace(folder, [this](const SaveFile::Warning& warning) {
      warnings.push_back(warning.line);
      if (warning.aboutSaving) toldAboutSaving.push_back(std::chrono::steady_clock::now());
    });
    // A default goes in only where the save holds no value of that type. A save that could not be
    // opened looks just as empty, which is how defaults could come to replace real progress.
    if (!save->holds("coins", engine::ValueKind::integer)) save->writeInt("coins", 150);
    if (!save->holds("name", engine::ValueKind::text)) save->writeText("name", "ABC");
    save->flush();
    // Counting goes on from what the save gives, so a loaded 4321 leads to 4322 and not to 151.
    coins = save->readInt("coins");
  }

  void play(std::chrono::duration<double> seconds) {
    for (const auto start = std::chrono::steady_clock::now();
         std::chrono::steady_clock::now() - start < seconds;) {
      playFrame();
    }
  }

  void playFrame() {
    save->writeInt("coins", ++coins);
    if (receiptGrowth > 0) save->writeText("receipt", receipt());
    save->flush();
    save->syncToDisk();
    std::this_thread::sleep_for(16ms);
  }

  // What the file should hold, in the form that rowsOf() gives.
  std::map<std::string, std::string> shown() const {
    std::map<std::string, std::string> rows{{"coins", "int " + std::to_string(coins)},
                                            {"name", "text 'ABC'"}};
    if (receiptGrowth > 0) rows.emplace("receipt", "text '" + receipt() + "'");
    return rows;
  }

  /// Grows at each frame while it is kept, so that the file must grow too: a full disk refuses
  /// only growth, and the log reuses the room that it already holds.
  std::string receipt() const { return std::string(receiptGrowth * coins, '.'); }

  // Kept only for its effect: the folder exists before a game starts, whichever way the case
  // begins.
  bool madeFolder = fs::create_directories(folder);
  // Declared before the save, so destruction in reverse order closes the save while the disk still
  // exists.
  SmallDisk disk{folder, room};
  std::optional<SaveFile> save;
  int coins = 0;
  std::size_t receiptGrowth = 0;
  std::vector<std::chrono::steady_clock::time_point> toldAboutSaving;
};

TEST_F(FullDiskTest, ASaveThatCannotOpenForWantOfRoomIsTriedAgainAndThenKeepsWhatIsShown) {
  const std::string garbage(300, '!');
  const std::vector<std::pair<std::string, std::function<void()>>> starts{
      {"no save yet", [] {}},
      // A save closed cleanly leaves no index of its log, and the index has no room to be made.
      {"a save of 4321 coins", [&] { SaveFile(folder, {}).writeInt("coins", 4321); }},
      {"a damaged save", [&] { std::ofstream(file, std::ios::binary) << garbage; }},
  };
  for (const auto& [start, make] : starts) {
    SCOPED_TRACE(start);
    // The old save must be closed before its files are removed, or closing it could write into the
    // new round.
    save.reset();
    for (const auto& entry : fs::directory_iterator(folder)) fs::remove(entry);
    // make() needs room for its own files; the disk is filled only afterwards.
    disk.setRoom(room);
    make();
    fillDisk();
    warnings.clear();
    startGame();
    play(1.5s);
    // While nothing can be saved, the game must still see its own latest value.
    ASSERT_EQ(save->readInt("coins"), coins);
    disk.setRoom(room);
    play(1.5s);

    EXPECT_EQ(rowsOf(file), shown());
    // Three seconds at 16 ms are fewer than 190 frames, so a start from the default 150 stays far
    // below 4321. Only a game that took the old coins into account ends above it.
    EXPECT_EQ(coins > 4321, start == "a save of 4321 coins") << "the defaults replaced progress";
    const bool damaged = start == "a damaged save";
    EXPECT_EQ(fs::exists(folder / "damaged-1.sqlite"), damaged);
    if (damaged) {
      EXPECT_EQ(contents(folder / "damaged-1.sqlite"), garbage);
      ASSERT_EQ(warnings.size(), 3U);
      // Setting the file aside is told first; with that taken out, the three starts expect the
      // same two warnings.
      EXPECT_THAT(warnings[0], HasSubstr("set aside"));
      warnings.erase(warnings.begin());
    }
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("cannot be saved"), HasSubstr("saved again")));
  }
}

TEST_F(FullDiskTest, AGameThatEndsBeforeTheNextTryKeepsWhatIsShown) {
  fillDisk();
  startGame();
  play(0.1s);
  disk.setRoom(room);
  play(0.1s);
  // Room is back, but the game ends too soon for another try, so closing the save has to write
  // what is missing.
  save.reset();
  EXPECT_EQ(rowsOf(file), shown());
}

TEST_F(FullDiskTest, AFileThatChangedWhileItCouldNotOpenIsLeftAsItIs) {
  const fs::path backup = root.path() / "backup" / SaveFile::fileName;
  SaveFile(backup.parent_path(), {}).writeInt("coins", 4321);
  const std::vector<std::pair<std::string, std::function<void()>>> changes{
      {"a backup put back",
       [&] { fs::copy_file(backup, file, fs::copy_options::overwrite_existing); }},
      {"a damaged file", [&] { std::ofstream(file, std::ios::binary) << std::string(300, '!'); }},
  };
  for (const auto& [change, make] : changes) {
    SCOPED_TRACE(change);
    save.reset();
    for (const auto& entry : fs::directory_iterator(folder)) fs::remove(entry);
    // No room at all, so not even an empty database can be made and the game runs from memory.
    disk.setRoom(0);
    warnings.clear();
    startGame();
    play(0.2s);
    // The file changes behind the game's back, after its failed opening and before the next try.
    make();
    const std::string left = contents(file);
    disk.setRoom(room);
    play(1.2s);
    // By now a try has met the changed file. The count must stand still from here on, because the
    // save gives up on a file that is not the one it knew.
    const int tries = disk.databaseOpens();
    play(1.2s);
    // Closing must not write over the file either, so the checks come after it.
    save.reset();

    EXPECT_EQ(disk.databaseOpens(), tries) << "tried again after finding it";
    EXPECT_TRUE(contents(file) == left) << "written over";
    EXPECT_FALSE(fs::exists(folder / "damaged-1.sqlite"));
    EXPECT_THAT(warnings, ElementsAre(HasSubstr("cannot be saved")));
  }
}

TEST_F(FullDiskTest, EachChangeOfWhetherProgressIsSavedIsToldAndEveryValueIsKept) {
  // A receipt longer by 64 characters a frame makes the save outgrow the room it has: three
  // seconds add up to about 12,000.
  receiptGrowth = 64;
  startGame();
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE(round);
    fillDisk();
    play(3s);
    // Shows that writes really were refused in this round, without which the warnings would mean
    // little.
    EXPECT_NE(rowsOf(file), shown()) << "the disk never filled up";
    disk.setRoom(room);
    play(3s);
    EXPECT_EQ(rowsOf(file), shown());
  }
  EXPECT_THAT(warnings, ElementsAre(HasSubstr("cannot be saved"), HasSubstr("saved again"),
                                    HasSubstr("cannot be saved"), HasSubstr("saved again")));
  for (std::size_t n = 1; n < toldAboutSaving.size(); ++n)
    EXPECT_GE(toldAboutSaving[n] - toldAboutSaving[n - 1], SaveFile::noticePause);
}

TEST_F(FullDiskTest, ATryAtTheFileComesAtMostOnceASecondAndNeverHoldsUpAFrame) {
  fillDisk();
  startGame();
  constexpr auto openingTakes = 500ms;
  // Set after the start, so only the later tries are slow and not the game's first opening.
  disk.slowDatabaseOpens(openingTakes);
  std::vector<std::chrono::steady_clock::time_point> tries;
  std::chrono::steady_clock::duration longestFrame{};
  for (const auto start = std::chrono::steady_clock::now();
       std::chrono::steady_clock::now() - start < 3.5s;) {
    const int opens = disk.databaseOpens();
    const auto frame = std::chrono::steady_clock::now();
    save->writeInt("coins", ++coins);
    save->flush();
    save->syncToDisk();
    longestFrame = std::max(longestFrame, std::chrono::steady_clock::now() - frame);
    std::this_thread::sleep_for(16ms);
    // A try is noticed at the end of a frame, a little late, which is why the gaps are held to 950
    // ms and not to a full second.
    if (disk.databaseOpens() != opens) tries.push_back(std::chrono::steady_clock::now());
  }
  EXPECT_GE(tries.size(), 2U);
  for (std::size_t n = 1; n < tries.size(); ++n) EXPECT_GE(tries[n] - tries[n - 1], 950ms);
  // A frame that waited for an opening would take at least 500 ms, twice what is allowed here.
  EXPECT_LT(longestFrame, openingTakes / 2);
}

TEST_F(SaveFileTest, TheLogIsFoldedBackWhilePlayGoesOn) {
  const fs::path log = file.string() + "-wal";
  SaveFile save = open();
  std::uintmax_t longest = 0;
  constexpr int writes = 150;
  for (int coins = 1; coins <= writes; ++coins) {
    save.writeInt("coins", coins);
    save.flush();
    save.syncToDisk();
    std::error_code none;
    // The log has to exist at each look: for a missing file this call gives the largest possible
    // number, which would break the limit below.
    longest = std::max(longest, fs::file_size(log, none));
    std::this_thread::sleep_for(16ms);  // The game writes at most once a frame.
  }
  // Unfolded, each write would add a page of 512 bytes and its header to the log: 80 kB.
  EXPECT_LT(longest, 40U * 1024) << "of " << writes << " writes";
  EXPECT_EQ(open().readInt("coins"), writes);
}

TEST_F(SaveFileTest, AKillAtAnyMomentLosesNoFlushedValueAndTearsNoFlush) {
  // Shared between parent and child, so the count that the child writes is still there for the
  // parent after the kill.
  void* page =
      mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  volatile int& flushed = *static_cast<int*>(page);
  // A fixed seed gives the same sequence of delays in each run, though where a kill lands still
  // depends on timing.
  std::mt19937 random(1);
  int roundsThatSaved = 0;
  // At least 60 rounds, and up to 600 on a slow machine until ten of them have finished a flush.
  for (int round = 0; round < 60 || (roundsThatSaved < 10 && round < 600); ++round) {
    if (round % 3 == 0) {  // So that some kills land in the making of the file.
      fs::remove_all(folder);
      flushed = 0;
    }
    const int before = flushed;
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      SaveFile save = open();
      // The child never leaves this loop; only the kill ends it.
      for (int n = save.readInt("coins") + 1;; ++n) {
        save.writeInt("coins", n);
        // The length follows from the coins, so 57 coins go with 700 characters. A pair that does
        // not match would show a flush that was only half kept.
        save.writeText("receipt", std::string(n % 50 * 100, '.'));
        save.flush();
        // Noted only after flush() returns. A kill in between leaves the file one ahead of the
        // count, so the parent asks for at least this many coins, not for equality.
        flushed = n;
      }
    }
    usleep(random() % 30000);
    kill(writer, SIGKILL);
    // The writer must be gone, and its locks with it, before the parent opens the file.
    waitpid(writer, nullptr, 0);

    const SaveFile save = open();
    const int coins = save.readInt("coins");
    ASSERT_GE(coins, int{flushed});
    ASSERT_EQ(std::ssize(save.readText("receipt")), coins % 50 * 100);
    ASSERT_THAT(warnings, IsEmpty());
    // Counts the rounds in which a flush completed; a kill that came before any flush proves
    // little.
    roundsThatSaved += flushed > before;
  }
  EXPECT_GE(roundsThatSaved, 10);
  munmap(page, sizeof(int));
}

}  // namespace
}  // namespace platform
