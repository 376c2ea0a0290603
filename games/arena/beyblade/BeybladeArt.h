#pragma once
#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "engine/render/art/Painter.h"
#include "shell/GameRegistry.h"

// The beyblade pictures: the tops, the arena dish, the floor's sticks and
// the catalogue's art, all painted here. Sizes are painter pixels; `unit`
// is pixels per world unit where a picture shows the arena.
namespace duel::beyblade {

// The arena's proportions as the pictures show them, in world units.
struct ArenaLook {
  float radius = 2.4f;  // the rim: a top whose centre passes it has fallen out
  float rimWidth = 0.2f;
  float topRadius = 0.42f;
};

// A top seen from above: three claws in the side's colour round a steel
// disc with a coloured bit chip and a white star that shows the spin.
void paintTop(art::Painter& p, Vec2 centre, float radius, Color side, float turnDegrees = 0.f);
// The dish: a steel rim with a red arc on red's half and a blue one on
// blue's, a bowl that darkens towards the rim, and the centre mark.
void paintArena(art::Painter& p, Vec2 centre, float unit, const ArenaLook& look);

Sprite topSprite(const std::string& side, Color color, float radius);
Sprite arenaSprite(float unit, const ArenaLook& look);

// One moment of a match, for the catalogue's pictures.
struct Moment {
  Vec2 red{0.f, -1.2f}, blue{0.f, 1.2f};  // the tops, world units
  float redScale = 1.f, blueScale = 1.f;  // a fallen top shrinks
  Vec2 redStick{0.f}, blueStick{0.f};     // each stick's push, length 0 … 1
  bool showBlueStick = true;             // hidden against the bot
  std::optional<Vec2> spark;              // a clash, world units
  std::string caption;
  std::string badge;                      // "+1" over the side that scored
  bool badgeRed = true;
  bool trophy = false;
};

// A whole phone screen showing the moment, with an optional caption band.
Sprite screenPicture(const std::string& key, int w, int h, const Moment& m, const ArenaLook& look);

CatalogueArt catalogueArt(const ArenaLook& look);
Sprite buttonPicture(const ArenaLook& look);

}  // namespace duel::beyblade
