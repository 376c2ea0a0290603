#include "common/input/SideTouches.h"

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/UiSystem.h"

namespace duel {

std::vector<SideTouch> touchesBySide(const Scene& scene, const Camera& camera, float lineY, std::optional<Side> onLine) {
  const Input& input = scene.engine().input;
  std::vector<SideTouch> out;
  for (const Touch& t : input.allTouches()) {
    // A finger a widget has held since an earlier frame (a joystick's) is
    // the widget's and hides nothing: the other player's taps still count.
    const bool widgets = input.isCaptured(t.fingerId);
    if (widgets && !t.began()) continue;
    if (widgets || isPointerOverUi(scene, t.position)) break;
    SideTouch st{t, Vec2(camera.screenToWorld(t.position)), onLine};
    if (st.world.y < lineY) st.side = Side::Red;
    if (st.world.y > lineY) st.side = Side::Blue;
    out.push_back(st);
  }
  return out;
}

}  // namespace duel
