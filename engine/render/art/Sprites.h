#pragma once
#include <functional>
#include <string>

#include "engine/render/Texture.h"
#include "engine/render/art/Painter.h"

// Ready sprites of painted shapes. Sizes are in texture pixels; a sprite
// shows kPixelsPerUnit of them per world unit (circle(100, …) is one unit
// across) with its pivot in the centre. Each texture keeps a clear border of
// kEdgeMargin pixels so edges stay smooth when the sprite is turned or
// scaled. Repeated calls with the same parameters share one texture.
namespace duel::art {

inline constexpr float kPixelsPerUnit = 100.f;
inline constexpr float kEdgeMargin = 1.f;
inline constexpr int kMaxSpriteSize = 4096;

// The shared texture under `key`, painted on first use into a clear image
// of w x h pixels. Sizes outside 1 … kMaxSpriteSize are logged and held to
// that range, so `paint` always gets a usable image.
Sprite paintSprite(const std::string& key, int w, int h, const std::function<void(Painter&)>& paint);
// The same texture at once, showing `placeholder` (held to the same size)
// until it is painted: step by step with paintStep, all at once with
// finishPainting or by a paintSprite of its key. `prepare` is work the
// painting needs that may take a step of its own, before it.
Sprite paintSpriteLater(const std::string& key, const Image& placeholder, std::function<void(Painter&)> paint,
                        std::function<void()> prepare = {});
// Whether the sprite still shows its placeholder.
bool isWaiting(const Sprite& sprite);
// One step of a waiting sprite's painting: its preparation, then the
// painting itself. True when a step ran.
bool paintStep(const Sprite& sprite);
// Paints a waiting sprite now; true when it did.
bool finishPainting(const Sprite& sprite);

Sprite circle(int diameterPx, Color fill);
Sprite ring(int diameterPx, float thicknessPx, Color color);
// A box with an optional outline band inside its edge.
Sprite roundedBox(int w, int h, float radiusPx, Color fill, Color outline = colors::clear, float outlineWidthPx = 0.f);
Sprite star(int diameterPx, Color fill, int points = 5, float innerRatio = 0.45f);
Sprite heart(int widthPx, Color fill);
// Points along +x, the direction of angle 0.
Sprite arrow(int lengthPx, int widthPx, Color fill);
// A box with fully round ends along its longer side.
Sprite capsule(int w, int h, Color fill);
// Top to bottom.
Sprite gradientBox(int w, int h, Color top, Color bottom, float radiusPx = 0.f);

}  // namespace duel::art
