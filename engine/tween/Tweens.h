#pragma once
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/Entity.h"
#include "engine/core/Tintable.h"
#include "engine/tween/JumpMotion.h"
#include "engine/tween/ShakeMotion.h"
#include "engine/tween/TweenRef.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/ValueMotion.h"

namespace duel {

enum class Space { World, Local };
enum class Axis { X, Y, Z };
enum class Turn {
  Shortest,  // to the same angles by the short way round (350° to 10° is +20°)
  Absolute,  // to exactly these numbers, whole turns included (0° to 720° spins twice)
};

// Starting tweens. Each one runs in its target's scene, starts from the values
// the target has when its delay is over, and ends with its target. Bad input
// (a non-finite target, a missing scene) writes a line to the debug log and
// gives back an empty handle that does nothing; a negative or non-finite
// duration or speed is logged and the tween finishes at once.
namespace tween {

// Moves the position (world or local) to `to`.
TweenRef travel(Entity& e, Vec3 to, float seconds, Space space = Space::World);
// Moves one coordinate only; the other two stay free for other code.
TweenRef travelAxis(Entity& e, Axis axis, float to, float seconds, Space space = Space::World);
// Like travel, with the duration taken from the distance when it starts.
TweenRef travelAtSpeed(Entity& e, Vec3 to, float unitsPerSecond, Space space = Space::World);
// Travels to `to` in `hops` arcs of `height` along +y.
TweenRef hop(Entity& e, Vec3 to, float height, int hops, float seconds, Space space = Space::World);
// Turns to Euler angles in degrees.
TweenRef turn(Entity& e, Vec3 eulerDegrees, float seconds, Turn way = Turn::Shortest, Space space = Space::World);
// Local scale.
TweenRef resize(Entity& e, Vec3 scale, float seconds);
TweenRef resize(Entity& e, float uniform, float seconds);
// Alpha or whole colour of a sprite, an image, a text: any Tintable component.
TweenRef fade(Tintable& target, float alpha, float seconds);
TweenRef tint(Tintable& target, Color color, float seconds);
// Jitters the local position around where it starts and puts it back exactly
// there at the end. No ease by default (Linear).
TweenRef shake(Entity& e, float seconds, ShakeSettings settings = {});

// Runs a motion of one's own on `owner` (an entity or a component): the tween
// ends when `owner` is destroyed. A null motion is logged as bad input.
TweenRef startMotion(const Tracked& owner, std::unique_ptr<TweenMotion> motion, float seconds);

// Any float, Vec2, Vec3 or Color through a getter and a setter. `owner` is the
// entity or component whose life the getter and setter depend on:
//   tween::drive<float>(*this, [this] { return power; }, [this](float v) { power = v; }, 1.f, 0.5f);
template <TweenValue T>
TweenRef drive(const Tracked& owner, std::type_identity_t<std::function<T()>> get,
               std::type_identity_t<std::function<void(T)>> set, T to, float seconds) {
  if (!get || !set || !tweenmath::finite(to)) return startMotion(owner, nullptr, seconds);
  return startMotion(owner, std::make_unique<ValueMotion<T>>(std::move(get), std::move(set), to), seconds);
}

}  // namespace tween
}  // namespace duel
