#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

namespace duel {

// The keys the game listens to. Red plays on the left of the keyboard, blue
// on the right; Escape is the back button.
enum class Key { W, A, S, D, Space, LeftShift, Up, Down, Left, Right, Enter, RightShift, Escape, Count };
// The game-controller buttons the game listens to, in the controller's own layout.
enum class PadButton { South, East, Start, Back, DpadUp, DpadDown, DpadLeft, DpadRight, Count };
// The two sides of the table.
enum class Side { Red = 0, Blue = 1 };
// What a side can do with a keyboard or a pad: move its aim, its main action, its second.
enum class Action { Up, Down, Left, Right, Main, Second, Count };
enum class InputDevice { Touch, Keyboard, Pad };

// One side's keys and pad, per frame. Key and pad events are queued as they
// come and applied at the start of the frame, so a key pressed and let go
// between two frames is still seen pressed (and released the frame after).
// The first pad plays red, the second blue.
class Controls {
 public:
  static constexpr int kPads = 2;
  static constexpr float kDeadZone = 0.25f;     // a stick at rest drifts less than this
  static constexpr float kStickPress = 0.6f;    // a stick pushed this far counts as a direction press
  static constexpr float kStickRelease = 0.4f;  // and lets it go again below this

  void keyDown(Key k) { queue_.push_back({Source::keyIndex(k), true}); }
  void keyUp(Key k) { queue_.push_back({Source::keyIndex(k), false}); }
  void padButton(int slot, PadButton b, bool down);
  void padStick(int slot, glm::vec2 value);  // -1 … 1 per axis, y up
  void padConnected(int slot, bool connected);

  void beginFrame();
  // Forgets this frame's presses (a scene load); what is held stays held.
  void clearPresses();

  bool held(Side s, Action a) const { return side(s).held[idx(a)]; }
  bool pressed(Side s, Action a) const { return side(s).pressed[idx(a)]; }
  bool released(Side s, Action a) const { return side(s).released[idx(a)]; }
  bool pressedEither(Action a) const { return pressed(Side::Red, a) || pressed(Side::Blue, a); }
  // The side's aim: the pad's stick outside its dead zone, else the direction keys (or the pad's cross).
  glm::vec2 aim(Side s) const;
  // True while the aim comes from a stick (a position), false for keys (a direction to move in).
  bool aimIsStick(Side s) const;
  bool padPresent(int slot) const { return slot >= 0 && slot < kPads && pads_[slot].connected; }

  // The device that gave the last press: touch, keyboard or pad.
  InputDevice lastDevice() const { return last_; }
  void noteTouch() { last_ = InputDevice::Touch; }
  void setLastDevice(InputDevice d) { last_ = d; }

  static const char* keyName(Key k);
  static std::optional<Key> keyNamed(std::string_view name);
  static const char* buttonName(PadButton b);
  static std::optional<PadButton> buttonNamed(std::string_view name);

 private:
  // Every source of an action: 13 keys, then 8 buttons for each pad.
  struct Source {
    static int keyIndex(Key k) { return static_cast<int>(k); }
    static int padIndex(int slot, PadButton b) {
      return static_cast<int>(Key::Count) + slot * static_cast<int>(PadButton::Count) + static_cast<int>(b);
    }
  };
  static constexpr int kSources = static_cast<int>(Key::Count) + kPads * static_cast<int>(PadButton::Count);
  struct Change {
    int source;  // -1: a stick moved
    bool down;
    int slot = 0;
    glm::vec2 stick{0.f};
    bool connect = false;  // a pad came or went (down = came)
  };
  struct SideState {
    std::array<bool, static_cast<int>(Action::Count)> held{}, pressed{}, released{};
  };
  struct Pad {
    bool connected = false;
    glm::vec2 stick{0.f};
    std::array<bool, 4> stickDir{};  // up, down, left, right: pushed past kStickPress
  };

  static int idx(Action a) { return static_cast<int>(a); }
  const SideState& side(Side s) const { return sides_[static_cast<int>(s)]; }
  static bool sourceAction(int source, Side& side, Action& action);
  void refreshStickDirections(int slot);
  bool actionHeldNow(Side s, Action a) const;

  std::vector<Change> queue_;
  std::array<bool, kSources> down_{};
  std::array<Pad, kPads> pads_{};
  std::array<SideState, 2> sides_{};
  InputDevice last_ = InputDevice::Touch;
};

}  // namespace duel
