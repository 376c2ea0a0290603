#include "common/screen/RectBoundsToSpriteScale.h"

#include "common/screen/ScreenMetrics.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"

namespace duel {

void RectBoundsToSpriteScale::onFirstFrame() {
  if (!renderer) renderer = Ref<SpriteRenderer>(entity().get<SpriteRenderer>());
  RectToScale();
}

void RectBoundsToSpriteScale::RectToScale() {
  if (!rectTransform || !renderer) return;
  Camera* cam = screen::mainCameraFor(*this);
  if (!cam) return;
  Vec2 corners[4];  // bottom left, bottom right, top right, top left
  rectTransform->frame().screenCorners(corners);
  Vec2 size = Vec2(cam->screenToWorld(corners[2])) - Vec2(cam->screenToWorld(corners[0]));
  Vec2 sprite = renderer->drawnSize();
  if (!(sprite.x > 0.f && sprite.y > 0.f)) {
    DebugLog::write("'" + entity().name + "': its sprite has no size to scale to the rectangle.");
    return;
  }
  // The depth scale stays: a flat sprite has no depth, and a zero would leave
  // the object's matrix without an inverse for anything placed under it.
  float depth = transform().localScale().z;
  transform().setLocalScale(Vec3(size.x / sprite.x, size.y / sprite.y, depth));
}

}  // namespace duel
