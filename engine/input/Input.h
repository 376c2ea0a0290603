#pragma once
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "engine/input/Controls.h"
#include "engine/input/Touch.h"

namespace duel {

// The frame's touches. Raw finger events (from SDL or a test script) are
// queued as they come and turned into one phase per finger at the start of
// each frame; a finger that goes down and up between two frames is seen as
// Began in one frame and Ended in the next, so no press is ever lost.
// Keys and pads arrive here too (as `controls()`); a game never asks which
// device was used: keyboard and pad drive fingers of their own (virtual
// fingers) that land, move and lift like real ones.
struct InputEvent {
  enum class Type { FingerDown, FingerMove, FingerUp, FingerCancel, Back, KeyDown, KeyUp, PadConnect, PadDisconnect,
                    PadDown, PadUp, PadStick };
  Type type = Type::Back;
  int id = 0;              // the finger, or the pad's slot
  int code = 0;            // the Key or PadButton
  glm::vec2 value{0.f};    // a finger's screen position or a stick's deflection
  bool operator==(const InputEvent&) const = default;
};

class Input {
 public:
  static constexpr int kMaxFingers = 10;

  // Every event from outside the game (a screen, a keyboard, a pad, a script) enters here.
  void push(const InputEvent& e);
  // Sees every pushed event as it arrives, and the start of every frame
  // after the events before it (the recorder listens here).
  std::function<void(const InputEvent&)> listener;
  std::function<void()> frameListener;

  void fingerDown(int fingerId, glm::vec2 screenPos) { push({InputEvent::Type::FingerDown, fingerId, 0, screenPos}); }
  void fingerMove(int fingerId, glm::vec2 screenPos) { push({InputEvent::Type::FingerMove, fingerId, 0, screenPos}); }
  void fingerUp(int fingerId, glm::vec2 screenPos) { push({InputEvent::Type::FingerUp, fingerId, 0, screenPos}); }
  void fingerCancel(int fingerId) { push({InputEvent::Type::FingerCancel, fingerId}); }
  void pressBack() { push({InputEvent::Type::Back}); }

  // A finger that keys or a pad move: it behaves as a real one, but is not
  // itself an outside event (the keys that move it are) and does not count as touch.
  void virtualFingerDown(int fingerId, glm::vec2 screenPos) { queue_.push_back({Kind::Down, fingerId, screenPos}); }
  void virtualFingerMove(int fingerId, glm::vec2 screenPos) { queue_.push_back({Kind::Move, fingerId, screenPos}); }
  void virtualFingerUp(int fingerId, glm::vec2 screenPos) { queue_.push_back({Kind::Up, fingerId, screenPos}); }
  void virtualFingerCancel(int fingerId) { queue_.push_back({Kind::Cancel, fingerId, {}}); }

  Controls& controls() { return controls_; }
  const Controls& controls() const { return controls_; }

  // Builds this frame's touches from the queued events.
  void beginFrame();
  // Drops every finger and queued event (a scene load, focus lost).
  void reset();

  // Touches the game sees: every finger not taken by an interface widget.
  const std::vector<Touch>& touches() const { return visible_; }
  // Every finger, widgets' ones included.
  const std::vector<Touch>& allTouches() const { return all_; }
  int touchCount() const { return static_cast<int>(visible_.size()); }
  const Touch* touchById(int fingerId) const;

  // A widget takes a finger: the game stops seeing it until it lifts.
  void capture(int fingerId);
  bool isCaptured(int fingerId) const { return captured_.count(fingerId) > 0; }

  // The primary pointer: the lowest finger id that is down (mouse = finger 0).
  bool pointerHeld() const;
  bool pointerPressedThisFrame() const;
  bool pointerReleasedThisFrame() const;
  glm::vec2 pointerPosition() const { return pointerPos_; }

  // Escape on a keyboard, the back key on a phone.
  bool backPressedThisFrame() const { return backThisFrame_; }

 private:
  enum class Kind { Down, Move, Up, Cancel };
  struct Event {
    Kind kind;
    int finger;
    glm::vec2 pos;
  };
  struct Finger {
    glm::vec2 pos{0.f};
    glm::vec2 lastFramePos{0.f};
  };

  Controls controls_;
  std::vector<Event> queue_;
  std::map<int, Finger> down_;  // fingers currently down
  std::set<int> captured_;
  std::vector<Touch> all_;
  std::vector<Touch> visible_;
  glm::vec2 pointerPos_{0.f};
  bool backQueued_ = false;
  bool backThisFrame_ = false;
};

}  // namespace duel
