// One player's line through one section of a score: reads notes, rests, bar lines and dynamics.
// The score's parser makes one for each such line, and lends it the chords and phrases so far.
#pragma once

#include <map>
#include <optional>
#include <span>

#include "bake/sound/score.h"

namespace bake::sound {

struct Vocabulary {
  std::map<std::string, std::vector<int>> chords;
  std::map<std::string, std::vector<Word>> phrases;
};

/// The MIDI key of a name such as c4, f#5 or bb2.
int parseKey(const Word& word);

class Staff {
public:
  explicit Staff(const Vocabulary& vocabulary) : vocabulary_(vocabulary) {}

  void read(std::span<const Word> words, int depth = 0);
  [[nodiscard]] double length() const { return time_; }
  /// Fails if a swell is still waiting for its dynamic.
  [[nodiscard]] const std::vector<Note>& finish() const;

private:
  struct Swell {
    Word word;
    double start;
  };

  bool readPhrase(const Word& word, int depth);
  void readNote(Word word);
  void checkBar(const Word& word) const;
  void setDynamic(double velocity);

  const Vocabulary& vocabulary_;
  std::vector<Note> notes_;
  double time_ = 0;
  double velocity_ = 88;
  std::optional<Swell> swell_;
};

}  // namespace bake::sound
