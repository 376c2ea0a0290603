#pragma once
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiScrollbar.h"
#include "engine/ui/UiText.h"
#include "engine/ui/UiSlider.h"
#include "shell/Unique.h"
#include "shell/menu/GameInfo.h"
#include "shell/menu/ObjectButton.h"
#include "shell/menu/TutorialAnimator.h"

namespace duel {

// The catalogue menu: the grid of games, the game's panel with the choice
// of mode, the bot's difficulty, the settings and the music. Its operations
// are bound to the menu's controls by the scene.
class MenuManager : public Component, public Unique<MenuManager> {
 public:
  std::vector<GameInfo> gameInfos;  // in display order once the scene has started
  std::vector<GameInfo> gameInfosTemp;
  std::vector<Ref<ObjectButton>> objects;
  int gameIndex = 0;
  Ref<Entity> gamePanel;
  Ref<UiImage> bg, title, info;
  Ref<UiText> rulesText;  // the selected game's rules, under its instructions picture
  Ref<Entity> difficultyPanel;
  Ref<UiSlider> diffBar;
  Ref<Entity> normalImg, hardImg;
  Ref<UiImage> emoticon, diffImg;
  Sprite easyText, mediumText, hardText;
  Sprite easyFace, mediumFace, hardFace;
  Ref<Entity> settingPanel;
  Ref<UiSlider> musicSlider, volumeSlider;
  Ref<AudioSource> music, sound;
  ClipPtr musicClip, click;
  Ref<TutorialAnimator> _tutorialAnimator;
  Ref<UiScrollbar> _scrollbar;

  // The slider values at which the bot turns Easy (at or below) and Hard (at or above).
  static constexpr float kEasyUpTo = 0.25f;
  static constexpr float kHardFrom = 0.75f;

  void ResetLevelsOrder();
  void SetGameInfo();
  void PlayBGM();
  void Click();
  void SettingsPanel(bool state);
  void PrivacyPolicy();
  void SetMusic();
  void Music(float value);
  void SetVolume();
  void Volume(float value);
  void GamePanel(bool state);
  void SetGamePanel(int selectedIndex);
  void SetIsPlayers(bool state);
  void DifficultyPanel(bool state);
  void SetDifficulty();
  void PlayPressed();
  void TutorialFunc();

  void onCreated() override { claim(this); }
  void onFirstFrame() override;

 private:
  // The face, the word and the decorations of a difficulty (0 Easy, 1 Medium, 2 Hard).
  void showDifficulty(int difficulty);
  bool starting_ = false;  // a game's scene has been asked for
};

}  // namespace duel
