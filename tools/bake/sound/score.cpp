/*
 * Reads a score's rows from top to bottom into the notes of each player. Chords and phrases gather
 * in a vocabulary, and a section is read against what is there at that moment, so players and
 * definitions must stand above the sections that use them. Each section is added at the present
 * end of the score.
 */
#include "bake/sound/score.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <fmt/core.h>

#include "bake/sound/staff.h"

namespace bake::sound {
namespace {

constexpr size_t midiChannels = 16;

// After the name come pairs of setting and value. A setting without a value fails in the row's own
// indexing, and one left out keeps its default.
Player parsePlayer(const Row& row) {
  Player player{.name = row[1]};
  for (size_t i = 2; i < row.words.size(); i += 2) {
    const std::string& key = row[i].text;
    const Word& value = row[i + 1];
    if (key == "bank")
      player.bank = static_cast<int>(value.number(0, 128));
    else if (key == "program")
      player.program = static_cast<int>(value.number(0, 127));
    else if (key == "volume")
      player.volume = static_cast<int>(value.number(0, 127));
    else if (key == "pan")
      player.pan = value.number(-1, 1);
    else if (key == "reverb")
      player.reverb = value.number(0, 1);
    else
      row[i].fail("is not a setting of a player");
  }
  return player;
}

std::vector<int> parseChord(const Row& row) {
  std::vector<int> keys{parseKey(row[2])};
  for (size_t i = 3; i < row.words.size(); ++i) keys.push_back(parseKey(row[i]));
  return keys;
}

// Keeps the words unread, so a wrong note in a phrase is reported when a section plays it. The
// caller has already asked for the name, so there are at least two words to skip.
std::vector<Word> parsePhrase(const Row& row, std::span<const Row> body) {
  std::vector<Word> words(row.words.begin() + 2, row.words.end());
  for (const Row& more : body) words.insert(words.end(), more.words.begin(), more.words.end());
  return words;
}

// The first row sets the length of the section, and the others must match it. Two rows may name
// the same player: both start together, as two voices. Players without a row stay silent for that
// time.
void addSection(Score& score, const Vocabulary& vocabulary, std::span<const Row> body) {
  double length = 0;
  for (const Row& row : body) {
    const auto player = std::ranges::find_if(
        score.players, [&](const Player& each) { return each.name.text == row[0].text; });
    if (player == score.players.end()) row[0].fail("is not a player");

    // A new staff for each row, so neither a dynamic nor a swell carries over from the section
    // before.
    Staff staff(vocabulary);
    staff.read(std::span(row.words).subspan(1));
    if (&row == &body.front()) length = staff.length();
    if (std::abs(staff.length() - length) > 1e-6)
      row[0].fail(fmt::format("plays {:g}/8 in a section of {:g}/8", staff.length(), length));
    for (Note note : staff.finish()) {
      // Staff times count from the start of the section. After two sections of 24 eighths, a note
      // at 3 moves to 51.
      note.start += score.length;
      player->notes.push_back(note);
    }
  }
  score.length += length;
}

}  // namespace

Score parseScore(const Notation& notation) {
  Score score;
  Vocabulary vocabulary;
  for (auto next = notation.rows.begin(); next != notation.rows.end();) {
    const Row& row = *next++;
    // Moves next past the indented rows below this one, so the loop does not read them again as
    // keywords.
    const auto takeBody = [&] {
      const auto first = next;
      next = std::find_if_not(first, notation.rows.end(), std::mem_fn(&Row::indented));
      return std::span(first, next);
    };
    const std::string& keyword = row[0].text;
    if (keyword == "tempo") {
      // The tempo counts beats of three eighths: at 120, an eighth lasts 60 / 360, or 1/6 s.
      score.secondsPerEighth = 60 / (3 * row[1].number(20, 400));
    } else if (keyword == "loop") {
      score.loopLoudness = row[1].number(-40, -6);
    } else if (keyword == "player") {
      if (score.players.size() == midiChannels) row[1].fail("is one player too many");
      score.players.push_back(parsePlayer(row));
    } else if (keyword == "chord") {
      vocabulary.chords[row[1].text] = parseChord(row);
    } else if (keyword == "phrase") {
      const std::string& name = row[1].text;
      vocabulary.phrases[name] = parsePhrase(row, takeBody());
    } else if (keyword == "section") {
      addSection(score, vocabulary, takeBody());
    } else {
      row[0].fail("is not tempo, loop, player, chord, phrase or section");
    }
  }
  return score;
}

}  // namespace bake::sound
