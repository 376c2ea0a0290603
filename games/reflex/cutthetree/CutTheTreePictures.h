#pragma once
#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "shell/GameRegistry.h"

namespace duel::cutthetree {

// The game's own pictures, painted by code. Sizes are in world units; every
// sprite is painted at kPixelsPerUnit so that it stays sharp on big screens.
inline constexpr float kPixelsPerUnit = 200.f;

// ---- sizes the scene lays out by --------------------------------------------
inline constexpr float kTrunkWidth = 0.5f;     // the side rays start at its bark (±0.2)
inline constexpr float kBranchLength = 1.45f;  // from the trunk's axis to the leaf tips
inline constexpr float kBranchThick = 0.36f;   // the leafy tip's height
inline constexpr Vec2 kLumberjackSize{0.9f, 1.f};

Sprite trunkSegment();
// A branch sticking out to the left (-x) of the trunk, its right edge on the
// trunk's axis; blue's hangs the other way up.
Sprite branch();
Sprite stump();
// The lumberjack facing +x, centred on its position: the body, the arms at
// rest (axe up behind the shoulder), the arms chopping (axe in the trunk),
// and the stunned lumberjack sitting with stars round its head.
Sprite lumberjackBody(Color shirt);
Sprite restingArms(Color shirt);
Sprite choppingArms(Color shirt);
Sprite stunnedLumberjack(Color shirt);
// The ground at a lumberjack's feet, `width` units wide, its grass edge on top.
Sprite ground();
// A half of the screen's sky and far woods, its ground edge at the bottom.
Sprite woods();
// Clouds along the centre line, where the two tree tops meet.
Sprite cloudBank();
Sprite woodChip();
Sprite dizzyStar();

CatalogueArt catalogueArt();
Sprite buttonArt();

}  // namespace duel::cutthetree
