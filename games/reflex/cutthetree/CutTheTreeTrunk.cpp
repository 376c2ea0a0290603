/*
 * After each frame, reuses trunk segments that have sunk below the ground as new ones at the far
 * end, then fades whatever the carrier holds by height.
 */
#include "games/reflex/cutthetree/CutTheTreeTrunk.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Entity.h"
#include "engine/render/SpriteRenderer.h"

namespace duel {

// The sign cancels, so both trees share this: red's clearY -1.1 and goneY -0.2 give 0.5 at y
// -0.65.
float CutTheTreeTrunk::visibility(float y) const {
  const float span = (goneY - clearY) * towardsFarEnd;
  if (span <= 0.f) return 1.f;
  return std::clamp((goneY - y) * towardsFarEnd / span, 0.f, 1.f);
}

void CutTheTreeTrunk::onAfterFrame() {
  if (!carrier) return;
  // A segment whose top has gone under the ground goes round to the far end.
  const float loop = segment * static_cast<float>(segments.size());
  for (const Ref<Entity>& s : segments) {
    if (!s) continue;
    Transform& t = s->transform();
    const float top = t.position().y + towardsFarEnd * segment * 0.5f;
    if ((top - groundY) * towardsFarEnd < 0.f) {
      Vec3 p = t.localPosition();
      t.setLocalPosition(Vec3(p.x, p.y + towardsFarEnd * loop, p.z));
    }
  }
  // Runs after the wrap so a moved segment takes its new height's alpha at once.
  for (SpriteRenderer* r : carrier->getAllInChildren<SpriteRenderer>()) {
    const float y = r->entity().transform().position().y;
    r->setAlpha(visibility(y));
  }
}

}  // namespace duel
