#pragma once
#include <string>

#include "engine/render/art/Shape.h"

namespace duel::art::shapes {

// The digits 0–9 and '-' as round-capped strokes, one unit high, each glyph
// 0.6 wide and 0.25 apart, the whole line centred on the origin. Other
// characters are logged and left out.
Shape digits(const std::string& text, float strokeWidth);

}  // namespace duel::art::shapes
