/*
 * Turns queued key and pad events into held, pressed and released flags for each side and action.
 * Events only join the queue; beginFrame replays them in order, updating the raw state in down_
 * and pads_ and working the actions out again after each one. The flags then stay fixed until the
 * next beginFrame, unless clearPresses drops the presses and releases. Aim is computed on request
 * from the stick or the held flags.
 */
#include "engine/input/Controls.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace duel {

namespace {
constexpr const char* kKeyNames[] = {"W",     "A",    "S",     "D",     "Space",      "LeftShift", "Up",
                                     "Down",  "Left", "Right", "Enter", "RightShift", "Escape"};
constexpr const char* kButtonNames[] = {"South", "East", "Start", "Back", "DpadUp", "DpadDown", "DpadLeft", "DpadRight"};
// These compare lengths only. The names must also stand in enum order, since the lookups use the
// enum value as the index.
static_assert(std::size(kKeyNames) == static_cast<std::size_t>(Key::Count));
static_assert(std::size(kButtonNames) == static_cast<std::size_t>(PadButton::Count));
}  // namespace

const char* Controls::keyName(Key k) { return kKeyNames[static_cast<int>(k)]; }
const char* Controls::buttonName(PadButton b) { return kButtonNames[static_cast<int>(b)]; }

std::optional<Key> Controls::keyNamed(std::string_view name) {
  for (int i = 0; i < static_cast<int>(Key::Count); ++i)
    if (name == kKeyNames[i]) return static_cast<Key>(i);
  return std::nullopt;
}

std::optional<PadButton> Controls::buttonNamed(std::string_view name) {
  for (int i = 0; i < static_cast<int>(PadButton::Count); ++i)
    if (name == kButtonNames[i]) return static_cast<PadButton>(i);
  return std::nullopt;
}

void Controls::padButton(int slot, PadButton b, bool down) {
  if (slot < 0 || slot >= kPads) return;
  queue_.push_back({Source::padIndex(slot, b), down, slot});
}

void Controls::padStick(int slot, glm::vec2 value) {
  if (slot < 0 || slot >= kPads) return;
  queue_.push_back({-1, false, slot, glm::clamp(value, glm::vec2(-1.f), glm::vec2(1.f))});
}

void Controls::padConnected(int slot, bool connected) {
  if (slot < 0 || slot >= kPads) return;
  Change c{-1, connected, slot};
  c.connect = true;
  queue_.push_back(c);
}

// Maps a raw source index to a side and action, or returns false if it drives none. Keys 0 to 5
// are red and 6 to 11 blue; pad buttons start at 13, eight per pad. Source 22 gives 22 - 13 = 9,
// so pad 1 and button 1: blue, East, Second.
bool Controls::sourceAction(int source, Side& side, Action& action) {
  static constexpr Action kKeyActions[] = {Action::Up,   Action::Left,  Action::Down, Action::Right, Action::Main,
                                           Action::Second, Action::Up,  Action::Down, Action::Left,  Action::Right,
                                           Action::Main, Action::Second};
  constexpr int keys = static_cast<int>(Key::Count);
  if (source < keys) {
    if (source >= static_cast<int>(Key::Escape)) return false;  // the back key is the Input's
    side = source < static_cast<int>(Key::Up) ? Side::Red : Side::Blue;
    action = kKeyActions[source];
    return true;
  }
  const int perPad = static_cast<int>(PadButton::Count);
  side = (source - keys) / perPad == 0 ? Side::Red : Side::Blue;
  switch (static_cast<PadButton>((source - keys) % perPad)) {
    case PadButton::South: action = Action::Main; return true;
    case PadButton::East: action = Action::Second; return true;
    case PadButton::DpadUp: action = Action::Up; return true;
    case PadButton::DpadDown: action = Action::Down; return true;
    case PadButton::DpadLeft: action = Action::Left; return true;
    case PadButton::DpadRight: action = Action::Right; return true;
    default: return false;  // Start and Back are the back button
  }
}

void Controls::refreshStickDirections(int slot) {
  Pad& p = pads_[slot];
  const float v[4] = {p.stick.y, -p.stick.y, -p.stick.x, p.stick.x};
  // Two thresholds stop a stick near the limit from pressing repeatedly: at 0.5 a direction
  // already held stays held, but a new one does not start until 0.6.
  for (int d = 0; d < 4; ++d) p.stickDir[d] = v[d] >= (p.stickDir[d] ? kStickRelease : kStickPress);
}

// An action is held while at least one of its sources is down, so letting go of W while the pad's
// cross still points up releases nothing. The side's number doubles as its pad slot.
bool Controls::actionHeldNow(Side s, Action a) const {
  for (int src = 0; src < kSources; ++src) {
    Side side;
    Action action;
    if (down_[src] && sourceAction(src, side, action) && side == s && action == a) return true;
  }
  // Main and Second give -1, so the stick cannot trigger them.
  const int dir = a == Action::Up ? 0 : a == Action::Down ? 1 : a == Action::Left ? 2 : a == Action::Right ? 3 : -1;
  const Pad& pad = pads_[static_cast<int>(s)];
  return dir >= 0 && pad.connected && pad.stickDir[dir];
}

void Controls::clearPresses() {
  for (SideState& s : sides_) {
    s.pressed.fill(false);
    s.released.fill(false);
  }
}

void Controls::beginFrame() {
  clearPresses();
  for (const Change& c : queue_) {
    InputDevice device = InputDevice::Pad;
    if (c.connect) {
      Pad& p = pads_[c.slot];
      // Starting from a fresh Pad also clears the stick and its directions, so nothing carries
      // over from the earlier connection.
      p = Pad{};
      p.connected = c.down;
      // A pad pulled out lets go of everything it held.
      for (int b = 0; b < static_cast<int>(PadButton::Count); ++b)
        down_[Source::padIndex(c.slot, static_cast<PadButton>(b))] = false;
    } else if (c.source < 0) {
      pads_[c.slot].stick = c.stick;
      refreshStickDirections(c.slot);
    } else {
      down_[c.source] = c.down;
      if (c.source < static_cast<int>(Key::Count)) device = InputDevice::Keyboard;
      if (c.down && (c.source == static_cast<int>(Key::Escape) || c.source >= static_cast<int>(Key::Count)))
        last_ = device;  // the back key and the pad's Start and Back count as use too
    }
    for (int s = 0; s < 2; ++s)
      for (int a = 0; a < static_cast<int>(Action::Count); ++a) {
        // Comparing after every change, not once after the queue, keeps short taps: a key down and
        // up in the same batch sets both pressed and released and leaves held false. A second
        // source joining an action already held gives no new press.
        SideState& st = sides_[s];
        const bool now = actionHeldNow(static_cast<Side>(s), static_cast<Action>(a));
        if (now && !st.held[a]) {
          st.pressed[a] = true;
          last_ = device;
        }
        if (!now && st.held[a]) st.released[a] = true;
        st.held[a] = now;
      }
  }
  queue_.clear();
}

glm::vec2 Controls::aim(Side s) const {
  // A held stick direction needs at least 0.4 on one axis, beyond the 0.25 dead zone, so the code
  // below sees only keys and the cross.
  if (aimIsStick(s)) return pads_[static_cast<int>(s)].stick;
  glm::vec2 v(0.f);
  const bool anyDir[4] = {held(s, Action::Up), held(s, Action::Down), held(s, Action::Left), held(s, Action::Right)};
  // Keys and the cross give whole directions; two held at once make a diagonal.
  v.y = (anyDir[0] ? 1.f : 0.f) - (anyDir[1] ? 1.f : 0.f);
  v.x = (anyDir[3] ? 1.f : 0.f) - (anyDir[2] ? 1.f : 0.f);
  const float len = glm::length(v);
  // W and D together give (1, 1) of length 1.41, scaled to about (0.71, 0.71) so that diagonals
  // are no stronger. Opposite directions cancel, and a zero vector is returned without dividing.
  return len > 1.f ? v / len : v;
}

bool Controls::aimIsStick(Side s) const {
  const Pad& p = pads_[static_cast<int>(s)];
  return p.connected && glm::length(p.stick) > kDeadZone;
}

}  // namespace duel
