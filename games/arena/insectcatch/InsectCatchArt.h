#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "shell/GameRegistry.h"

namespace duel::insectcatch {

// The insects the pond holds; each has its own look and flight.
enum class Insect { Bee, Fly, Moth };

// ---- sizes in world units, shared by the pictures and the scene ----

// A frog a thumb and a half across: it reads at a glance from either end.
constexpr float kFrogRadius = 0.47f;
// The tongue's picture at scale 1; out (scale −0.8) it reaches 3.6 from
// the frog's middle, as far as the bot looks, so every insect the bot sees
// is one the tongue can take.
constexpr float kTongueLength = 4.5f;
constexpr float kTongueWidth = 0.2f;
// An insect about half a frog's eye-to-eye width: small enough to want
// aiming, big enough for a 0.4-wide tongue to catch on a fair line.
constexpr float kInsectSize = 0.62f;
constexpr float kPadRadius = 0.75f;  // the lily pad under each frog, a rim of its side's colour round the frog

// The frog's mouth in its body's picture: the front edge, where an eaten
// insect disappears.
constexpr Vec2 kMouth{0.f, -0.36f};

Sprite frogSprite(bool red);
Sprite tongueSprite();
Sprite insectBody(Insect kind);
Sprite insectWings(Insect kind);
Sprite lilyPad(bool red);
Sprite pondDecor(bool red, float halfWidth, float halfHeight);

ClipPtr gulpClip(bool red);
ClipPtr flickClip();

Sprite makeButton();
CatalogueArt makeArt();

}  // namespace duel::insectcatch
