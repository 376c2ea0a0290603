/*
 * Turns raw events into a per-frame picture of the fingers. push() shows each event to the
 * listener, then queues finger events and passes keys and pads straight on to the controls.
 * beginFrame() replays the queue against the fingers known to be down and builds one Touch for
 * each. The getters answer from that result until the next beginFrame(), though capture() hides a
 * finger at once.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace duel {

void Input::push(const InputEvent& e) {
  if (listener) listener(e);
  using T = InputEvent::Type;
  switch (e.type) {
    case T::FingerDown:
      queue_.push_back({Kind::Down, e.id, e.value});
      controls_.noteTouch();
      break;
    case T::FingerMove: queue_.push_back({Kind::Move, e.id, e.value}); break;
    case T::FingerUp: queue_.push_back({Kind::Up, e.id, e.value}); break;
    case T::FingerCancel: queue_.push_back({Kind::Cancel, e.id, {}}); break;
    case T::Back: backQueued_ = true; break;
    case T::KeyDown:
    case T::KeyUp:
      // The code arrives as a plain int, so it is range-checked before the cast to an enum; the
      // listener has already seen the event by then.
      if (e.code < 0 || e.code >= static_cast<int>(Key::Count)) break;
      if (e.type == T::KeyDown) controls_.keyDown(static_cast<Key>(e.code));
      else controls_.keyUp(static_cast<Key>(e.code));
      break;
    case T::PadConnect: controls_.padConnected(e.id, true); break;
    case T::PadDisconnect: controls_.padConnected(e.id, false); break;
    case T::PadDown:
    case T::PadUp:
      if (e.code < 0 || e.code >= static_cast<int>(PadButton::Count)) break;
      controls_.padButton(e.id, static_cast<PadButton>(e.code), e.type == T::PadDown);
      break;
    case T::PadStick: controls_.padStick(e.id, e.value); break;
  }
}

// A finger still on the screen is unknown after this: its moves and its lift are ignored until it
// lands again.
void Input::reset() {
  queue_.clear();
  down_.clear();
  captured_.clear();
  all_.clear();
  visible_.clear();
  backQueued_ = backThisFrame_ = false;
  controls_.clearPresses();
}

void Input::beginFrame() {
  if (frameListener) frameListener();
  controls_.beginFrame();
  // Fingers that ended last frame are gone now.
  for (const Touch& t : all_) {
    // An ended touch stayed in the lists for one frame so that its lift could be seen. Dropping
    // its capture too lets a later touch with the same id start out visible.
    if (t.ended()) {
      down_.erase(t.fingerId);
      captured_.erase(t.fingerId);
    }
  }
  all_.clear();

  std::map<int, TouchPhase> phase;  // phase change of each finger this frame
  std::vector<Event> later;
  // Once a finger is in here, the rest of its events wait as well, which keeps their order: Down,
  // Up, Down in one queue shows as Began, Ended, Began over three frames.
  std::set<int> deferred;
  for (const Event& e : queue_) {
    if (deferred.count(e.finger)) {
      later.push_back(e);
      continue;
    }
    auto it = down_.find(e.finger);
    switch (e.kind) {
      case Kind::Down:
        if (it != down_.end() || static_cast<int>(down_.size()) >= kMaxFingers) break;  // a repeat or an eleventh finger
        down_[e.finger] = Finger{e.pos, e.pos};
        phase[e.finger] = TouchPhase::Began;
        break;
      case Kind::Move:
        if (it == down_.end()) break;
        it->second.pos = e.pos;
        if (!phase.count(e.finger)) phase[e.finger] = TouchPhase::Moved;
        break;
      case Kind::Up:
      case Kind::Cancel:
        if (it == down_.end()) break;
        if (phase.count(e.finger) && phase[e.finger] == TouchPhase::Began) {
          // Lifted in the frame it landed: show the press now, the lift next frame.
          later.push_back(e);
          deferred.insert(e.finger);
          break;
        }
        if (e.kind == Kind::Up) it->second.pos = e.pos;
        phase[e.finger] = e.kind == Kind::Up ? TouchPhase::Ended : TouchPhase::Cancelled;
        deferred.insert(e.finger);  // nothing more for this finger this frame
        break;
    }
  }
  queue_ = std::move(later);

  for (auto& [id, f] : down_) {
    Touch t;
    t.fingerId = id;
    t.position = f.pos;
    auto p = phase.find(id);
    t.phase = p != phase.end() ? p->second : TouchPhase::Stationary;
    // The delta covers the whole frame, however many moves were queued: x going 100, 104, 110
    // gives 10.
    t.delta = t.phase == TouchPhase::Began ? glm::vec2(0.f) : f.pos - f.lastFramePos;
    if (t.phase == TouchPhase::Moved && t.delta == glm::vec2(0.f)) t.phase = TouchPhase::Stationary;
    f.lastFramePos = f.pos;
    all_.push_back(t);
  }
  visible_.clear();
  for (const Touch& t : all_)
    if (!captured_.count(t.fingerId)) visible_.push_back(t);
  // The map is walked in rising id order, so the front is the lowest id. With no finger left the
  // last position stays.
  if (!all_.empty()) pointerPos_ = all_.front().position;

  backThisFrame_ = backQueued_;
  backQueued_ = false;
}

const Touch* Input::touchById(int fingerId) const {
  for (const Touch& t : all_)
    if (t.fingerId == fingerId) return &t;
  return nullptr;
}

void Input::capture(int fingerId) {
  captured_.insert(fingerId);
  visible_.erase(std::remove_if(visible_.begin(), visible_.end(),
                                [&](const Touch& t) { return t.fingerId == fingerId; }),
                 visible_.end());
}

bool Input::pointerHeld() const { return !all_.empty(); }
bool Input::pointerPressedThisFrame() const { return !all_.empty() && all_.front().began(); }
bool Input::pointerReleasedThisFrame() const { return !all_.empty() && all_.front().ended(); }

}  // namespace duel
