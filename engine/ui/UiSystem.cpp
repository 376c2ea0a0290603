/*
 * Routes touches to controls. Each frame onInput first ends routes that cannot go on, then walks
 * the touches: a new one goes to press, which hit tests and opens a route, an ended one to
 * release, and a moved one to its control or, past the drag threshold, through handOver to a
 * scroll view. routes_ and a control's finger_ record the same pairing from both sides, so these
 * methods must change them together. Handlers may switch off or destroy other controls, so a
 * route's control is checked again before it is used.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiControl.h"
#include "engine/ui/UiGraphic.h"

namespace duel {

namespace {

// A control counts while it is live, even when not interactable, so a greyed button still blocks
// what lies behind it.
bool touchable(const Entity& e) {
  for (auto& c : e.components()) {
    if (!c->isLive()) continue;
    if (dynamic_cast<const UiControl*>(c.get())) return true;
    if (auto* g = dynamic_cast<const UiGraphic*>(c.get()); g && g->raycastTarget) return true;
  }
  return false;
}

// The nearest control at or above e (up to its canvas) that takes fingers.
UiControl* controlFor(Entity* e) {
  // Controls that refuse fingers are passed over, so a touch on a greyed button can still reach a
  // scroll view around it.
  for (; e; e = e->parent()) {
    for (auto& c : e->components())
      if (auto* ctl = dynamic_cast<UiControl*>(c.get()); ctl && ctl->acceptsFinger()) return ctl;
    // Checked after the components, so a control on the canvas entity itself is still found.
    if (e->get<Canvas>()) break;
  }
  return nullptr;
}

ScrollView* scrollAbove(const UiControl& c) {
  for (Entity* e = c.entity().parent(); e; e = e->parent()) {
    if (auto* s = e->get<ScrollView>(); s && s->acceptsFinger()) return s;
    if (e->get<Canvas>()) break;
  }
  return nullptr;
}

}  // namespace

Entity* UiSystem::hitTest(const Scene& scene, Vec2 p) {
  std::vector<Canvas*> canvases;
  for (Canvas* c : scene.findComponents<Canvas>())
    if (c->isLive()) canvases.push_back(c);
  // The stable sort keeps canvases of equal sortOrder in the order they were found; the backward
  // walk below then tries the last of them first.
  std::stable_sort(canvases.begin(), canvases.end(), [](auto* a, auto* b) { return a->sortOrder < b->sortOrder; });
  for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
    std::vector<UiNode> nodes = (*it)->nodes();
    for (auto n = nodes.rbegin(); n != nodes.rend(); ++n) {
      // A point outside the node's clip box cannot hit it, even if its frame reaches that far.
      if (n->clipped && !boxContains(n->clip, p)) continue;
      if (touchable(*n->entity) && n->frame.contains(p)) return n->entity;
    }
  }
  return nullptr;
}

bool isPointerOverUi(const Scene& scene, Vec2 p) { return UiSystem::hitTest(scene, p) != nullptr; }

UiControl* UiSystem::controlOf(int fingerId) const {
  auto it = routes_.find(fingerId);
  return it == routes_.end() ? nullptr : it->second.control.get();
}

void UiSystem::press(int finger, Vec2 p) {
  // A finger id that begins again while still routed has its old control cancelled first.
  if (auto old = routes_.find(finger); old != routes_.end()) release(old, false, old->second.lastPosition);
  Entity* hit = hitTest(scene_, p);
  if (!hit) return;
  // Captured before a control is looked for, so a panel with no control still keeps the touch from
  // the game.
  scene_.engine().input.capture(finger);
  UiControl* c = controlFor(hit);
  if (!c || c->isHeld()) return;  // a panel that only blocks, or a control another finger drives
  c->finger_ = finger;
  // The route is in place before the handler runs, so controlOf already answers correctly inside
  // fingerDown.
  routes_[finger] = Route{c, p, p};
  c->fingerDown({finger, p, p, {0.f, 0.f}});
}

void UiSystem::release(std::map<int, Route>::iterator it, bool lifted, Vec2 p) {
  UiControl* c = it->second.control.get();
  // The event is built before the erase because it reads the route. The handler is called last,
  // when the finger and the control are both free again.
  FingerEvent e{it->first, p, it->second.pressPosition, p - it->second.lastPosition};
  routes_.erase(it);
  if (!c) return;
  c->finger_ = -1;
  if (lifted) c->fingerUp(e);
  else c->fingerCancel();
}

void UiSystem::handOver(Route& r, UiControl& to, int finger, Vec2 p) {
  UiControl* from = r.control.get();
  from->finger_ = -1;
  // A cancel rather than a lift, so the button does not click when its finger turns into a scroll.
  from->fingerCancel();
  to.finger_ = finger;
  r.control = &to;
  to.fingerDown({finger, r.pressPosition, r.pressPosition, {0.f, 0.f}});
  // The scroll view is pressed where the finger first landed and then moved the whole way: landing
  // at y 100 and now at 130 gives a delta of 30, so the distance spent reaching the threshold is
  // not lost.
  to.fingerMove({finger, p, r.pressPosition, p - r.pressPosition});
}

void UiSystem::onInput() {
  Input& input = scene_.engine().input;
  // Routes whose finger is gone (input reset) or whose control stopped taking fingers end first.
  for (auto it = routes_.begin(); it != routes_.end();) {
    UiControl* c = it->second.control.get();
    // Taken before release, which erases the current entry; erasing from a map leaves iterators to
    // other entries valid.
    auto next = std::next(it);
    if (!input.touchById(it->first) || !c || !c->acceptsFinger()) release(it, false, it->second.lastPosition);
    it = next;
  }
  for (const Touch& t : input.allTouches()) {
    if (t.began()) {
      press(t.fingerId, t.position);
      continue;
    }
    auto it = routes_.find(t.fingerId);
    if (it == routes_.end()) continue;
    Route& r = it->second;
    if (t.ended()) {
      // Only the Ended phase is a lift that can click; a touch that ends in another way cancels.
      release(it, t.phase == TouchPhase::Ended, t.position);
      continue;
    }
    if (t.position == r.lastPosition) continue;
    UiControl* c = r.control.get();
    if (!c || !c->acceptsFinger()) {  // switched off by another finger's handler this frame
      release(it, false, r.lastPosition);
      continue;
    }
    ScrollView* scroll = c->yieldsDragToScroll() ? scrollAbove(*c) : nullptr;
    RectLayout* layout = c->rect();
    // The threshold is in reference units: 24 at a canvas scale of 2 means 48 screen pixels.
    float threshold = dragThreshold * (layout ? layout->canvasScale() : 1.f);
    // A scroll view held by another finger cannot take this one, so the control keeps receiving
    // its moves.
    if (scroll && !scroll->isHeld() && glm::length(t.position - r.pressPosition) > threshold) {
      handOver(r, *scroll, t.fingerId, t.position);
    } else {
      c->fingerMove({t.fingerId, t.position, r.pressPosition, t.position - r.lastPosition});
    }
    r.lastPosition = t.position;
  }
}

}  // namespace duel
