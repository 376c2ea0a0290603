#pragma once
#include "engine/render/art/Paint.h"
#include "engine/render/art/Sprites.h"

// Square game icons, `sizePx` across, flat and bright with a darker edge
// where it helps them read at a glance. Same sizing and sharing as Sprites.h.
namespace duel::art {

enum class Mood { Happy, Neutral, Angry };

// An open palm, fingers up, thumb to the right.
Sprite hand(int sizePx, Color color = palette::skin);
// A shaded ball with a highlight at the top left.
Sprite ball(int diameterPx, Color color);
Sprite coin(int diameterPx, Color color = palette::gold);
// The X and O marks of a board.
Sprite cross(int sizePx, Color color);
Sprite nought(int sizePx, Color color);
Sprite crown(int sizePx, Color color = palette::gold);
Sprite trophy(int sizePx, Color color = palette::gold);
// Points left, for the back control.
Sprite backArrow(int sizePx, Color color = colors::white);
Sprite check(int sizePx, Color color = palette::green);
// Happy, neutral or angry, e.g. the Easy, Medium and Hard bots.
Sprite face(int sizePx, Mood mood, Color color = palette::sunny);
Sprite clock(int sizePx, Color rim);
// A disc with a number on it.
Sprite numberBadge(int sizePx, int number, Color fill, Color text = colors::white);
// A die showing 1 … 6 (other values are logged and held to that range).
Sprite dice(int sizePx, int value, Color fill = palette::paper, Color pips = palette::ink);

}  // namespace duel::art
