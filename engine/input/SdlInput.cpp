#include "engine/input/SdlInput.h"

namespace duel {

void SdlInput::setWindow(Vec2i windowSize, Vec2i drawableSize) {
  window_ = glm::max(windowSize, Vec2i(1));
  drawable_ = glm::max(drawableSize, Vec2i(1));
}

glm::vec2 SdlInput::fromWindow(int x, int y) const {
  float sx = float(drawable_.x) / window_.x, sy = float(drawable_.y) / window_.y;
  return {x * sx, drawable_.y - y * sy};
}

glm::vec2 SdlInput::fromNormalized(float x, float y) const { return {x * drawable_.x, (1.f - y) * drawable_.y}; }

int SdlInput::fingerFor(SDL_FingerID id) {
  auto it = fingers_.find(id);
  if (it != fingers_.end()) return it->second;
  int next = 1;  // 0 is the mouse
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
      fingers_.erase(e.tfinger.fingerId);
      input_.fingerUp(f, fromNormalized(e.tfinger.x, e.tfinger.y));
      return true;
    }
    case SDL_KEYDOWN:
      if (e.key.repeat) return false;
      if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) {
        input_.pressBack();
        return true;
      }
      return false;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // Fingers and the mouse button held while focus goes away never send their lift.
        for (auto& [id, f] : fingers_) input_.fingerCancel(f);
        fingers_.clear();
        if (mouseDown_) input_.fingerCancel(kMouseFinger);
        mouseDown_ = false;
      }
      return false;
    default:
      return false;
  }
}

}  // namespace duel
