/*
 * Walks through one player's words with a running time and a running velocity. A phrase sends its
 * stored words back through read, so time, loudness and an open swell run straight on through it.
 * Notes get the velocity of their moment, and setDynamic goes back over those inside a swell once
 * its goal is known. That is why finish, which refuses an open swell, comes after all reading.
 */
#include "bake/sound/staff.h"

#include <cmath>

#include <fmt/core.h>

namespace bake::sound {
namespace {

constexpr double eighthsInBar = 6;
constexpr int deepestPhrase = 16;

std::optional<double> dynamicNamed(std::string_view name) {
  constexpr std::pair<std::string_view, double> dynamics[] = {{"pp", 52}, {"p", 64},  {"mp", 76},
                                                              {"mf", 88}, {"f", 100}, {"ff", 112}};
  for (const auto& [mark, velocity] : dynamics)
    if (mark == name) return velocity;
  return std::nullopt;
}

}  // namespace

// c4 is 12 * 5 + 0 = 60, f#5 is 12 * 6 + 5 + 1 = 78, and bb2 is 12 * 3 + 11 - 1 = 46.
int parseKey(const Word& word) {
  const std::string& text = word.text;
  const bool sharp = text.size() == 3 && text[1] == '#';
  const bool flat = text.size() == 3 && text[1] == 'b';
  const bool shaped = text.size() == 2 || sharp || flat;
  if (!shaped || text[0] < 'a' || text[0] > 'g' || text.back() < '0' || text.back() > '8')
    word.fail("is not a note, nor a chord or phrase defined above");
  // The position in the string is the number of semitones above c, with blanks for the black keys.
  const auto step = static_cast<int>(std::string_view("c d ef g a b").find(text[0]));
  return 12 * (text.back() - '0' + 1) + step + (sharp ? 1 : 0) - (flat ? 1 : 0);
}

// The order of the tests settles clashes of names: a phrase called p would be read as the dynamic.
// Both swell words do the same, as the dynamic that ends the swell decides its direction.
void Staff::read(std::span<const Word> words, int depth) {
  for (const Word& word : words) {
    if (word.text == "|")
      checkBar(word);
    else if (word.text == "cresc" || word.text == "dim")
      swell_ = Swell{word, time_};
    else if (const auto velocity = dynamicNamed(word.text))
      setDynamic(*velocity);
    else if (!readPhrase(word, depth))
      readNote(word);
  }
}

const std::vector<Note>& Staff::finish() const {
  if (swell_) swell_->word.fail("needs a dynamic to arrive at");
  return notes_;
}

bool Staff::readPhrase(const Word& word, int depth) {
  const size_t star = word.text.find('*');
  const auto phrase = vocabulary_.phrases.find(word.text.substr(0, star));
  if (phrase == vocabulary_.phrases.end()) return false;
  // A phrase that leads back to itself would never end, so nesting is cut off at a fixed depth.
  if (depth > deepestPhrase) word.fail("contains itself");
  const int times =
      star == std::string::npos ? 1 : static_cast<int>(word.part(star + 1).number(1, 64));
  for (int i = 0; i < times; ++i) read(phrase->second, depth + 1);
  return true;
}

void Staff::readNote(Word word) {
  Note note{.start = time_, .velocity = velocity_};
  // Strips the marks from the end, in any order: c4:3'> loses > and then ', which leaves c4:3.
  // They must follow the length.
  for (; word.text.size() > 1; word.text.pop_back()) {
    if (word.text.back() == '\'')
      note.staccato = true;
    else if (word.text.back() == '>')
      note.accent = true;
    else if (word.text.back() == '~')
      note.tremolo = true;
    else
      break;
  }
  const size_t colon = word.text.find(':');
  if (colon != std::string::npos) note.length = word.part(colon + 1).number(0.125, 384);
  time_ += note.length;

  const Word name = word.part(0, colon);
  // A rest has already moved the time on, and adds no note.
  if (name.text == "r") return;
  const auto chord = vocabulary_.chords.find(name.text);
  const bool single = chord == vocabulary_.chords.end();
  for (const int key : single ? std::vector{parseKey(name)} : chord->second) {
    note.key = key;
    notes_.push_back(note);
  }
}

void Staff::checkBar(const Word& word) const {
  // The remainder is taken from the nearest bar line: 7 gives 1, too late, and 5 gives -1, too
  // early.
  const double over = std::remainder(time_, eighthsInBar);
  if (std::abs(over) > 1e-6)
    word.fail(fmt::format("comes {:g}/8 too {}", std::abs(over), over > 0 ? "late" : "early"));
}

void Staff::setDynamic(double velocity) {
  if (swell_) {
    // From 64 to 100 over six eighths, a note three eighths in gets 82. Every note lasts some
    // time, so if one lies in the swell the divisor is above zero.
    for (Note& note : notes_)
      if (note.start >= swell_->start)
        note.velocity =
            std::lerp(velocity_, velocity, (note.start - swell_->start) / (time_ - swell_->start));
  }
  swell_.reset();
  velocity_ = velocity;
}

}  // namespace bake::sound
