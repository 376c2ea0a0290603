#pragma once
#include <array>
#include <optional>

#include "engine/core/Component.h"
#include "engine/input/VirtualFinger.h"
#include "engine/render/SpriteRenderer.h"
#include "shell/keys/GameKeys.h"

namespace duel {

// Moves each side's virtual finger from its keys or pad, the way the game's
// bindings say; with the aim on points, shows the side's highlight ring while
// a keyboard or pad was the last input used. The blue side's keys rest while
// the bot plays blue.
class KeyFingers : public Component {
 public:
  static constexpr int kCursorOrder = 900;  // over the game's pictures
  GameKeys keys;

  void onFirstFrame() override;
  void onFrame() override;
  void onDisabled() override;

  // The highlight's place, while the side aims at points.
  std::optional<Vec2> cursor(Side s) const { return sides_[static_cast<int>(s)].cursor; }
  // The next point from `from` in direction `dir` (a unit axis), or `from` when none lies that way.
  static Vec2 step(Vec2 from, Vec2 dir, const std::vector<Vec2>& points);

 private:
  struct SideState {
    explicit SideState(int fingerId) : finger(fingerId) {}
    VirtualFinger finger;
    std::optional<Vec2> cursor;
    Vec2 anchor{0.f}, pull{0.f};
    bool liftNext = false;  // pressed and let go within one frame: lift on the next
    Ref<SpriteRenderer> ring;
  };
  void drive(Side s, const SideKeys& k, SideState& st);
  void steer(Side s, const SideKeys& k, SideState& st);

  std::array<SideState, 2> sides_{SideState(VirtualFinger::kFirstId), SideState(VirtualFinger::kFirstId + 1)};
};

}  // namespace duel
