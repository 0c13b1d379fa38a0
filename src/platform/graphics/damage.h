// Finds the parts of the window in which a frame differs from the one before. The window is cut
// into cells, and each keeps a hash of all that is drawn on it. The painter owns it.
#pragma once

#include <memory>
#include <vector>

#include "platform/graphics/draw_list.h"

namespace platform::drawing {

class Damage {
public:
  /// A few areas that hold all the changes since the last call.
  std::vector<SDL_Rect> find(const DrawList& frame);
  /// The next frame has changed everywhere.
  void forget();

private:
  std::vector<std::size_t> cells_;
  /// A texture is known by its address, so no new one may take that of one in the last frame.
  std::vector<std::shared_ptr<SDL_Texture>> textures_;
};

}  // namespace platform::drawing
