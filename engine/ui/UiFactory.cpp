/*
 * Assembles widget entities from smaller pieces: child makes an entity with a RectLayout, image
 * and text put a graphic on one, and the larger builders nest these and hand the parts' rects to
 * the control. The control then moves those parts itself, so the builders fix only what does not
 * depend on its value. The entities belong to the scene; callers get a plain pointer to the main
 * component.
 */
#include "engine/ui/UiFactory.h"

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"

namespace duel {

namespace {

// The RectLayout goes on before anything else, so graphics and controls added later find one and
// onCreated adds no second.
Entity* child(Entity& parent, const std::string& name, Vec2 size) {
  Entity* e = parent.scene().create(name, &parent);
  e->add<RectLayout>()->sizeDelta = size;
  return e;
}

constexpr Color kTrack{0.f, 0.f, 0.f, 0.35f};

}  // namespace

Canvas* UiFactory::canvas(Scene& scene, const std::string& name, int sortOrder) {
  Canvas* c = scene.create(name)->add<Canvas>();
  c->sortOrder = sortOrder;
  return c;
}

UiImage* UiFactory::image(Entity& parent, const std::string& name, Color color) {
  UiImage* img = child(parent, name, {200.f, 200.f})->add<UiImage>();
  img->color = color;
  return img;
}

UiText* UiFactory::text(Entity& parent, const std::string& name, const std::string& s, float fontSize) {
  UiText* t = child(parent, name, {600.f, 120.f})->add<UiText>();
  t->text = s;
  t->fontSize = fontSize;
  return t;
}

UiButton* UiFactory::button(Entity& parent, const std::string& name, Color color, const std::string& label) {
  UiImage* img = image(parent, name, color);
  // Replaces the 200 by 200 that image() gives.
  img->entity().get<RectLayout>()->sizeDelta = {400.f, 140.f};
  UiButton* b = img->entity().add<UiButton>();
  if (!label.empty()) {
    UiText* t = text(img->entity(), "Label", label, 56.f);
    // The label covers the whole button, but UiText starts with raycastTarget off, so touches land
    // on the button's image.
    t->entity().get<RectLayout>()->stretch();
    t->color = colors::black;
  }
  return b;
}

UiSlider* UiFactory::slider(Entity& parent, const std::string& name, SlideDirection direction) {
  Entity* e = child(parent, name, {600.f, 60.f});
  e->add<UiImage>()->color = kTrack;
  UiSlider* s = e->add<UiSlider>();
  s->direction = direction;
  bool horizontal = direction == SlideDirection::LeftToRight || direction == SlideDirection::RightToLeft;
  // Index 0 is x and 1 is y. A vertical slider has along = 1 and across = 0, which lets the same
  // lines below serve both orientations.
  int along = horizontal ? 0 : 1, across = 1 - along;
  if (!horizontal) e->get<RectLayout>()->sizeDelta = {60.f, 600.f};

  Entity* fillArea = child(*e, "Fill Area", {0.f, 0.f});
  fillArea->get<RectLayout>()->stretch();
  UiImage* fill = image(*fillArea, "Fill", colors::white);
  RectLayout* fr = fill->entity().get<RectLayout>();
  // Only the cross axis is pinned here, edge to edge. Along the track UiSlider::refreshVisuals
  // spans the fill from 0 to the value.
  fr->anchorMin[across] = 0.f;
  fr->anchorMax[across] = 1.f;
  fr->sizeDelta = {0.f, 0.f};
  s->fillRect = fr;

  Entity* handleArea = child(*e, "Handle Area", {0.f, 0.f});
  handleArea->get<RectLayout>()->stretch();
  UiImage* handle = image(*handleArea, "Handle", colors::white);
  RectLayout* hr = handle->entity().get<RectLayout>();
  hr->anchorMin[across] = 0.f;
  hr->anchorMax[across] = 1.f;
  hr->sizeDelta[along] = 80.f;
  hr->sizeDelta[across] = 40.f;
  s->handleRect = hr;
  // Set after the rects are wired, since refreshVisuals passes over a fillRect that is still null.
  s->setValue(0.f, false);
  return s;
}

UiScrollbar* UiFactory::scrollbar(Entity& parent, const std::string& name, SlideDirection direction) {
  bool horizontal = direction == SlideDirection::LeftToRight || direction == SlideDirection::RightToLeft;
  Entity* e = child(parent, name, horizontal ? Vec2(600.f, 40.f) : Vec2(40.f, 600.f));
  e->add<UiImage>()->color = kTrack;
  UiScrollbar* s = e->add<UiScrollbar>();
  s->direction = direction;
  int across = horizontal ? 1 : 0;
  Entity* area = child(*e, "Sliding Area", {0.f, 0.f});
  area->get<RectLayout>()->stretch();
  UiImage* handle = image(*area, "Handle", colors::white.withAlpha(0.8f));
  RectLayout* hr = handle->entity().get<RectLayout>();
  hr->anchorMin[across] = 0.f;
  hr->anchorMax[across] = 1.f;
  // No extra size of its own: the handle's length follows the share the scrollbar reports, unlike
  // the slider's knob with its fixed 80.
  hr->sizeDelta = {0.f, 0.f};
  s->handleRect = hr;
  s->setValue(1.f, false);
  return s;
}

ScrollView* UiFactory::scrollView(Entity& parent, const std::string& name) {
  Entity* e = child(parent, name, {900.f, 1200.f});
  ScrollView* v = e->add<ScrollView>();
  Entity* content = child(*e, "Content", {0.f, 1200.f});
  RectLayout* cr = content->get<RectLayout>();
  cr->anchorMin = {0.f, 1.f};
  cr->anchorMax = {1.f, 1.f};
  // With anchors and pivot all on the top edge, content that gets taller grows downwards and its
  // first row stays put.
  cr->pivot = {0.5f, 1.f};
  cr->sizeDelta = {0.f, 1200.f};
  v->content = cr;
  return v;
}

Joystick* UiFactory::joystick(Entity& parent, const std::string& name, JoystickType type) {
  Joystick* j = child(parent, name, {700.f, 700.f})->add<Joystick>();
  j->type = type;
  j->refresh();  // show or hide the base for its type at once
  return j;
}

}  // namespace duel
