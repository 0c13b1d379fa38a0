// A tool that is bought with coins, one use at a time: its button, its price tag, and the hint that
// explains it the first time. Owned by the play area, which gives it its effect.
#pragma once

#include "app/save_keys.h"
#include "engine/sprite.h"

namespace main_game {

class Tool : public engine::Sprite {
public:
  struct Design {
    const char* picture;
    engine::Vec2 position;
    int price;
    /// How far the price tag is tucked in behind the tool's right edge.
    double tagOverlap;
    app::BoolKey hintSeen;
  };

  explicit Tool(const Design& design);

  /// Builds the hint, hidden: a text on the tool, and a dimmer over the tool's parent.
  void addHint(const std::string& textPicture, engine::Vec2 position, engine::Vec2 anchor,
               const std::string& dimmerPicture, int dimmerOpacity);
  /// True once for each save: the first use marks the hint as seen in the save.
  bool takeFirstUse();
  void setHintVisible(bool visible);

  int price() const { return price_; }
  bool isArmed() const { return armed_; }
  void setArmed(bool armed);

private:
  int price_;
  app::BoolKey hintSeen_;
  bool armed_ = false;
  engine::Sprite* hintText_ = nullptr;
  engine::Sprite* dimmer_ = nullptr;
};

}  // namespace main_game
