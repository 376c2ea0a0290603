#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/render/art/Painter.h"
#include "shell/GameRegistry.h"

namespace duel::starcatcher {

// The game's pictures, painted from shapes: the rockets, the star, the black
// hole, the space field, and the catalogue's pictures of a moment of play.
// Sizes are world units; `unit` is painter pixels per world unit.

// A rocket pointing along +x, its middle at `centre`, turned `degrees`.
void paintRocket(art::Painter& p, Vec2 centre, float unit, Color side, float degrees = 0.f);
void paintStar(art::Painter& p, Vec2 centre, float unit);
void paintBlackhole(art::Painter& p, Vec2 centre, float unit);

// Sprites of the scene, shown at their world size through drawSize.
Sprite rocketSprite(Color side);
Sprite starSprite();
Sprite blackholeSprite();
// Deep space, a red glow at red's (lower) edge and a blue one at the top.
Sprite spaceSprite();

// The world sizes the sprites are painted for.
inline constexpr Vec2 kRocketPicture{1.1f, 0.8f};
inline constexpr float kStarPicture = 0.9f;
inline constexpr float kBlackholePicture = 2.6f;
inline constexpr Vec2 kSpacePicture{8.f, 10.4f};

// A moment of a match, for the catalogue and the tutorial.
struct FieldPicture {
  struct Rocket {
    Vec2 at;
    float degrees;
    bool red;
    bool flame = true;
  };
  struct Stick {
    Vec2 at;     // the base, world units
    Vec2 push;   // the knob's offset, share of the base's radius
    bool red;
  };
  std::vector<Rocket> rockets;
  std::optional<Vec2> star;
  std::optional<Vec2> hole;
  std::vector<Stick> sticks;
  std::vector<Vec2> sparks;   // a catch's sparkle
  std::string badge;          // "+1" over the first rocket
  std::string caption;        // across the middle
};

Sprite picture(const std::string& key, int px, const FieldPicture& f);
CatalogueArt catalogueArt(int winPoints);
Sprite buttonPicture();

}  // namespace duel::starcatcher
