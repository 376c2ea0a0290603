#include "common/screen/WidthScaler.h"

#include <cmath>

#include "common/screen/ScreenMetrics.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"

namespace duel {

void WidthScaler::onFirstFrame() {
  if (!(std::isfinite(widthOfSprite) && widthOfSprite > 0.f)) {
    DebugLog::write("'" + entity().name + "': a sprite width of " + std::to_string(widthOfSprite) +
                    " cannot be stretched to the screen.");
    return;
  }
  Camera* cam = screen::mainCameraFor(*this);
  if (!cam) return;
  float width = glm::distance(cam->viewportToWorld({0.f, 0.f}), cam->viewportToWorld({1.f, 0.f}));
  Vec3 s = transform().localScale();
  // The depth scale stays: a zero would leave the object without an inverse matrix.
  transform().setLocalScale(Vec3(width / widthOfSprite, s.y, s.z));
}

}  // namespace duel
