/*
 * Gives a node its picture's size and draws the picture over that box, mirrored where a flip is
 * set.
 */
#include "engine/sprite.h"

#include "engine/context.h"

namespace engine {

Sprite::Sprite(const std::string& pictureName) {
  setPicture(pictureName);
}

void Sprite::setPicture(const std::string& name) {
  setPicture(assets().picture(name));
}

void Sprite::setPicture(PicturePtr picture) {
  picture_ = std::move(picture);
  setSize(picture_->size);
}

void Sprite::draw(Canvas& canvas, const Transform& toWindow) {
  Transform placement = Transform::scaling(size() * flip_);
  // Brings a mirrored picture back into its box: with width 100 and a flip of -1 the origin is 50
  // + 50 = 100, and x runs back to 0.
  placement.origin = center() - center() * flip_;
  canvas.drawTexture(texture(), toWindow * placement, white.withAlpha(opacity()));
}

}  // namespace engine
