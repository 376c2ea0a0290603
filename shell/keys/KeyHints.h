#pragma once
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/UiText.h"
#include "shell/keys/GameKeys.h"

namespace duel {

// The keys of both sides, written near each player's edge (blue's turned to
// face the far side) while the match opens, when a keyboard or a pad was the
// last input used: between the two pictures of the count-down or the start
// panel, then near the edges for a few seconds after it.
class KeyHints : public Component {
 public:
  static constexpr float kLinger = 4.f;  // seconds the hint stays once play is open
  static constexpr int kSortOrder = 20;  // over the match's panels

  Ref<Entity> panel;  // the count-down or start panel the hint goes with
  Ref<UiText> redText, blueText;
  GameKeys keys;

  static KeyHints* build(Scene& scene, const GameKeys& keys);
  // The words for one side on one device, one binding a line, e.g.
  // "W A S D  choose\nSpace  drop".
  static std::string words(Side side, const SideKeys& k, InputDevice device);

  void onFrame() override;

 private:
  double closedAt_ = 0.0;
  InputDevice shownFor_ = InputDevice::Touch;
  std::optional<bool> placedOver_;  // whether the shades sit over the count-down now
};

}  // namespace duel
