#pragma once
#include "engine/core/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/physics/Collider.h"

namespace duel {

struct Touch;

// Routes the two players' fingers to their own touch areas: red's area is
// collider1, blue's collider2. A finger that lands on an area presses that
// side and the side remembers the finger, so only that finger's lift releases
// it; both players can press and let go at the same moment without getting
// in each other's way.
//
// Every frame, when one or two fingers are down, each finger is looked up in
// the 2D world under the main camera and every collider under it (sensors
// included, the ignore-queries layer left out, nearest first) is handled in
// turn. Three or more fingers on the glass pause the routing until no more
// than two remain.
class MultiTouchRayInput : public Component {
 public:
  Ref<Collider> collider1;  // red's touch area
  Ref<Collider> collider2;  // blue's touch area
  int touch1ID = -1;        // the finger holding red, -1 when red is free
  int touch2ID = -1;
  Vec2 startPos1{0.f};  // world point where the holding finger pressed
  Vec2 startPos2{0.f};
  Vec2 currentPos1{0.f};  // world point where the holding finger was last seen on the area
  Vec2 currentPos2{0.f};
  bool player1Input = true;  // whether red's area takes touches
  bool player2Input = true;
  Ref<Camera> mainCam;
  Event<> OnPlayer1Down;
  Event<> OnPlayer2Down;
  Event<> OnPlayer1Up;
  Event<> OnPlayer2Up;
  bool isUpOutside = false;  // a lift over any other collider still releases the side

  // Drops every handler of the four events.
  void UnBindAllEvents();
  // Releases the side held by finger `id`, if one is.
  void CheckTouchEnd(int id);
  // Gives red the lower half of the world and blue the upper as touch areas
  // (sensor boxes "RedTouchArea" and "BlueTouchArea", each `width` units
  // wide and `halfHeight` high) on `layer`: a layer that meets nothing keeps
  // the game's bodies crossing them from raising sensor notices.
  void addHalfAreas(float width, float halfHeight, int layer = 0);

  void onFirstFrame() override;
  void onFrame() override;
  void onDisabled() override;

  // More fingers than this on the screen pause the routing.
  static constexpr int kMaxRoutedFingers = 2;

 private:
  struct Side {
    int& touchId;
    Vec2& startPos;
    Vec2& currentPos;
    Event<>& pressed;
    const char* downLine;
  };
  // False when the rest of this frame's touches must wait for the next frame.
  bool handleSideHit(Side side, const Touch& touch, Vec2 point);

  bool paused_ = false;  // more than two fingers were down last frame
};

}  // namespace duel
