#pragma once
#include "engine/render/Texture.h"
#include "engine/render/art/Painter.h"
#include "shell/GameRegistry.h"

// Paint fight's pictures, painted by its own code: the rollers, the easel
// under the canvas and the catalogue's pictures.
namespace duel::paintfight::pictures {

inline constexpr Color kRedPaint = Color::hex(0xE53935);
inline constexpr Color kBluePaint = Color::hex(0x1E88E5);

// A roller seen from above with its drum (the part that paints) centred on
// `drum`, `unit` pixels to a world unit, turned `degrees` from facing up
// (drum ahead, handle trailing behind).
void paintRoller(art::Painter& p, Vec2 drum, float unit, Color paint, float degrees = 0.f);
// The roller as a sprite whose pivot is the drum's centre; its world size
// is rollerSize().
Sprite roller(Color paint);
Vec2 rollerSize();
// The easel board under the canvas: `size` world units with a rim around it.
Sprite easel(Vec2 size, float rim);

Sprite button();
CatalogueArt catalogue();

}  // namespace duel::paintfight::pictures
