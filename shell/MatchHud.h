#pragma once
#include <array>
#include <functional>

#include "engine/audio/AudioSource.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

namespace duel {

class Level;
class StartPanel;
class StartPanelManager;

// The parts every match scene shares, built the same way in every game so
// they look alike: the count-down panel or the start panel, the two score
// texts (blue's turned to face the far side), the win panels, the back
// control and the flow's sounds.
struct MatchHud {
  enum class Flow { CountDown, StartPanel };

  Ref<Canvas> canvas;
  Ref<Entity> countDownPanel;
  Ref<UiImage> countDownImg;
  Ref<Entity> startPanelEntity;
  Ref<StartPanel> startPanel;
  Ref<UiText> redScore, blueScore;
  Ref<Entity> redWinPanel, blueWinPanel;
  Ref<UiButton> back;
  Ref<AudioSource> winSound, countSound, whistleSound, clickSound;

  static MatchHud build(Scene& scene, Flow flow);
  // Binds a count-down manager's shared fields and the back control.
  void wire(Level& level) const;
  // Binds a start-panel manager's shared fields, its start event and the back control.
  void wire(StartPanelManager& manager) const;
  // Hides the score texts for games that show the score their own way.
  void hideScores() const;

  // Words for both players, white with an outline: one copy `fromEdge` of
  // the height up from red's edge, one turned to face blue as far from the
  // top ("name" and "nameFar").
  static std::array<UiText*, 2> textForBoth(Scene& scene, Entity* parent, const std::string& name,
                                            const std::string& text, float size, float fromEdge);
};

// Presses the on-screen back button when the player presses Escape or the
// phone's back key.
class BackKey : public Component {
 public:
  void onFrame() override;
};

}  // namespace duel
