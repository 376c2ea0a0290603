#pragma once
#include "engine/core/Math.h"

namespace duel {

// The shot a paddle's motion gives the ball, shared by the human paddles and
// the bot: at least half of it forward, and never wider than the two far
// corners of the opponent's half.
namespace PingPongStroke {

// Rotates `v` about the screen's normal by `degrees`, counter-clockwise.
Vec2 RotateVectorToAngle(Vec2 v, float degrees);

// The direction of a stroke moving the paddle by `motion`, kept inside the
// cone from the paddle towards the corners `pos1` (the one at the smaller
// angle) and `pos2`. `upwards` is red's paddle, shooting towards the top.
Vec2 direction(Vec2 motion, Vec2 pos1, Vec2 pos2, bool upwards);

// The speed factor of a stroke: the farther the paddle has to travel to its
// target, the harder the hit; 1 up to 0.4 units, 2 from 0.8 units.
float multiplier(Vec2 target, Vec2 last);

}  // namespace PingPongStroke
}  // namespace duel
