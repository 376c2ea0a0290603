#pragma once
#include <SDL.h>

#include <glm/glm.hpp>
#include <array>
#include <map>

#include "engine/input/Input.h"

namespace duel {

using Vec2i = glm::ivec2;

// Turns SDL's events into fingers: real touch fingers, and the mouse as one
// more finger. SDL also copies touches into mouse events and the mouse into
// touch events; those copies are dropped so nothing arrives twice.
// Keys are read by their place on the keyboard (W A S D sit under the left
// hand whatever the layout). Game controllers are opened as they are plugged
// in: the first takes red's slot, the second blue's; a third waits until a
// slot is free.
class SdlInput {
 public:
  static constexpr int kMouseFinger = 0;

  explicit SdlInput(Input& input) : input_(input) {}
  ~SdlInput();
  SdlInput(const SdlInput&) = delete;

  // windowSize: SDL's window size in its coordinates; drawable: in pixels.
  void setWindow(Vec2i windowSize, Vec2i drawableSize);
  // Returns true when the event was input (touch, mouse or the back key).
  bool handle(const SDL_Event& e);

 private:
  glm::vec2 fromWindow(int x, int y) const;        // window coordinates → pixels, y up
  glm::vec2 fromNormalized(float x, float y) const;  // 0 … 1 from the top-left → pixels
  int fingerFor(SDL_FingerID id);
  void key(const SDL_KeyboardEvent& k, bool down);
  void padAdded(int deviceIndex);
  void padRemoved(SDL_JoystickID instance);
  int slotOf(SDL_JoystickID instance) const;
  void releaseEverything();

  Input& input_;
  Vec2i window_{1, 1};
  Vec2i drawable_{1, 1};
  std::map<SDL_FingerID, int> fingers_;
  bool mouseDown_ = false;
  std::array<bool, static_cast<int>(Key::Count)> keysDown_{};
  struct Pad {
    SDL_GameController* controller = nullptr;
    SDL_JoystickID instance = -1;
    glm::vec2 stick{0.f};
    std::array<bool, static_cast<int>(PadButton::Count)> down{};
  };
  std::array<Pad, Controls::kPads> pads_{};
};

}  // namespace duel
