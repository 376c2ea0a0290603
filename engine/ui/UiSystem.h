#pragma once
#include <map>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneSystem.h"

namespace duel {

class Entity;
class Scene;
class UiControl;

// Hands fingers to the interface. Right after the frame's touches are read,
// every touch that begins over a touchable widget of a live canvas (a
// control, or a graphic with raycastTarget on: a panel blocks what lies
// behind it) is captured, so the game never sees it, and routed to the
// nearest control at or above that widget that takes fingers. Its moves and
// its release go to that control until it lifts. The top-most widget (the
// last one drawn) wins; each finger drives at most one control and each
// control at most one finger. A finger on a button inside a scroll view that
// moves more than dragThreshold becomes a scroll instead of a click.
class UiSystem : public SceneSystem {
 public:
  explicit UiSystem(Scene& scene) : scene_(scene) {}

  float dragThreshold = 24.f;  // reference units

  void onInput() override;

  // The top-most touchable widget's entity under a screen point, or null.
  static Entity* hitTest(const Scene& scene, Vec2 screenPoint);
  // The control a finger drives now, or null.
  UiControl* controlOf(int fingerId) const;

 private:
  struct Route {
    Ref<UiControl> control;
    Vec2 pressPosition{0.f};
    Vec2 lastPosition{0.f};
  };
  void press(int fingerId, Vec2 position);
  void release(std::map<int, Route>::iterator it, bool lifted, Vec2 position);
  void handOver(Route& r, UiControl& to, int fingerId, Vec2 position);

  Scene& scene_;
  std::map<int, Route> routes_;
};

// Whether a screen point lies over a touchable widget of a live canvas.
bool isPointerOverUi(const Scene& scene, Vec2 screenPoint);

}  // namespace duel
