#include "common/screen/ScreenBordersPoly.h"

#include "common/screen/ScreenMetrics.h"
#include "engine/core/Entity.h"

namespace duel {

void ScreenBordersPoly::onFirstFrame() {
  poly = Ref<PolygonCollider>(entity().get<PolygonCollider>());
  if (!poly) poly = Ref<PolygonCollider>(entity().add<PolygonCollider>());
  cam = Ref<Camera>(screen::mainCameraFor(*this));
  if (!cam) return;

  const Vec2 viewport[4] = {{0.f, 0.f}, {0.f, 1.f}, {1.f, 1.f}, {1.f, 0.f}};
  const Vec2 outwards[4] = {{-1.f, -1.f}, {-1.f, 1.f}, {1.f, 1.f}, {1.f, -1.f}};
  for (int i = 0; i < 4; ++i) {
    innerCorners[i] = Vec2(cam->viewportToWorld(viewport[i]));
    outerCorners[i] = innerCorners[i] + outwards[i] * thickness;
  }

  // Our polygon collider fills every outline it is given (it knows no holes),
  // so the frame goes in as its four sides, each the band between an inner
  // edge and the outer edge beyond it.
  std::vector<std::vector<Vec2>> sides;
  for (int i = 0; i < 4; ++i) {
    int j = (i + 1) % 4;
    sides.push_back({innerCorners[i], outerCorners[i], outerCorners[j], innerCorners[j]});
  }
  poly->setPaths(std::move(sides));
}

}  // namespace duel
