/*
 * Finds the sound sources and makes a job of each. Reading and parsing happen while planning, so
 * mistakes in the notation surface before any sound is made. Playing, mastering and encoding wait
 * until the job's function is called with a destination.
 */
#include "bake/sound/plan.h"

#include <stdexcept>

#include "bake/sound/band.h"
#include "bake/sound/encode.h"
#include "bake/sound/synth.h"

namespace bake {
namespace {

namespace fs = std::filesystem;
using namespace sound;

// readNotation has let through only names in .mp3 or .wav, so whatever is not the one is the
// other.
void write(const Notation& notation, const Audio& audio, const fs::path& destination) {
  writeFile(destination, notation.output.ends_with(".wav") ? encodeWav(audio) : encodeMp3(audio));
}

// The limit is 80 dB below full scale, and is tested before mastering changes the level.
Audio audible(const Notation& notation, Audio take) {
  if (peakOf(take) < 1e-4F) throw std::runtime_error(notation.file + ": comes out silent");
  return take;
}

Job planScore(const Notation& notation, const std::string& text) {
  // The function holds its own copy of the notation and the parsed score, as it may run after the
  // arguments are gone.
  return {notation.output, text,
          [notation, score = parseScore(notation)](const fs::path& destination) {
            Audio audio = audible(notation, record(score));
            // A loop is mastered with its written length, since the take itself runs on past the
            // last note.
            if (score.loopLoudness)
              masterLoop(audio, score.seconds(), *score.loopLoudness, notation.peak);
            else
              masterEffect(audio, notation.peak);
            write(notation, audio, destination);
          }};
}

Job planSynth(const Notation& notation, const std::string& text) {
  return {notation.output, text,
          [notation, layers = parseSynth(notation)](const fs::path& destination) {
            Audio audio = audible(notation, synthesise(layers));
            masterEffect(audio, notation.peak);
            write(notation, audio, destination);
          }};
}

}  // namespace

std::vector<Job> planSounds(const fs::path& assets) {
  std::vector<Job> jobs;
  for (const auto& [extension, plan] : {std::pair(".score", &planScore), {".synth", &planSynth}}) {
    for (const fs::path& file : sourcesOfKind(assets, extension)) {
      const std::string text = readFile(file);
      jobs.push_back(plan(readNotation(file, text), text));
    }
  }
  return jobs;
}

}  // namespace bake
