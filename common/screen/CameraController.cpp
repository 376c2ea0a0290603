#include "common/screen/CameraController.h"

#include <cmath>

#include "common/screen/ScreenMetrics.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"

namespace duel {

double CameraController::roundedRatio(double width, double height) {
  // nearbyint rounds in the default mode: to nearest, a tie to the even digit.
  return std::nearbyint(width / height * 1000.0) / 1000.0;
}

void CameraController::onFirstFrame() {
  if (!cam) cam = Ref<Camera>(entity().get<Camera>());
  if (!cam) cam = Ref<Camera>(Camera::main(scene()));
  auto px = screen::sizeFor(*this);
  if (!cam || !px) return;
  double r = roundedRatio(px->x, px->y);
  double a = (r - kNarrowest) / kSpan;
  aspect = static_cast<float>(a);
  if (a >= 0.5) cam->size = kCloseSize;
}

}  // namespace duel
