#pragma once
#include <functional>
#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/render/PixelTexture.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Joystick.h"

namespace duel::paintfight {

class PaintFightManager;

using Brush_Function = std::function<void(Vec2 world_point)>;

// One roller's painter on the shared canvas: every frame of play it lays a
// square dab of its colour under its roller and joins it to the last dab
// by a line of dabs one pixel apart. Against the bot both rollers paint
// throughout the round; with two players a roller paints only while its
// player's finger holds its joystick. A stroke that starts off the canvas
// paints nothing until the finger is lifted; one that runs off starts
// afresh when it comes back.
//
// Pixel positions count from the canvas's bottom-left pixel, rows upwards.
// Both painters write straight into the canvas's pixels, and each sends
// what it painted in a frame to the screen as one change.
class Drawable : public Component {
 public:
  Ref<PaintFightManager> _paintFightManager;
  Color Pen_Colour{1.f, 0.f, 0.f, 1.f};
  // The brush reaches this many pixels each side of its centre: a dab is
  // a square of 41 x 41 pixels.
  static inline int Pen_Width = 20;
  Brush_Function current_brush;
  unsigned Drawing_Layers = 0;  // the layers whose colliders count as the canvas
  bool Reset_Canvas_On_Play = true;
  Color Reset_Colour{0.f, 0.f, 0.f, 0.f};
  // The painter set up last.
  static inline Ref<Drawable> drawable;
  Ref<SpriteRenderer> spriteRenderer;  // shows the canvas
  Sprite drawable_sprite;
  std::shared_ptr<PixelTexture> drawable_texture;  // the canvas both painters share
  Vec2 previous_drag_position{0.f};  // zero: the stroke has no dab yet
  bool mouse_was_previously_held_down = false;
  bool no_drawing_on_current_drag = false;
  bool mouse_held_down = false;
  Ref<Entity> targetPos;  // the roller this painter follows

  // The joystick whose finger makes this roller paint with two players.
  Ref<duel::Joystick> joystick;
  // A soft rolling loop, heard while the roller lays paint.
  Ref<AudioSource> brushSound;

  void PenBrush(Vec2 world_point);
  void BrushTemplate(Vec2 world_point) { PenBrush(world_point); }
  void SetPenBrush();
  void ColourBetween(Vec2 start_point, Vec2 end_point, int width, Color color);
  void MarkPixelsToColour(Vec2 center_pixel, int pen_thickness, Color color_of_pen);
  void MarkPixelToChange(int x, int y, Color color);
  void ApplyMarkedPixelChanges();
  void ColourPixels(Vec2 center_pixel, int pen_thickness, Color color_of_pen);
  Vec2 WorldToPixelCoordinates(Vec3 world_position) const;
  void ResetCanvas();

  // Did this painter lay paint in the last frame?
  bool paintedLastFrame() const { return painted_; }

  void onFirstFrame() override;
  void onFrame() override;

 private:
  bool wantsToPaint() const;
  bool overCanvas(Vec2 world) const;
  void followWithSound(bool moving);

  bool painted_ = false;
};

}  // namespace duel::paintfight
