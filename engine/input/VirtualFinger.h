#pragma once
#include <glm/vec2.hpp>

namespace duel {

class Input;

// A finger that a keyboard or a pad moves: each frame it is told where it
// should be and whether it should be down, and it lands, moves and lifts
// like a real finger to get there. Everything reading touches sees it as one.
class VirtualFinger {
 public:
  // Ids far above the real fingers' (0 is the mouse, 1 … the screen's fingers).
  static constexpr int kFirstId = 40;

  explicit VirtualFinger(int fingerId) : id_(fingerId) {}

  void update(Input& input, bool down, glm::vec2 screenPos);
  void lift(Input& input) { update(input, false, pos_); }
  // The finger was taken away (cancelled) elsewhere: it is up without a lift.
  void forget() { down_ = false; }
  bool isDown() const { return down_; }
  glm::vec2 position() const { return pos_; }
  int id() const { return id_; }

 private:
  int id_;
  bool down_ = false;
  glm::vec2 pos_{0.f};
};

}  // namespace duel
