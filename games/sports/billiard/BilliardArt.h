#pragma once
#include <string>

#include "engine/render/Texture.h"
#include "games/sports/billiard/BilliardTable.h"
#include "shell/GameRegistry.h"

namespace duel {

// The billiard pictures, all painted here: the table, the balls, the two
// cue sticks, the turn banners and the catalogue's pictures.
class BilliardArt {
 public:
  // The table fills the screen: it is painted at twice the usual density.
  static constexpr float kPixelsPerUnit = 200.f;

  enum class BallLook { Red, Blue, Black, Cue };

  static Sprite table(const BilliardTable& table, Vec2 cueSpot, Vec2 footSpot);
  static Sprite ball(BallLook look, float radius);
  // Lying along +x with its tip at the left end; the butt carries the side's colour.
  static Sprite stick(Color side, Vec2 size);
  static Sprite outline(float diameter, Color color);
  // Plain white, tinted to the side whose turn it is.
  static Sprite floor();
  static Sprite banner(const std::string& text, Color side);

  // The catalogue's pictures, drawn on the game's own table with its own balls.
  static CatalogueArt catalogue(const BilliardTable& table, float ballRadius);
  // The catalogue button alone, painted when the menu opens.
  static Sprite catalogueButton();
};

}  // namespace duel
