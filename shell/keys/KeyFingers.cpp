#include "shell/keys/KeyFingers.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/Camera.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/render/art/Sprites.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectLayout.h"
#include "shell/GameManager.h"

namespace duel {

namespace {
// Sideways distance counts this much more than distance ahead when choosing
// the next point, so the highlight keeps to its row or column.
constexpr float kSidewaysWeight = 2.5f;
constexpr int kRingPixels = 128;
constexpr float kRingThickness = 14.f;

Vec2 nearest(Vec2 from, const std::vector<Vec2>& points) {
  Vec2 best = points.front();
  for (Vec2 p : points)
    if (glm::distance(p, from) < glm::distance(best, from)) best = p;
  return best;
}
}  // namespace

Vec2 KeyFingers::step(Vec2 from, Vec2 dir, const std::vector<Vec2>& points) {
  constexpr float kAhead = 1e-3f;
  std::optional<Vec2> best;
  float bestScore = 0.f;
  for (Vec2 p : points) {
    const Vec2 d = p - from;
    const float ahead = glm::dot(d, dir);
    if (ahead <= kAhead) continue;
    const float score = ahead + kSidewaysWeight * std::abs(d.x * dir.y - d.y * dir.x);
    if (!best || score < bestScore) {
      best = p;
      bestScore = score;
    }
  }
  return best.value_or(from);
}

void KeyFingers::onFirstFrame() {
  for (int s = 0; s < 2; ++s) {
    if (keys.side(static_cast<Side>(s)).aim != SideKeys::Aim::Points) continue;
    Entity* e = scene().create(s == 0 ? "RedKeyCursor" : "BlueKeyCursor");
    auto* ring = e->add<SpriteRenderer>(art::ring(kRingPixels, kRingThickness, s == 0 ? colors::red : colors::blue));
    ring->orderInLayer = kCursorOrder;
    e->setActive(false);
    sides_[s].ring = ring;
  }
}

void KeyFingers::onDisabled() {
  if (!Engine::exists()) return;
  for (SideState& st : sides_) st.finger.lift(scene().engine().input);
}

void KeyFingers::onFrame() {
  for (int s = 0; s < 2; ++s) drive(static_cast<Side>(s), keys.side(static_cast<Side>(s)), sides_[s]);
}

void KeyFingers::drive(Side side, const SideKeys& k, SideState& st) {
  Input& input = scene().engine().input;
  const Controls& c = input.controls();
  const Camera* cam = Camera::main(scene());
  const bool botPlaysBlue = side == Side::Blue && !GameManager::Instance().IsPlayerVsPlayer;
  const bool active = cam && !botPlaysBlue && (!k.active || k.active(scene()));
  auto showRing = [&](bool shown) {
    if (!st.ring) return;
    st.ring->entity().setActive(shown);
    if (shown && st.cursor) {
      st.ring->entity().transform().setPosition(Vec3(*st.cursor, 0.f));
      const float px = static_cast<float>(kRingPixels) / st.ring->sprite().pixelsPerUnit;
      st.ring->entity().transform().setLocalScale(Vec3(k.cursorSize / px));
    }
  };
  if (!active) {
    st.finger.lift(input);
    st.liftNext = false;
    showRing(false);
    return;
  }

  if (k.aim == SideKeys::Aim::Stick) {
    steer(side, k, st);
    return;
  }

  Vec2 at(0.f);
  switch (k.aim) {
    case SideKeys::Aim::Fixed:
      at = k.at ? k.at(scene()) : Vec2(0.f);
      break;
    case SideKeys::Aim::Points: {
      const std::vector<Vec2> pts = k.points ? k.points(scene()) : std::vector<Vec2>{};
      if (pts.empty()) {
        st.finger.lift(input);
        showRing(false);
        return;
      }
      // Points that move (a mole rising) carry the highlight with them.
      st.cursor = nearest(st.cursor.value_or(k.at ? k.at(scene()) : pts[pts.size() / 2]), pts);
      const std::pair<Action, Vec2> dirs[] = {
          {Action::Up, {0.f, 1.f}}, {Action::Down, {0.f, -1.f}}, {Action::Left, {-1.f, 0.f}}, {Action::Right, {1.f, 0.f}}};
      for (auto [action, dir] : dirs)
        if (c.pressed(side, action)) st.cursor = step(*st.cursor, dir, pts);
      at = *st.cursor;
      break;
    }
    case SideKeys::Aim::Stick:
      break;
    case SideKeys::Aim::Drag:
      if (!st.finger.isDown()) {
        st.anchor = k.at ? k.at(scene()) : Vec2(0.f);
        st.pull = Vec2(0.f);
      } else if (c.aimIsStick(side)) {
        st.pull = c.aim(side) * k.reach;  // the stick is a position
      } else {
        st.pull += c.aim(side) * k.speed * gameClock().frameTime;  // keys are a direction to move in
      }
      if (glm::length(st.pull) > k.reach) st.pull = glm::normalize(st.pull) * k.reach;
      at = st.anchor + st.pull;
      break;
  }
  showRing(k.aim == SideKeys::Aim::Points && c.lastDevice() != InputDevice::Touch);

  bool down = st.finger.isDown() ? c.held(side, Action::Main) : c.pressed(side, Action::Main);
  if (st.liftNext) down = false;
  st.liftNext = !st.finger.isDown() && down && !c.held(side, Action::Main);
  if (st.finger.isDown() && !k.second.empty() && c.pressed(side, Action::Second)) {
    input.virtualFingerCancel(st.finger.id());
    st.finger.forget();
    return;
  }
  st.finger.update(input, down, cam->worldToScreen(Vec3(at, 0.f)));
}

// The finger lands on the base's centre first (a floating base is placed
// where it lands), then rests pushed towards the aim: a direction key all
// the way to the rim, a pad's stick as far as it is pushed. No aim lifts it.
void KeyFingers::steer(Side side, const SideKeys& k, SideState& st) {
  // Just short of the rim, so a base that follows the finger is not dragged along.
  constexpr float kFullPush = 0.99f;
  Input& input = scene().engine().input;
  const Controls& c = input.controls();
  Joystick* stick = k.stick ? k.stick(scene()) : nullptr;
  const Vec2 aim = c.aim(side);
  if (!stick || !stick->acceptsFinger() || !stick->baseImage() || glm::length(aim) <= 0.f) {
    st.finger.lift(input);
    return;
  }
  const UiFrame base = stick->baseImage()->entity().get<RectLayout>()->frame();
  if (!st.finger.isDown()) {
    st.anchor = base.toScreenPoint(base.localCenter());
    st.finger.update(input, true, st.anchor);
    return;
  }
  const float radius = 0.5f * base.size().x * base.screenScale();
  const Vec2 push = glm::length(aim) > 1.f ? glm::normalize(aim) : aim;
  st.finger.update(input, true, st.anchor + push * radius * kFullPush);
}

}  // namespace duel
