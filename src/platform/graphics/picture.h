// A picture file as textures. It loads in the background, is waited for when first drawn, and keeps
// no pixels of its own: a window of another size has it read again. The engine owns it.
#pragma once

#include <filesystem>

#include "platform/graphics/decoder.h"
#include "platform/graphics/drawable.h"

namespace platform::drawing {

class Picture : public Drawable {
public:
  Picture(Device& device, Decoder& decoder, std::filesystem::path file);

  const Patch& patchFor(engine::Transform& toPixels) override;
  const Patch& finestPatch() override;
  void frameBegins() override;
  void finishLoading() override;
  void densityChanged() override { load(); }
  void forgetTextures() override;

private:
  void load();

  Decoder& decoder_;
  std::filesystem::path file_;
  std::shared_ptr<Decoder::Job> job_;
  std::vector<Patch> levels_;  ///< Each half the size of the one before.
  engine::Vec2 finestSize_;
  std::string problem_;
};

}  // namespace platform::drawing
