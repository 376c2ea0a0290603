#pragma once
#include "engine/ui/UiControl.h"
#include "engine/ui/UiImage.h"

namespace duel {

// How the base of a virtual joystick behaves.
enum class JoystickType {
  Fixed,     // the base stays where it is placed
  Floating,  // the base appears where the finger lands and hides on release
  Variable,  // always shown; it starts where the finger lands and follows a finger dragged past its rim
};

// A virtual stick on its touch area (this entity's rect). A finger that lands
// in the area moves the knob within the base ring; the direction is the
// knob's offset over the base radius (length 0 … 1), in screen axes even when
// the stick is turned for the player across the table, so pushing towards
// the top of the screen always reads as up. Lengths below deadZone read as 0.
// On release the stick snaps back to 0. Several sticks take separate fingers.
class Joystick : public UiControl {
 public:
  JoystickType type = JoystickType::Fixed;
  float handleRange = 1.f;  // how far the knob travels, in base radii
  float deadZone = 0.f;     // 0 … 1
  float baseSize = 300.f;   // diameter in reference units
  float knobSize = 140.f;
  Vec2 basePosition{0.f, 0.f};  // the base's resting place, reference units from the area's centre

  Vec2 direction() const { return direction_; }
  float horizontal() const { return direction_.x; }
  float vertical() const { return direction_.y; }
  bool isBaseShown() const;

  // The ring and the knob (white, tinted by their colours: set red or blue here).
  UiImage* baseImage() const { return base_.get(); }
  UiImage* knobImage() const { return knob_.get(); }

  void fingerDown(const FingerEvent& e) override;
  void fingerMove(const FingerEvent& e) override;
  void fingerUp(const FingerEvent&) override { reset(); }
  void fingerCancel() override { reset(); }

  // Applies changed fields (type, sizes, basePosition) now; also runs every frame.
  void refresh();

  void onCreated() override;
  void onAfterFrame() override { refresh(); }

 private:
  void track(Vec2 screen);
  void reset();

  Ref<UiImage> base_, knob_;
  Vec2 direction_{0.f};
  Vec2 knobOffset_{0.f};   // reference units inside the base, in the area's frame
  Vec2 heldBase_{0.f};     // the base's place while a finger holds it
  bool held_ = false;
};

}  // namespace duel
