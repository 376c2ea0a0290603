/*
 * Runs the menu from start-up to the launch of a game. The first frame settles the catalogue
 * order, hands each button its entry, starts the music and shows the stored difficulty. After
 * that, SetGamePanel records the chosen position in gameIndex, SetIsPlayers stores the mode and
 * either starts the game or opens the difficulty panel, and PlayPressed checks the choice, reports
 * it and loads the scene. Mode, difficulty and the current game's name are kept in GameManager,
 * and most references are tested before use, so a scene may leave them unset.
 */
#include "shell/menu/MenuManager.h"

#include <algorithm>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "services/AMAnalytics.h"
#include "services/AdCaller.h"
#include "services/RemoteSettings.h"
#include "shell/GameManager.h"
#include "shell/menu/LevelData.h"

namespace duel {

namespace {
constexpr const char* kDifficultyNames[] = {"Easy", "Medium", "Hard"};
}  // namespace

void MenuManager::onFirstFrame() {
  if (inst.get() != this) return;  // a second menu manager, on its way out
  // The order must be settled before SetGameInfo, which gives the buttons their pictures and
  // indices by position.
  ResetLevelsOrder();
  GameManager& gm = GameManager::Instance();
  gm.isGameCompleted = false;
  SetGameInfo();
  PlayBGM();
  // The difficulty panel opens on the bot chosen last time, without choosing it again.
  int difficulty = std::clamp(gm.DifficultyStatus, 0, 2);
  // The false keeps the slider from announcing the change, so showDifficulty is called by hand. A
  // stored 2 becomes 1.0, which SetDifficulty would read back as 2.
  if (diffBar) diffBar->setValue(difficulty * 0.5f, false);
  showDifficulty(difficulty);
}

void MenuManager::ResetLevelsOrder() {
  // With entries A, B, C and the order [2, 0, 1] the list becomes C, A, B. A second call would
  // reorder the already reordered list.
  if (auto order = LevelData::ForList(scene(), gameInfos.size())) order->Reorder(gameInfos, gameInfosTemp);
}

void MenuManager::SetGameInfo() {
  for (std::size_t i = 0; i < objects.size(); ++i) {
    ObjectButton* button = objects[i].get();
    if (!button) continue;
    // A button with no entry behind it would open nothing: it is not shown.
    bool hasEntry = i < gameInfos.size();
    button->entity().setActive(hasEntry);
    if (!hasEntry) continue;
    button->SetImage(gameInfos[i].buttonSprite);
    button->index = static_cast<int>(i);
  }
}

void MenuManager::PlayBGM() {
  if (!music) return;
  music->setClip(musicClip);
  music->play();
}

void MenuManager::Click() {
  if (sound && click) sound->playOneShot(click);
}

void MenuManager::SettingsPanel(bool state) {
  if (settingPanel) settingPanel->setActive(state);
  Click();
}

void MenuManager::PrivacyPolicy() {
  Click();
  scene().engine().settings.openUrl(RemoteSettings::privacyPolicyUrl());
}

void MenuManager::SetMusic() {
  if (musicSlider) Music(musicSlider->value());
}

void MenuManager::Music(float value) {
  if (music) music->setVolume(value);
}

void MenuManager::SetVolume() {
  if (volumeSlider) Volume(volumeSlider->value());
}

void MenuManager::Volume(float value) { AudioMixer::get().setVolume(value); }

void MenuManager::GamePanel(bool state) {
  if (gamePanel) gamePanel->setActive(state);
  if (!state) Click();
}

void MenuManager::SetGamePanel(int selectedIndex) {
  // A bad position returns before gameIndex changes, so the earlier choice stands.
  if (selectedIndex < 0 || selectedIndex >= static_cast<int>(gameInfos.size())) {
    DebugLog::write("Menu: no game at catalogue position " + std::to_string(selectedIndex));
    return;
  }
  gameIndex = selectedIndex;
  GameInfo& game = gameInfos[static_cast<std::size_t>(selectedIndex)];
  // The pictures are made on the first selection and stored in the list's own entry; clearing
  // makeArt lets later selections reuse them.
  if (game.makeArt) {
    CatalogueArt art = game.makeArt();
    game.titleSprite = art.title;
    game.infoSprite = art.info;
    game.bgSprite = art.background;
    game.makeArt = nullptr;
  }
  if (bg) bg->sprite = game.bgSprite;
  if (info) info->sprite = game.infoSprite;
  if (title) title->sprite = game.titleSprite;
  if (rulesText) rulesText->text = game.rules;
}

void MenuManager::SetIsPlayers(bool state) {
  // Stored first, because PlayPressed reads the mode for its report.
  GameManager::Instance().IsPlayerVsPlayer = state;
  Click();
  if (state) PlayPressed();
  else DifficultyPanel(true);
}

void MenuManager::DifficultyPanel(bool state) {
  Click();
  if (difficultyPanel) difficultyPanel->setActive(state);
}

void MenuManager::SetDifficulty() {
  if (!diffBar) return;
  float v = diffBar->value();
  // The slider's stops 0, 0.5 and 1 give 0, 1 and 2; values strictly between the two limits are
  // Medium.
  int difficulty = v <= kEasyUpTo ? 0 : v >= kHardFrom ? 2 : 1;
  showDifficulty(difficulty);
  GameManager::Instance().DifficultyStatus = difficulty;
}

// The difficulty indexes both arrays unchecked, so callers must pass 0 to 2.
void MenuManager::showDifficulty(int difficulty) {
  const Sprite* words[] = {&easyText, &mediumText, &hardText};
  const Sprite* faces[] = {&easyFace, &mediumFace, &hardFace};
  if (diffImg) diffImg->sprite = *words[difficulty];
  if (emoticon) emoticon->sprite = *faces[difficulty];
  if (normalImg) normalImg->setActive(difficulty == 1);
  if (hardImg) hardImg->setActive(difficulty == 2);
}

void MenuManager::PlayPressed() {
  Click();
  // One game per press: a second press in the same frame would report a second start.
  if (starting_) return;
  if (gameIndex < 0 || gameIndex >= static_cast<int>(gameInfos.size())) {
    DebugLog::write("Menu: no game at catalogue position " + std::to_string(gameIndex));
    return;
  }
  const GameInfo& game = gameInfos[static_cast<std::size_t>(gameIndex)];
  SceneLoader& scenes = scene().engine().scenes;
  if (!scenes.has(game.buildIndex)) {  // nothing would start: report no start either
    DebugLog::write("Menu: " + game.gameName + " has no scene at build index " + std::to_string(game.buildIndex));
    return;
  }
  GameManager& gm = GameManager::Instance();
  if (AMAnalytics* analytics = AMAnalytics::Instance()) {
    analytics->ReportEvent(ProgressionAnalytics::kProgressionName, game.gameName);
    analytics->ReportEvent("Progression", game.gameName, "Start");
    analytics->ReportEvent("Game Type", gm.IsPlayerVsPlayer ? "Player vs Player" : "Player vs Bot", game.gameName);
    if (gm.DifficultyStatus >= 0 && gm.DifficultyStatus <= 2)
      analytics->ReportEvent("Difficulty Status", kDifficultyNames[gm.DifficultyStatus], game.gameName);
  }
  ProgressionAnalytics::Report(ProgressionStatus::Start, game.gameName);
  gm.CurrentGameName = game.gameName;
  if (_scrollbar) gm.Scrollvalue = _scrollbar->value();
  AdCaller::RestartAdTimer();
  // Set from the loader's answer, so a refused load leaves the next press free to try again.
  starting_ = scenes.load(game.buildIndex);
}

void MenuManager::TutorialFunc() {
  Click();
  if (_tutorialAnimator) _tutorialAnimator->StartAnimation(gameIndex);
}

}  // namespace duel
