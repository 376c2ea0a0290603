#pragma once
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Image.h"

namespace duel {

// Paints a line of bold words into a picture, tinted, centred on a point in
// the painter's coordinates (origin bottom-left, y up); turned half round on
// request for the far side of the table. Used by painted catalogue art.
void stampWords(Image& dst, const std::string& text, int px, Vec2 centre, Color tint, bool turned = false);
// Blends a whole picture (a sprite's image) into another the same way.
void stampImage(Image& dst, const Image& src, Vec2 centre, bool turned = false);

}  // namespace duel
