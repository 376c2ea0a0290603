/*
 * Turns a finger's position into a direction and moves a generated ring and knob to match.
 * fingerDown chooses where the base sits, track updates the direction and knob offset on that
 * touch and each move, and refresh copies this state into the child rects. Release and cancel both
 * end in reset. The knob is a child of the base, so moving the base carries it along.
 */
#include "engine/ui/Joystick.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/ui/RectLayout.h"

namespace duel {

namespace {

constexpr int kDiscPixels = 256;

// A white anti-aliased disc, or a ring of `thickness` (share of the radius).
TexturePtr paintCircle(float thickness) {
  Image img(kDiscPixels, kDiscPixels);
  // One pixel short of the half size, so the soft edge fits inside the picture.
  float r = kDiscPixels * 0.5f - 1.f, inner = r * (1.f - thickness);
  Vec2 c(kDiscPixels * 0.5f);
  for (int y = 0; y < kDiscPixels; ++y)
    for (int x = 0; x < kDiscPixels; ++x) {
      float d = glm::length(Vec2(x + 0.5f, y + 0.5f) - c);
      // Coverage fades over one pixel around r = 127: distance 126.5 gives 1, 127 gives 0.5 and
      // 127.5 gives 0.
      float cover = std::clamp(r - d + 0.5f, 0.f, 1.f);
      if (thickness < 1.f) cover = std::min(cover, std::clamp(d - inner + 0.5f, 0.f, 1.f));
      img.setPixel(x, y, colors::white.withAlpha(cover));
    }
  return makeTexture(std::move(img), thickness < 1.f ? "joystick ring" : "joystick knob");
}

const Sprite& ringSprite() {
  // Painted on first use and then shared by all joysticks.
  static const Sprite s(paintCircle(0.16f));
  return s;
}
const Sprite& knobSprite() {
  static const Sprite s(paintCircle(1.f));
  return s;
}

}  // namespace

void Joystick::onCreated() {
  UiControl::onCreated();
  Entity* b = scene().create(entity().name + " Base", &entity());
  base_ = b->add<UiImage>();
  base_->sprite = ringSprite();
  base_->color = colors::white.withAlpha(0.6f);
  base_->raycastTarget = false;
  Entity* k = scene().create(entity().name + " Knob", b);
  knob_ = k->add<UiImage>();
  knob_->sprite = knobSprite();
  knob_->color = colors::white.withAlpha(0.9f);
  knob_->raycastTarget = false;
  reset();
}

bool Joystick::isBaseShown() const {
  UiImage* b = base_.get();
  return b && b->entity().activeInHierarchy();
}

void Joystick::fingerDown(const FingerEvent& e) {
  held_ = true;
  heldBase_ = basePosition;
  if (type != JoystickType::Fixed) {
    RectLayout* area = rect();
    UiFrame f = area->frame();
    Vec2 local = f.toLocalPoint(e.position);
    // If the point cannot be mapped into the area, the base stays at basePosition.
    if (std::isfinite(local.x) && std::isfinite(local.y)) heldBase_ = (local - f.localCenter()) / area->canvasScale();
  }
  track(e.position);
}

void Joystick::fingerMove(const FingerEvent& e) { track(e.position); }

void Joystick::track(Vec2 screen) {
  RectLayout* area = rect();
  UiFrame f = area->frame();
  float scale = area->canvasScale();
  Vec2 local = f.toLocalPoint(screen);
  float radius = baseSize * 0.5f;
  if (!std::isfinite(local.x) || !std::isfinite(local.y) || !(radius > 0.f)) return;
  Vec2 offset = (local - f.localCenter()) / scale - heldBase_;  // reference units from the base's centre
  float len = glm::length(offset);
  if (len > radius && type == JoystickType::Variable) {
    // With radius 150 and an offset of 200, the base moves by a quarter of the offset, 50 units,
    // and the remaining 150 puts the finger exactly on the rim.
    heldBase_ += offset * (1.f - radius / len);  // drag the base along
    offset *= radius / len;
    len = radius;
  }
  // Length is capped at 1: with radius 150, an offset of 75 gives 0.5 and one of 300 gives 1.
  Vec2 n = len > radius ? offset / len : offset / radius;
  knobOffset_ = n * radius * std::max(handleRange, 0.f);
  Vec2 d = f.directionToScreen(n);
  // The dead zone silences only the reported direction; the knob still follows the finger.
  direction_ = glm::length(d) < deadZone ? Vec2(0.f) : d;
  refresh();
}

void Joystick::reset() {
  held_ = false;
  direction_ = Vec2(0.f);
  knobOffset_ = Vec2(0.f);
  heldBase_ = basePosition;
  refresh();
}

void Joystick::refresh() {
  UiImage* b = base_.get();
  UiImage* k = knob_.get();
  if (!b || !k) return;
  // An idle stick follows edits to basePosition, while a held one keeps the place track gave it.
  if (!held_) heldBase_ = basePosition;
  RectLayout* bl = b->entity().get<RectLayout>();
  bl->anchorAt({0.5f, 0.5f}, Vec2(baseSize), heldBase_);
  k->entity().get<RectLayout>()->anchorAt({0.5f, 0.5f}, Vec2(knobSize), knobOffset_);
  b->entity().setActive(type != JoystickType::Floating || held_);
}

}  // namespace duel
