/*
 * Turns requests to move, turn, scale, colour or shake something into motions and starts them in
 * the scene of their owner. Most factories wrap the target in a getter and a setter, and
 * startMotion does the common checks before the scene's TweenSystem takes over. Getters run when
 * the tween begins, not here. Unusable targets give an empty handle, while a bad duration or speed
 * leaves a tween of zero length.
 */
#include "engine/tween/Tweens.h"

#include <cmath>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace duel::tween {

namespace {

Scene* sceneOf(const Tracked& owner) {
  if (auto* e = dynamic_cast<const Entity*>(&owner)) return &e->scene();
  if (auto* c = dynamic_cast<const Component*>(&owner)) return &c->scene();
  return nullptr;
}

TweenRef refuse(const std::string& why) {
  DebugLog::write("Tween not started: " + why + ".");
  return {};
}

float checkedSeconds(float seconds, const char* what) {
  // NaN and infinity fail the first test, negatives the second; 0 passes without a log line.
  if (std::isfinite(seconds) && seconds >= 0.f) return seconds;
  std::ostringstream line;
  line << "Tween " << what << " of " << seconds << " is not a usable number of seconds; it finishes at once.";
  DebugLog::write(line.str());
  return 0.f;
}

// The function keeps a reference to the transform, so the tween that uses it must be owned by that
// entity: it checks the owner's life before it calls.
std::function<Vec3()> positionOf(Transform& t, Space space) {
  if (space == Space::World) return [&t] { return t.position(); };
  return [&t] { return t.localPosition(); };
}
std::function<void(Vec3)> placeAt(Transform& t, Space space) {
  if (space == Space::World) return [&t](Vec3 p) { t.setPosition(p); };
  return [&t](Vec3 p) { t.setLocalPosition(p); };
}

TweenRef startVec3(Entity& e, std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 to, float seconds,
                   ValueMotion<Vec3>::StartFix fix = nullptr) {
  if (!tweenmath::finite(to)) return refuse("the target of '" + e.name + "' is not a finite number");
  return startMotion(e, std::make_unique<ValueMotion<Vec3>>(std::move(get), std::move(set), to, std::move(fix)),
                     seconds);
}

// A cast across to the component side, which carries the life and the scene a tween needs; null
// when the object is no component.
Component* componentOf(Tintable& target) { return dynamic_cast<Component*>(&target); }

}  // namespace

TweenRef startMotion(const Tracked& owner, std::unique_ptr<TweenMotion> motion, float seconds) {
  Scene* scene = sceneOf(owner);
  if (!scene) return refuse("its owner is neither an entity nor a component");
  if (!owner.isAlive()) return refuse("its owner is already destroyed");
  if (!motion) return refuse("it has no getter, no setter or a target that is not a finite number");
  // The duration is checked last, so a refused tween logs only the reason for its refusal.
  return scene->system<TweenSystem>().start(std::move(motion), owner, checkedSeconds(seconds, "duration"));
}

TweenRef travel(Entity& e, Vec3 to, float seconds, Space space) {
  Transform& t = e.transform();
  return startVec3(e, positionOf(t, space), placeAt(t, space), to, seconds);
}

TweenRef travelAxis(Entity& e, Axis axis, float to, float seconds, Space space) {
  if (!std::isfinite(to)) return refuse("the target of '" + e.name + "' is not a finite number");
  // Used as an index into Vec3, so the order X, Y, Z in Axis must stay.
  int i = static_cast<int>(axis);
  auto get = positionOf(e.transform(), space);
  auto set = placeAt(e.transform(), space);
  return startMotion(e,
                     std::make_unique<ValueMotion<float>>([get, i] { return get()[i]; },
                                                          [get, set, i](float v) {
                                                            Vec3 p = get();  // the other axes as they are now
                                                            p[i] = v;
                                                            set(p);
                                                          },
                                                          to),
                     seconds);
}

TweenRef travelAtSpeed(Entity& e, Vec3 to, float unitsPerSecond, Space space) {
  // Starts with zero length and gets its speed straight after, which is accepted because the tween
  // is still waiting. When it begins, 10 units at 4 a second make 2.5 s. With a bad speed the zero
  // length stays.
  TweenRef ref = travel(e, to, 0.f, space);
  if (std::isfinite(unitsPerSecond) && unitsPerSecond > 0.f) return ref.atSpeed(unitsPerSecond);
  std::ostringstream line;
  line << "Tween speed of " << unitsPerSecond << " for '" << e.name
       << "' is not a usable number of units per second; it finishes at once.";
  DebugLog::write(line.str());
  return ref;
}

TweenRef hop(Entity& e, Vec3 to, float height, int hops, float seconds, Space space) {
  // startMotion can't look inside a motion, so the numbers are checked before it is built.
  if (!tweenmath::finite(to) || !std::isfinite(height))
    return refuse("the hop of '" + e.name + "' has a target or height that is not a finite number");
  Transform& t = e.transform();
  return startMotion(e, std::make_unique<JumpMotion>(positionOf(t, space), placeAt(t, space), to, height, hops),
                     seconds);
}

TweenRef turn(Entity& e, Vec3 eulerDegrees, float seconds, Turn way, Space space) {
  Transform& t = e.transform();
  std::function<Vec3()> get;
  std::function<void(Vec3)> set;
  if (space == Space::World) {
    get = [&t] { return t.euler(); };
    set = [&t](Vec3 d) { t.setEuler(d); };
  } else {
    get = [&t] { return t.localEuler(); };
    set = [&t](Vec3 d) { t.setLocalEuler(d); };
  }
  ValueMotion<Vec3>::StartFix shortest;
  if (way == Turn::Shortest) {
    // Start from the angles equal to the present ones that lie within half a
    // turn of the target, so the target itself is written at the end.
    shortest = [](Vec3 from, Vec3 to) {
      // From 10° to 350° the difference of 340 wraps to −20, so the start becomes 370 and the turn
      // runs down to 350. Each axis is wrapped by itself.
      return to - Vec3(wrapAngle(to.x - from.x), wrapAngle(to.y - from.y), wrapAngle(to.z - from.z));
    };
  }
  return startVec3(e, std::move(get), std::move(set), eulerDegrees, seconds, std::move(shortest));
}

TweenRef resize(Entity& e, Vec3 scale, float seconds) {
  Transform& t = e.transform();
  return startVec3(
      e, [&t] { return t.localScale(); }, [&t](Vec3 s) { t.setLocalScale(s); }, scale, seconds);
}

TweenRef resize(Entity& e, float uniform, float seconds) { return resize(e, Vec3(uniform), seconds); }

TweenRef fade(Tintable& target, float alpha, float seconds) {
  Component* owner = componentOf(target);
  if (!owner) return refuse("a fade needs a tintable component of a scene entity");
  // The component is the owner, not its entity, so the tween ends with the very object the lambdas
  // refer to.
  return drive<float>(
      *owner, [&target] { return target.alpha(); }, [&target](float a) { target.setAlpha(a); }, alpha, seconds);
}

TweenRef tint(Tintable& target, Color color, float seconds) {
  Component* owner = componentOf(target);
  if (!owner) return refuse("a colour change needs a tintable component of a scene entity");
  // All four channels are mixed, so `color` must carry the alpha wanted at the end.
  return drive<Color>(
      *owner, [&target] { return target.tint(); }, [&target](Color c) { target.setTint(c); }, color, seconds);
}

TweenRef shake(Entity& e, float seconds, ShakeSettings settings) {
  if (!tweenmath::finite(settings.strength) || !std::isfinite(settings.vibrato) ||
      !std::isfinite(settings.randomness))
    return refuse("the shake of '" + e.name + "' has a setting that is not a finite number");
  // Checked before the motion is built, because the number of legs depends on it; startMotion then
  // gets a usable value and logs no second line.
  float s = checkedSeconds(seconds, "duration");
  // Linear replaces the default QuadOut, so each leg takes the same time.
  return startMotion(e, std::make_unique<ShakeMotion>(e.transform(), s, settings), s).ease(Ease::Linear);
}

}  // namespace duel::tween
