#include "bake/sound/plan.h"

#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>

#include "bake/sound/band.h"
#include "bake/sound/encode.h"
#include "bake/sound/recipe.h"

namespace bake {
namespace {

namespace fs = std::filesystem;
using namespace sound;

std::string readText(const fs::path& path) {
  std::ifstream file(path);
  if (!file) throw std::runtime_error("cannot read " + path.string());
  return {std::istreambuf_iterator<char>(file), {}};
}

void write(const Source& source, const Audio& audio, const fs::path& destination) {
  std::ofstream file(destination, std::ios::binary);
  file << (source.output.ends_with(".wav") ? encodeWav(audio) : encodeMp3(audio));
  file.close();
  if (!file) throw std::runtime_error(source.file + ": cannot write " + destination.string());
}

Audio audible(const Source& source, Audio take) {
  if (peakOf(take) < 1e-4F) throw std::runtime_error(source.file + ": comes out silent");
  return take;
}

Job planScore(const Source& source, const std::string& text) {
  return {source.output, text, [source, score = parseScore(source)](const fs::path& destination) {
            Audio audio = audible(source, record(score));
            if (score.loopLoudness)
              masterLoop(audio, score.seconds(), *score.loopLoudness, source.peak);
            else
              masterEffect(audio, source.peak);
            write(source, audio, destination);
          }};
}

Job planRecipe(const Source& source, const std::string& text) {
  return {source.output, text, [source, layers = parseRecipe(source)](const fs::path& destination) {
            Audio audio = audible(source, synthesise(layers));
            masterEffect(audio, source.peak);
            write(source, audio, destination);
          }};
}

}  // namespace

std::vector<Job> planSounds(const fs::path& assets) {
  const std::set<fs::path> paths(fs::directory_iterator(assets / "sound"), {});
  std::vector<Job> jobs;
  for (const fs::path& path : paths) {
    const bool isScore = path.extension() == ".score";
    if (!isScore && path.extension() != ".synth") continue;
    const std::string text = readText(path);
    const Source source = readSource(path.string(), text);
    jobs.push_back(isScore ? planScore(source, text) : planRecipe(source, text));
  }
  return jobs;
}

}  // namespace bake
