#include "bake/sound/score.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <fmt/core.h>

#include "bake/sound/staff.h"

namespace bake::sound {
namespace {

constexpr size_t midiChannels = 16;

Player parsePlayer(const Line& line) {
  Player player{.name = line[1]};
  for (size_t i = 2; i < line.words.size(); i += 2) {
    const std::string& key = line[i].text;
    const Word& value = line[i + 1];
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
      line[i].fail("is not a setting of a player");
  }
  return player;
}

std::vector<int> parseChord(const Line& line) {
  std::vector<int> keys{parseKey(line[2])};
  for (size_t i = 3; i < line.words.size(); ++i) keys.push_back(parseKey(line[i]));
  return keys;
}

std::vector<Word> parsePhrase(const Line& line, std::span<const Line> body) {
  std::vector<Word> words(line.words.begin() + 2, line.words.end());
  for (const Line& more : body) words.insert(words.end(), more.words.begin(), more.words.end());
  return words;
}

void addSection(Score& score, const Vocabulary& vocabulary, std::span<const Line> body) {
  double length = 0;
  for (const Line& line : body) {
    const auto player = std::ranges::find_if(
        score.players, [&](const Player& each) { return each.name.text == line[0].text; });
    if (player == score.players.end()) line[0].fail("is not a player");

    Staff staff(vocabulary);
    staff.read(std::span(line.words).subspan(1));
    if (&line == &body.front()) length = staff.length();
    if (std::abs(staff.length() - length) > 1e-6)
      line[0].fail(fmt::format("plays {:g}/8 in a section of {:g}/8", staff.length(), length));
    for (Note note : staff.finish()) {
      note.start += score.length;
      player->notes.push_back(note);
    }
  }
  score.length += length;
}

}  // namespace

Score parseScore(const Source& source) {
  Score score;
  Vocabulary vocabulary;
  for (auto next = source.lines.begin(); next != source.lines.end();) {
    const Line& line = *next++;
    const auto takeBody = [&] {
      const auto first = next;
      next = std::find_if_not(first, source.lines.end(), std::mem_fn(&Line::indented));
      return std::span(first, next);
    };
    const std::string& keyword = line[0].text;
    if (keyword == "tempo") {
      score.secondsPerEighth = 60 / (3 * line[1].number(20, 400));
    } else if (keyword == "loop") {
      score.loopLoudness = line[1].number(-40, -6);
    } else if (keyword == "player") {
      if (score.players.size() == midiChannels) line[1].fail("is one player too many");
      score.players.push_back(parsePlayer(line));
    } else if (keyword == "chord") {
      vocabulary.chords[line[1].text] = parseChord(line);
    } else if (keyword == "phrase") {
      const std::string& name = line[1].text;
      vocabulary.phrases[name] = parsePhrase(line, takeBody());
    } else if (keyword == "section") {
      addSection(score, vocabulary, takeBody());
    } else {
      line[0].fail("is not tempo, loop, player, chord, phrase or section");
    }
  }
  return score;
}

}  // namespace bake::sound
