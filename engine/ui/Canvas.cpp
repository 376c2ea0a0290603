/*
 * Flattens an entity subtree into a parent-first list of screen frames and draws it. drawScreen
 * asks nodes() for the list, and walk hands each child the frame, scale and clip box worked out
 * for its parent. The list is rebuilt on each call, so a moved or resized rect shows at the next
 * draw.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiMask.h"
#include "engine/ui/UiSystem.h"

namespace duel {

// A 540 × 1920 screen against 1080 × 1920 has logs -0.693 and 0, so match 0 gives 0.5, match 1
// gives 1 and match 0.5 gives 0.707. The size tests are negated so that NaN also takes the
// fallback.
float Canvas::scaleFor(Vec2 screen, Vec2 reference, float match) {
  if (!(reference.x > 0.f && reference.y > 0.f)) reference = kReferenceResolution;
  if (!(screen.x > 0.f && screen.y > 0.f)) return 1.f;
  float m = std::isfinite(match) ? std::clamp(match, 0.f, 1.f) : 0.f;
  float lw = std::log(screen.x / reference.x), lh = std::log(screen.y / reference.y);
  return std::exp(lw + (lh - lw) * m);
}

float Canvas::scale() const { return scaleFor(scene().engine().screenSize, referenceResolution, matchWidthOrHeight); }

UiFrame Canvas::rootFrame(Vec2 screen) {
  UiFrame f;
  f.max = screen;
  return f;
}

namespace {

// clip and clipped are passed by value: a mask narrows them for its own entity and its
// descendants, while its siblings keep the parent's box.
void walk(Entity& e, const UiFrame& frame, float scale, bool clipped, Vec4 clip, std::vector<UiNode>& out) {
  if (auto* mask = e.get<UiMask>(); mask && mask->isLive()) {
    Vec4 box = frame.screenBounds();
    clip = clipped ? intersectBoxes(clip, box) : box;
    clipped = true;
  }
  out.push_back({&e, frame, scale, clipped, clip});
  for (Transform* t : e.transform().children()) {
    Entity& child = t->entity();
    if (!child.activeSelf() || child.isDestroying() || child.get<Canvas>()) continue;  // a nested canvas draws itself
    RectLayout* layout = child.get<RectLayout>();
    walk(child, layout ? layout->frameIn(frame, scale) : frame, scale, clipped, clip, out);
  }
}

}  // namespace

std::vector<UiNode> Canvas::nodes() const {
  std::vector<UiNode> out;
  walk(entity(), rootFrame(scene().engine().screenSize), scale(), false, {}, out);
  return out;
}

void Canvas::drawScreen(const DrawContext& ctx) const {
  bool clipOn = false;
  Vec4 current{0.f};
  for (const UiNode& n : nodes()) {
    // The backend is told only when the clip changes, so runs of nodes under one mask share a
    // single setClip.
    if (n.clipped != clipOn || (n.clipped && n.clip != current)) {
      if (n.clipped) {
        Vec2 lo = ctx.toTarget(Vec3(n.clip.x, n.clip.y, 0.f));
        Vec2 hi = ctx.toTarget(Vec3(n.clip.x + n.clip.z, n.clip.y + n.clip.w, 0.f));
        ctx.backend().setClip({lo.x, lo.y, hi.x - lo.x, hi.y - lo.y});
      } else {
        ctx.backend().setClip({0.f, 0.f, -1.f, -1.f});
      }
      clipOn = n.clipped;
      current = n.clip;
    }
    for (auto& c : n.entity->components())
      if (auto* g = dynamic_cast<const UiGraphic*>(c.get()); g && g->isLive()) g->drawUi(ctx, n.frame, n.scale);
  }
  // Without this a clip left on by the last node would also cut whatever is drawn next.
  if (clipOn) ctx.backend().setClip({0.f, 0.f, -1.f, -1.f});
}

void Canvas::onCreated() {
  if (!entity().get<RectLayout>()) entity().add<RectLayout>()->stretch();
  scene().system<UiSystem>();
}

}  // namespace duel
