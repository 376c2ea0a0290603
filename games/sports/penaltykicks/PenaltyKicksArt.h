#pragma once
#include "engine/render/Texture.h"
#include "shell/GameRegistry.h"

namespace duel::penaltyart {

// The game's pictures, painted by its own code. Sizes are in world units
// (art::kPixelsPerUnit pixels each) unless a name says pixels.

// The pitch around the goal: mown stripes, the goal line, the goal area,
// the penalty spot and box; `halfSize` covers every screen in both turns.
Sprite pitch(Vec2 halfSize, float goalLineY, float spotY);
// The net seen from above, behind the goal line, and the white frame on it.
Sprite net(float halfWidth, float depth);
Sprite goalFrame(float halfWidth, float depth);
Sprite ball(float radius);
Sprite ballShadow(float radius);
// The keeper from above in a side's kit: arms out, or stretched in a dive.
Sprite keeper(bool red, bool diving);
// The kicker behind the ball, in a side's kit.
Sprite kicker(bool red);
// "RED KICKS" and its like on a banner in the side's colour, `px` pixels wide.
Sprite banner(const std::string& key, Color side, const std::string& words, Vec2 px);
// A soft sun-flare disc for the save's sparks.
Sprite spark();

CatalogueArt catalogue();
Sprite button();

}  // namespace duel::penaltyart
