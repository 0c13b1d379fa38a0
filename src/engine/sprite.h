// A node that shows one picture, and has its size.
#pragma once

#include "engine/assets.h"
#include "engine/node.h"

namespace engine {

class Sprite : public Node {
public:
  explicit Sprite(const std::string& pictureName);

  const std::string& pictureName() const { return picture_->name; }
  void setPicture(const std::string& name);
  void setPicture(PicturePtr picture);

  // Flips turn the picture over within its box; children stay where they are.
  void flipHorizontally() { flip_.x = -flip_.x; }
  void flipVertically() { flip_.y = -flip_.y; }

  void draw(Canvas& canvas, const Transform& toWindow) override;

protected:
  Texture& texture() const { return *picture_->texture; }

private:
  PicturePtr picture_;
  Vec2 flip_{1, 1};
};

}  // namespace engine
