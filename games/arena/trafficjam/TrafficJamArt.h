#pragma once
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/render/art/Painter.h"

namespace duel::trafficjam {

// The kinds of vehicle on the road, each with its own shape.
enum class CarKind { Racer, Hatch, Sedan, Van, Truck };

// A vehicle's look: its kind, its paint and its size in world units
// (length along the road, width across it). Every vehicle faces left, the
// way the road is driven.
struct CarLook {
  CarKind kind = CarKind::Racer;
  Color paint = colors::red;
  Vec2 size{1.1f, 0.6f};
};

// Paints a vehicle seen from above, nose to the left, centred at `centre`
// with `unit` pixels per world unit.
void paintCar(art::Painter& p, Vec2 centre, float unit, const CarLook& look);
// The vehicle's picture, in its world size with a little room for the wheels.
Sprite carSprite(const CarLook& look);
// The room around a vehicle's body its picture keeps for wheels and shadow, world units.
inline constexpr float kCarMargin = 0.12f;

// One half of the road, from the middle line to the screen's edge, as the
// lower half shows it (the middle line along the picture's top): lanes,
// their dashes, the kerb and the verge. The texture holds the pattern twice
// side by side, `patternUnits` wide each, at `unit` pixels per world unit.
Sprite roadHalfTexture(float patternUnits, float height, float unit, const std::vector<float>& laneEdges,
                       float asphaltTo);
// The dashed middle line, `length` units long, dashes repeating every `period`.
Sprite middleLine(float length, float period, float width);
// A heart of the health row: full in the side's colour, or an empty outline.
Sprite heartSprite(Color side, bool full);

}  // namespace duel::trafficjam
