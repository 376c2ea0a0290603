#pragma once
#include <functional>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace duel {

// The menu's own pictures, painted once per run.
namespace MenuArt {

inline constexpr Color kInk = Color::hex(0x263238);
inline constexpr Color kPaper = Color::hex(0xFFFFFF);

// Catalogue cards are painted at this size, one pixel per reference unit.
inline constexpr int kCardWidth = 300;
inline constexpr int kCardHeight = 380;

// The menu's bright backdrop, warm at the top and cool at the bottom, edge to edge.
Sprite backdrop();
// The accent of a catalogue group (board, sports, arena, reflex).
Color groupColor(const std::string& group);
// A catalogue card: the game's picture on a tinted plate and its title under
// it. Until art::finishPainting paints it (which is when `picture` is asked
// for) it shows its frame with a plain plate in the accent's tint.
Sprite catalogueCard(const std::string& gameName, std::function<Sprite()> picture, const std::string& title,
                     Color accent);
// The settings button's cog.
Sprite gear(int sizePx, Color color);
// A slider's knob: a disc of the slider's colour with a white heart of light.
Sprite knob(int sizePx, Color color);
// A round close control: a white cross on red.
Sprite closeButton(int sizePx);
// A word on a coloured pill (the difficulty words).
Sprite wordPill(const std::string& text, Color fill);
// A flat pill-shaped button face, w × h.
Sprite buttonFace(int w, int h, Color fill);
// A pill that runs from red on the left to blue on the right (the loading bar).
Sprite duelGradient(int w, int h);

}  // namespace MenuArt
}  // namespace duel
