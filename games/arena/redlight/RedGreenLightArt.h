#pragma once
#include "engine/render/Texture.h"
#include "engine/render/art/Painter.h"
#include "shell/GameRegistry.h"

namespace duel::redlight {

// The pictures of red light, green light, all painted here: the runners, the
// doll, the track and its obstacles, the traffic light, and the catalogue's
// pictures. Sizes are in world units; `unit` is pixels per world unit.

constexpr float kArtPx = 128.f;  // texture pixels per world unit: crisp on big screens

// A runner seen from above and behind, heading up the track; `swing` −1 … 1
// is the stride (left leg forward at 1).
void paintRunner(art::Painter& p, Vec2 centre, float unit, Color side, float swing);
// A shot runner, flat on the track with stars round its head.
void paintFallen(art::Painter& p, Vec2 centre, float unit, Color side);
// The doll on its stand: its back to the runners, or facing them with its eyes lit.
void paintDoll(art::Painter& p, Vec2 centre, float unit, bool facing);
// Her head alone, 1 unit across: the back of it, or her face.
void paintDollHead(art::Painter& p, Vec2 head, float unit, bool facing);

enum class Obstacle { Crate, Tyres, Barrier };

// Sprites of the scene (each world size is its draw size).
// The runners are drawn a third larger than their painted figure so they read
// at a glance across the table.
inline constexpr float kFigureScale = 1.35f;
inline constexpr Vec2 kRunnerSize{0.8f * kFigureScale, 0.9f * kFigureScale};
inline constexpr Vec2 kFallenSize{1.f * kFigureScale, 0.8f * kFigureScale};
// The doll is painted 2.4 by 3 units and shown a little smaller, so that she
// is whole on the screen when the winner walks up to her.
inline constexpr float kDollScale = 0.84f;
inline constexpr Vec2 kDollSize{2.4f * kDollScale, 3.f * kDollScale};
Sprite runnerFrame(Color side, float swing);
Sprite fallenRunner(Color side);
Sprite dollSprite(bool facing);
Sprite dollEyes();  // the glow of the aiming eyes, pulsed by the aim animation
Sprite obstacleSprite(Obstacle kind, Vec2 size);
Sprite groundTile(Vec2 size);
Sprite ditchTile(Vec2 size);
Sprite lineBand(Vec2 size, bool chequered);  // the start line, or the finish
Sprite lampHousing();
Sprite lamp(Color lit);
Sprite aimGlow();  // the screen's edges while the doll aims
Sprite stragglerMark(Color side);
Sprite dollFace();  // beside the traffic lights while she looks  // points down at a runner left behind the screen

// The catalogue's pictures.
Sprite makeButton();
CatalogueArt makeArt();

}  // namespace duel::redlight
