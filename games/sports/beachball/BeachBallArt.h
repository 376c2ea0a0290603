#pragma once
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/render/art/Painter.h"
#include "shell/GameRegistry.h"

namespace duel::beachball {

// The game's pictures, painted in painter pixels (origin bottom-left, y up).
// Everything faces up the picture; the scene turns blue's copies round.

// The pool's water (`half` its half size) inside its tiled rim (`outer`).
void paintPool(art::Painter& p, Vec2 centre, Vec2 half, Vec2 outer, float unit);
// The deck tiles of one side, warm red or cool blue.
void paintDeck(art::Painter& p, bool red);
// The big ball seen from above, six coloured panels round a white cap.
void paintBeachBall(art::Painter& p, Vec2 centre, float radius, float degrees = 0.f);
// A thrower from above facing up: swim cap in the side's colour, shoulders.
void paintThrower(art::Painter& p, Vec2 centre, float radius, bool red);
// Two arms reaching forward from the shoulders, hands ready for a ball.
void paintArms(art::Painter& p, Vec2 shoulders, float radius);
// A small thrown ball in the side's colour.
void paintSmallBall(art::Painter& p, Vec2 centre, float radius, bool red);
// The glow of a scoring line in the scorer's colour.
void paintLineGlow(art::Painter& p, bool red);

// The catalogue's pictures: button, title, instructions, background, tutorial.
Sprite buttonPicture();
CatalogueArt catalogueArt();

}  // namespace duel::beachball
