#pragma once
#include <array>
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "engine/render/art/Painter.h"

namespace duel {

// The pictures every match shares: the count-down, the win banners.
//
// Everything meant for both players at once (the count-down, a draw) reads
// from both sides of the table in one way: the picture carries its message
// twice, upright in red's (lower) half and turned half round in blue's
// (upper) half. `facingBoth` makes such a picture from a one-sided one, so
// a single image (and its pop) serves both players.
namespace MatchArt {
// A painted shape with a bold word on it (cached by key).
Sprite labelled(const std::string& key, const Sprite& base, const std::string& text, int textPx, Color textColor);
// A game's title in the catalogue: its name in bold ink on a white card with
// an ink rim, the game's own pictures painted on the card by `decorate`
// (given the card's shape, to clip to). Cached as "<game>:title".
Sprite titleCard(const std::string& game, const std::string& text, int textPx,
                 const std::function<void(art::Painter&, const art::Shape& card)>& decorate);
// A word alone, white, to be tinted by the image that shows it.
Sprite word(const std::string& text, int px);
// `picture` upright at the bottom and turned half round at the top, with
// `gapPx` clear pixels between them (cached by key).
Sprite facingBoth(const std::string& key, const Sprite& picture, int gapPx);
// "3", "2", "1" and the start signal, each facing both players.
const std::array<Sprite, 4>& countDown();
// For the pictures of play in tutorials and instructions: a finger's touch,
// a white ring round a dot, `radius` pixels out.
void paintTap(art::Painter& p, Vec2 at, float radius);
// A line of white words on a dark strip `half` pixels round `centre`,
// the words as tall as the strip is half high.
void paintCaption(art::Painter& p, Vec2 centre, Vec2 half, const std::string& text);
}  // namespace MatchArt

}  // namespace duel
