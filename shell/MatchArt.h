#pragma once
#include <array>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace duel {

// The pictures every match shares: the count-down, the win banners.
namespace MatchArt {
// A painted shape with a bold word on it (cached by key).
Sprite labelled(const std::string& key, const Sprite& base, const std::string& text, int textPx, Color textColor);
// A word alone, white, to be tinted by the image that shows it.
Sprite word(const std::string& text, int px);
// "3", "2", "1" and the start signal.
const std::array<Sprite, 4>& countDown();
}  // namespace MatchArt

}  // namespace duel
