#include "games/arena/paintfight/Drawable.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "games/arena/paintfight/PaintFightManager.h"

namespace duel::paintfight {

namespace {
constexpr float kBrushVolume = 0.35f;
// Far beyond any canvas: a pixel position is brought inside before it becomes an int.
constexpr float kFarPixel = 1e6f;

int wholePixel(float v) { return static_cast<int>(std::clamp(v, -kFarPixel, kFarPixel)); }
}  // namespace

void Drawable::onFirstFrame() {
  drawable = this;
  SetPenBrush();
  if (spriteRenderer) drawable_sprite = spriteRenderer->sprite();
  if (Reset_Canvas_On_Play) ResetCanvas();
}

void Drawable::SetPenBrush() {
  current_brush = [this](Vec2 world_point) { PenBrush(world_point); };
}

// Play is on, and this roller's player wants paint: against the bot always,
// with two players while the finger is on the roller's own joystick.
bool Drawable::wantsToPaint() const {
  PaintFightManager* m = _paintFightManager.get();
  if (!m || !m->isBattleTime) return false;
  if (!m->isPlayervsPlayer) return true;
  return joystick && joystick->isHeld();
}

bool Drawable::overCanvas(Vec2 world) const {
  QueryFilter filter{.layerMask = Drawing_Layers, .includeSensors = true};
  return !scene().system<PhysicsWorld>().collidersAt(world, filter).empty();
}

void Drawable::onFrame() {
  mouse_held_down = wantsToPaint();
  bool moved = false;
  painted_ = false;
  if (!mouse_held_down) {
    previous_drag_position = Vec2(0.f);
    no_drawing_on_current_drag = false;
  } else if (!no_drawing_on_current_drag && targetPos) {
    const Vec2 at = targetPos->transform().position2();
    if (overCanvas(at)) {
      const Vec2 before = previous_drag_position;
      if (current_brush) current_brush(at);
      painted_ = true;
      moved = previous_drag_position != before;
    } else {
      previous_drag_position = Vec2(0.f);
      // A stroke that starts off the canvas paints nothing until the finger is lifted.
      if (!mouse_was_previously_held_down) no_drawing_on_current_drag = true;
    }
  }
  mouse_was_previously_held_down = mouse_held_down;
  followWithSound(moved);
}

void Drawable::followWithSound(bool moving) {
  AudioSource* s = brushSound.get();
  if (!s) return;
  if (moving && !s->isPlaying()) s->play();
  s->setVolume(moving ? kBrushVolume : 0.f);
}

void Drawable::PenBrush(Vec2 world_point) {
  const Vec2 p = WorldToPixelCoordinates(Vec3(world_point, 0.f));
  if (glm::dot(previous_drag_position, previous_drag_position) < 1e-10f)
    MarkPixelsToColour(p, Pen_Width, Pen_Colour);
  else
    ColourBetween(previous_drag_position, p, Pen_Width, Pen_Colour);
  ApplyMarkedPixelChanges();
  previous_drag_position = p;
}

void Drawable::ColourBetween(Vec2 start_point, Vec2 end_point, int width, Color color) {
  const float d = glm::distance(start_point, end_point);
  if (!(d > 0.f) || !std::isfinite(d)) {  // nowhere to go: the start alone
    MarkPixelsToColour(start_point, width, color);
    return;
  }
  // t = 0, 1/d, 2/d, … up to 1, each counted from the start rather than
  // summed, so the end is reached exactly and not lost to rounding.
  for (int i = 0; static_cast<float>(i) <= d; ++i)
    MarkPixelsToColour(start_point + (end_point - start_point) * (static_cast<float>(i) / d), width, color);
}

// The square's columns are cut at the canvas's left and right edges and its
// rows above the top and below the bottom are skipped: one clipped rectangle.
void Drawable::MarkPixelsToColour(Vec2 center_pixel, int pen_thickness, Color color_of_pen) {
  if (!drawable_texture || !std::isfinite(center_pixel.x) || !std::isfinite(center_pixel.y)) return;
  const int w = drawable_texture->width(), h = drawable_texture->height();
  const int cx = wholePixel(center_pixel.x), cy = wholePixel(center_pixel.y);
  const int x0 = std::max(cx - pen_thickness, 0), x1 = std::min(cx + pen_thickness, w - 1);
  const int y0 = std::max(cy - pen_thickness, 0), y1 = std::min(cy + pen_thickness, h - 1);
  if (x0 > x1 || y0 > y1) return;
  // Rows count up from the bottom here and down from the top in the picture.
  drawable_texture->paintRect({x0, h - 1 - y1, x1 - x0 + 1, y1 - y0 + 1}, color_of_pen);
}

void Drawable::MarkPixelToChange(int x, int y, Color color) {
  if (!drawable_texture) return;
  const int w = drawable_texture->width(), h = drawable_texture->height();
  if (x < 0 || y < 0 || x >= w || y >= h) return;
  drawable_texture->paintRect({x, h - 1 - y, 1, 1}, color);
}

void Drawable::ApplyMarkedPixelChanges() {
  if (drawable_texture) drawable_texture->uploadPainted();
}

void Drawable::ColourPixels(Vec2 center_pixel, int pen_thickness, Color color_of_pen) {
  MarkPixelsToColour(center_pixel, pen_thickness, color_of_pen);
  ApplyMarkedPixelChanges();
}

// The point in the canvas's own space, scaled to its pixels, counted from
// its bottom-left pixel and rounded to the nearest (halves to even).
Vec2 Drawable::WorldToPixelCoordinates(Vec3 world_position) const {
  if (!spriteRenderer || !drawable_texture) return Vec2(0.f);
  const Vec3 local = spriteRenderer->transform().pointToLocal(Vec3(Vec2(world_position), 0.f));
  const float w = static_cast<float>(drawable_texture->width()), h = static_cast<float>(drawable_texture->height());
  const float worldWidth = spriteRenderer->drawnSize().x;
  if (!(worldWidth > 0.f)) return Vec2(0.f);
  const float unitsToPixels = w / worldWidth;
  const Vec2 centred = Vec2(local) * unitsToPixels + Vec2(w * 0.5f, h * 0.5f);
  return {std::nearbyint(centred.x), std::nearbyint(centred.y)};
}

void Drawable::ResetCanvas() {
  if (drawable_texture) drawable_texture->fill(Reset_Colour);
}

}  // namespace duel::paintfight
