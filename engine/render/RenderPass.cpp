/*
 * Turns a scene into one backend frame. Live components are sorted into cameras, drawables and
 * overlays; each camera then draws the same ordered drawables through its own clip rectangle, and
 * the overlays follow without a camera or clip.
 */
#include "engine/render/RenderPass.h"

#include <algorithm>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/render/Drawable.h"

namespace duel {

namespace {
int drawCount = 0;
}

int RenderPass::lastDrawCount() { return drawCount; }

void RenderPass::render(const Scene& scene, RenderBackend& backend) {
  drawCount = 0;
  Vec2 screen = scene.engine().screenSize;
  Vec2 target = backend.size();
  // Scale from screen units to target pixels: a screen 800 wide on a target 1600 wide gives 2.
  Vec2 s2t(target.x / screen.x, target.y / screen.y);

  std::vector<const Camera*> cams;
  std::vector<const Drawable*> drawables;
  std::vector<const ScreenDrawable*> overlays;
  for (Component* c : scene.components()) {
    if (!c || !c->isLive()) continue;
    // The first matching type wins, so a component lands in one group at most.
    if (auto* cam = dynamic_cast<const Camera*>(c)) cams.push_back(cam);
    else if (auto* d = dynamic_cast<const Drawable*>(c)) drawables.push_back(d);
    else if (auto* o = dynamic_cast<const ScreenDrawable*>(c)) overlays.push_back(o);
  }
  std::stable_sort(cams.begin(), cams.end(), [](auto* a, auto* b) { return a->depth < b->depth; });

  struct Keyed {
    const Drawable* d;
    float z;
  };
  std::vector<Keyed> sorted;
  sorted.reserve(drawables.size());
  // Depth is read once per drawable, rather than in every comparison of the sort.
  for (auto* d : drawables) sorted.push_back({d, d->transform().position().z});
  // Stable, so drawables equal in layer, order and z keep the scene's component order and do not
  // swap between frames.
  std::stable_sort(sorted.begin(), sorted.end(), [](const Keyed& a, const Keyed& b) {
    if (a.d->sortingLayer != b.d->sortingLayer) return a.d->sortingLayer < b.d->sortingLayer;
    if (a.d->orderInLayer != b.d->orderInLayer) return a.d->orderInLayer < b.d->orderInLayer;
    return a.z > b.z;  // farther from the camera (larger z) first
  });

  backend.begin(colors::black);
  for (const Camera* cam : cams) {
    Vec4 r = cam->pixelRect();
    Vec4 tr{r.x * s2t.x, r.y * s2t.y, r.z * s2t.x, r.w * s2t.y};
    // Written as a negation so that NaN sizes are skipped too.
    if (!(tr.z > 0.f && tr.w > 0.f)) continue;  // a view with no area shows nothing
    backend.setClip(tr);
    if (cam->clearBackground) backend.clearRect(tr, cam->background);
    DrawContext ctx(backend, cam, s2t);
    for (const Keyed& k : sorted) {
      // The mask keeps the shift within 32 bits, so layer 32 shares a bit with layer 0.
      if (!(cam->cullingMask & (1u << (k.d->entity().layer & 31)))) continue;
      k.d->draw(ctx);
      // Counts draws, not drawables: one seen by two cameras adds 2.
      ++drawCount;
    }
  }
  // The negative width lifts the last camera's clip, which would otherwise cut off the overlays.
  backend.setClip({0, 0, -1, -1});
  std::stable_sort(overlays.begin(), overlays.end(),
                   [](auto* a, auto* b) { return a->screenOrder() < b->screenOrder(); });
  DrawContext screenCtx(backend, nullptr, s2t);
  for (auto* o : overlays) {
    o->drawScreen(screenCtx);
    ++drawCount;
  }
  backend.end();
}

}  // namespace duel
