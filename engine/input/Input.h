#pragma once
#include <map>
#include <set>
#include <vector>

#include "engine/input/Touch.h"

namespace duel {

// The frame's touches. Raw finger events (from SDL or a test script) are
// queued as they come and turned into one phase per finger at the start of
// each frame; a finger that goes down and up between two frames is seen as
// Began in one frame and Ended in the next, so no press is ever lost.
class Input {
 public:
  static constexpr int kMaxFingers = 10;

  void fingerDown(int fingerId, glm::vec2 screenPos);
  void fingerMove(int fingerId, glm::vec2 screenPos);
  void fingerUp(int fingerId, glm::vec2 screenPos);
  void fingerCancel(int fingerId);
  void pressBack() { backQueued_ = true; }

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
