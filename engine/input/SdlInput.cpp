/*
 * Translates SDL events into calls on Input and remembers which fingers, keys, buttons and pads
 * are in use, so that repeated states are not passed on. handle() is the way in; it turns
 * positions into pixels with y up, which needs the sizes given to setWindow(), and turns SDL's
 * finger and joystick ids into small finger ids and pad slots. When focus is lost or a pad is
 * unplugged, the remembered state is used to send the releases that SDL will not.
 */
#include "engine/input/SdlInput.h"

#include <algorithm>
#include <optional>

namespace duel {

namespace {
std::optional<Key> keyAt(SDL_Scancode c) {
  switch (c) {
    case SDL_SCANCODE_W: return Key::W;
    case SDL_SCANCODE_A: return Key::A;
    case SDL_SCANCODE_S: return Key::S;
    case SDL_SCANCODE_D: return Key::D;
    case SDL_SCANCODE_SPACE: return Key::Space;
    case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
    case SDL_SCANCODE_UP: return Key::Up;
    case SDL_SCANCODE_DOWN: return Key::Down;
    case SDL_SCANCODE_LEFT: return Key::Left;
    case SDL_SCANCODE_RIGHT: return Key::Right;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return Key::Enter;
    case SDL_SCANCODE_RSHIFT: return Key::RightShift;
    case SDL_SCANCODE_ESCAPE: return Key::Escape;
    default: return std::nullopt;
  }
}

std::optional<PadButton> buttonOf(Uint8 b) {
  switch (b) {
    case SDL_CONTROLLER_BUTTON_A: return PadButton::South;
    case SDL_CONTROLLER_BUTTON_B: return PadButton::East;
    case SDL_CONTROLLER_BUTTON_START: return PadButton::Start;
    case SDL_CONTROLLER_BUTTON_BACK: return PadButton::Back;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::DpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::DpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::DpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::DpadRight;
    default: return std::nullopt;
  }
}

// SDL's axis runs from -32768 to 32767, so the lowest value would come out just below -1; the max
// holds the result within -1 … 1.
float axisValue(Sint16 v) { return std::max(-1.f, v / 32767.f); }
}  // namespace

SdlInput::~SdlInput() {
  for (Pad& p : pads_)
    if (p.controller) SDL_GameControllerClose(p.controller);
}

// SDL's events name a pad by its instance id, while Input knows it by slot. The result is -1 for a
// pad that holds no slot, such as one still waiting.
int SdlInput::slotOf(SDL_JoystickID instance) const {
  for (int i = 0; i < Controls::kPads; ++i)
    if (pads_[i].controller && pads_[i].instance == instance) return i;
  return -1;
}

void SdlInput::padAdded(int deviceIndex) {
  if (!SDL_IsGameController(deviceIndex)) return;
  const SDL_JoystickID instance = SDL_JoystickGetDeviceInstanceID(deviceIndex);
  if (slotOf(instance) >= 0) return;  // SDL tells of pads present at start-up twice
  for (int i = 0; i < Controls::kPads; ++i) {
    if (pads_[i].controller) continue;
    SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
    // A pad that fails to open leaves the slot empty, and no connect event is sent.
    if (!c) return;
    pads_[i] = Pad{c, instance};
    input_.push({InputEvent::Type::PadConnect, i});
    return;
  }
}

void SdlInput::padRemoved(SDL_JoystickID instance) {
  const int slot = slotOf(instance);
  if (slot < 0) return;
  Pad& p = pads_[slot];
  // Held buttons and a tilted stick are let go before the disconnect is sent, so their release
  // arrives while the slot still counts as connected.
  for (int b = 0; b < static_cast<int>(PadButton::Count); ++b)
    if (p.down[b]) input_.push({InputEvent::Type::PadUp, slot, b});
  if (p.stick != glm::vec2(0.f)) input_.push({InputEvent::Type::PadStick, slot, 0, glm::vec2(0.f)});
  input_.push({InputEvent::Type::PadDisconnect, slot});
  SDL_GameControllerClose(p.controller);
  // The slot must be emptied before the rescan, because padAdded() fills only slots without a
  // controller. Pads that already have a slot are skipped there, so the whole list can be offered.
  p = Pad{};
  // A pad that waited for a free slot takes it now.
  for (int i = 0, n = SDL_NumJoysticks(); i < n; ++i) padAdded(i);
}

void SdlInput::key(const SDL_KeyboardEvent& k, bool down) {
  if (k.repeat) return;
  std::optional<Key> key = keyAt(k.keysym.scancode);
  if (!key) return;
  bool& held = keysDown_[static_cast<int>(*key)];
  // Only a change goes through: a second press, or the release of a key that releaseEverything()
  // has already let go, sends nothing.
  if (held == down) return;
  held = down;
  input_.push({down ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp, 0, static_cast<int>(*key)});
}

void SdlInput::releaseEverything() {
  for (int k = 0; k < static_cast<int>(Key::Count); ++k)
    if (keysDown_[k]) {
      keysDown_[k] = false;
      input_.push({InputEvent::Type::KeyUp, 0, k});
    }
}

void SdlInput::setWindow(Vec2i windowSize, Vec2i drawableSize) {
  // A size of 0 would make fromWindow() divide by zero.
  window_ = glm::max(windowSize, Vec2i(1));
  drawable_ = glm::max(drawableSize, Vec2i(1));
}

glm::vec2 SdlInput::fromWindow(int x, int y) const {
  // The window's coordinates may be coarser than its pixels. With a window of 800 × 600 and a
  // drawable of 1600 × 1200, the point (100, 50) is scaled by 2 and flipped to (200, 1100).
  float sx = float(drawable_.x) / window_.x, sy = float(drawable_.y) / window_.y;
  return {x * sx, drawable_.y - y * sy};
}

glm::vec2 SdlInput::fromNormalized(float x, float y) const { return {x * drawable_.x, (1.f - y) * drawable_.y}; }

// Gives an SDL finger the lowest id not in use and keeps it until the finger lifts or focus is
// lost, so ids stay small however large SDL's are.
int SdlInput::fingerFor(SDL_FingerID id) {
  auto it = fingers_.find(id);
  if (it != fingers_.end()) return it->second;
  int next = 1;  // 0 is the mouse
  // The map is ordered by SDL's id, not by ours, so a hit means another pass. With 2 and 1 stored
  // in that order, the first pass moves next to 2, the second to 3, and the third finds 3 free.
  for (bool taken = true; taken;) {
    taken = false;
    for (auto& [k, v] : fingers_)
      if (v == next) {
        taken = true;
        ++next;
      }
  }
  fingers_[id] = next;
  return next;
}

bool SdlInput::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return false;
      mouseDown_ = true;
      input_.fingerDown(kMouseFinger, fromWindow(e.button.x, e.button.y));
      return true;
    case SDL_MOUSEMOTION:
      // Motion with the button up is dropped, since a finger that is not down cannot move.
      if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) return false;
      input_.fingerMove(kMouseFinger, fromWindow(e.motion.x, e.motion.y));
      return true;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) return false;
      mouseDown_ = false;
      input_.fingerUp(kMouseFinger, fromWindow(e.button.x, e.button.y));
      return true;
    case SDL_FINGERDOWN:
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return false;
      input_.fingerDown(fingerFor(e.tfinger.fingerId), fromNormalized(e.tfinger.x, e.tfinger.y));
      return true;
    case SDL_FINGERMOTION:
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return false;
      input_.fingerMove(fingerFor(e.tfinger.fingerId), fromNormalized(e.tfinger.x, e.tfinger.y));
      return true;
    case SDL_FINGERUP: {
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return false;
      int f = fingerFor(e.tfinger.fingerId);
      // The id can be handed out again at once: Input holds back a new landing under the same id
      // until this lift has been shown.
      fingers_.erase(e.tfinger.fingerId);
      input_.fingerUp(f, fromNormalized(e.tfinger.x, e.tfinger.y));
      return true;
    }
    case SDL_KEYDOWN:
      if (e.key.repeat) return false;
      key(e.key, true);
      // Back is judged by the key's meaning, not its place, and comes on top of the key event.
      // Auto-repeat has returned above, so holding the key counts once.
      if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) input_.pressBack();
      return true;
    case SDL_KEYUP:
      key(e.key, false);
      return true;
    case SDL_CONTROLLERDEVICEADDED:
      // For this event `which` is a device index; for the removal below it is an instance id.
      padAdded(e.cdevice.which);
      return true;
    case SDL_CONTROLLERDEVICEREMOVED:
      padRemoved(e.cdevice.which);
      return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
      const int slot = slotOf(e.cbutton.which);
      std::optional<PadButton> b = buttonOf(e.cbutton.button);
      if (slot < 0 || !b) return false;
      const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
      bool& held = pads_[slot].down[static_cast<int>(*b)];
      if (held == down) return true;
      held = down;
      input_.push({down ? InputEvent::Type::PadDown : InputEvent::Type::PadUp, slot, static_cast<int>(*b)});
      if (down && (*b == PadButton::Start || *b == PadButton::Back)) input_.pressBack();
      return true;
    }
    case SDL_CONTROLLERAXISMOTION: {
      const int slot = slotOf(e.caxis.which);
      if (slot < 0) return false;
      // Each event carries one axis, so the other is taken from the last known deflection.
      glm::vec2 stick = pads_[slot].stick;
      if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) stick.x = axisValue(e.caxis.value);
      else if (e.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) stick.y = -axisValue(e.caxis.value);  // SDL's y points down
      else return false;
      if (stick == pads_[slot].stick) return true;
      pads_[slot].stick = stick;
      input_.push({InputEvent::Type::PadStick, slot, 0, stick});
      return true;
    }
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // Fingers and the mouse button held while focus goes away never send their lift.
        for (auto& [id, f] : fingers_) input_.fingerCancel(f);
        fingers_.clear();
        if (mouseDown_) input_.fingerCancel(kMouseFinger);
        // With this cleared, a button release that still arrives later is dropped instead of
        // lifting a finger already cancelled.
        mouseDown_ = false;
        releaseEverything();  // keys held while focus goes away never send their release either
      }
      return false;
    default:
      return false;
  }
}

}  // namespace duel
