/*
 * Drives a match from the count-down to the return to the menu. onFirstFrame runs the game's
 * set-up, then the count-down opens play; points or the game's own verdict lead to StartRedWin or
 * StartBlueWin, and the win sequence ends by loading the menu. BetweenRounds brings the count-down
 * back for another round. Two flags keep these paths apart: winStarted_ is never cleared here,
 * while betweenRounds_ is cleared when the next count-down is due.
 */
#include "shell/Level.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/AnimationPlayer.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectLayout.h"
#include "shell/GameManager.h"
#include "shell/GameRegistry.h"
#include "services/AMAnalytics.h"
#include "services/AdCaller.h"

namespace duel {

namespace {
void show(const Ref<Entity>& e, bool on) {
  if (e) e->setActive(on);
}
}  // namespace

void Level::onFirstFrame() {
  OnSceneStart();
  if (SkipCountDown()) {
    StartPlay();
    return;
  }
  runSequence(CountDownFunc());
}

// i must be 0 to 3, the indices of CountDownSprites. The layout takes each picture's own pixel
// size, so pictures of different sizes are not stretched.
void Level::showCountDownPicture(int i) {
  if (!CountDownImg) return;
  const Sprite& s = CountDownSprites[static_cast<std::size_t>(i)];
  CountDownImg->sprite = s;
  if (auto* layout = CountDownImg->entity().get<RectLayout>()) layout->sizeDelta = s.pixelSize();
  if (auto* pop = CountDownImg->entity().get<AnimationPlayer>()) pop->play("Pop");
}

// Lasts 0.2 s plus four pictures of 0.6 s, 2.6 s in all; kCountDownLength states the same total
// and must change with these waits. The first three pictures play CountSound, the fourth the
// whistle.
Sequence Level::CountDownFunc() {
  show(CountDownPanel, true);
  if (CountDownImg) CountDownImg->setEnabled(false);
  co_await wait(0.2f);
  if (CountDownImg) CountDownImg->setEnabled(true);
  for (int i = 0; i < 4; ++i) {
    showCountDownPicture(i);
    playIfPresent(i < 3 ? CountSound : WhistleSound);
    co_await wait(0.6f);
  }
  show(CountDownPanel, false);
  // Set before StartPlay, so the game's hook already finds play open.
  isBattleTime = true;
  StartPlay();
}

void Level::BetweenRounds(float pause, float fadeSeconds, std::function<void()> reset) {
  if (betweenRounds_ || winSequenceStarted()) return;
  betweenRounds_ = true;
  callLater("BetweenRounds", pause, [this, fadeSeconds, reset = std::move(reset)] { nextRound(fadeSeconds, reset); });
}

// With a fade of 0.1 s, reset runs at 0.1 s, when the panel is black, and the count-down starts at
// about 0.2 s. Without a FadePanel both happen at once.
void Level::nextRound(float fadeSeconds, const std::function<void()>& reset) {
  auto countDown = [this] {
    betweenRounds_ = false;
    // Asked again because a win may have started during the pause or the fade, after BetweenRounds
    // made its own check.
    if (!winSequenceStarted()) runSequence(CountDownFunc());
  };
  if (!FadePanel) {
    if (reset) reset();
    countDown();
    return;
  }
  tween::fade(*FadePanel, 1.f, fadeSeconds).ease(Ease::Linear).tieTo(*this).whenDone([this, fadeSeconds, reset, countDown] {
    if (reset) reset();
    tween::fade(*FadePanel, 0.f, fadeSeconds).ease(Ease::Linear).tieTo(*this).whenDone(countDown);
  });
}

UiImage* Level::addFadePanel(Scene& scene, int sortOrder) {
  Entity* root = scene.create("FadeCanvas");
  root->add<Canvas>()->sortOrder = sortOrder;
  Entity* fade = scene.create("FadePanel", root);
  fade->add<RectLayout>()->stretch();
  auto* image = fade->add<UiImage>();
  image->color = Color(0.f, 0.f, 0.f, 0.f);  // clear until a round ends
  image->raycastTarget = false;               // fingers go through it to the play
  return image;
}

void Level::UpdatePointsTableFunc() {
  if (RedPointsTxt) RedPointsTxt->text = std::to_string(RedPoints);
  if (BluePointsTxt) BluePointsTxt->text = std::to_string(BluePoints);
}

void Level::AddRedPoint() {
  RedPoints += 1;
  UpdatePointsTableFunc();
  // With a target of 3, the point that takes RedPoints from 2 to 3 starts the win. A target of 0
  // switches this test off.
  if (WinTarget() > 0 && RedPoints >= WinTarget()) StartRedWin();
}

void Level::AddBluePoint() {
  BluePoints += 1;
  UpdatePointsTableFunc();
  if (WinTarget() > 0 && BluePoints >= WinTarget()) StartBlueWin();
}

void Level::StartRedWin() {
  if (winStarted_) return;
  // Set before the sequence runs and shared with StartBlueWin, so whichever side gets here first
  // shuts out the other.
  winStarted_ = true;
  runSequence(RedWinFunc());
}

void Level::StartBlueWin() {
  if (winStarted_) return;
  winStarted_ = true;
  runSequence(BlueWinFunc());
}

// With the default first wait the panel appears after 2 s and the menu loads after 5 s. Play is
// closed before OnWinBegins, so the game's hook finds isBattleTime false.
Sequence Level::winSequence(bool red) {
  isBattleTime = false;
  OnWinBegins(red);
  co_await wait(WinFirstWait());
  PlayWinSound();
  show(red ? RedWinPanel : BlueWinPanel, true);
  co_await wait(3.f);
  LevelShiftFunc();
}

Sequence Level::RedWinFunc() { return winSequence(true); }
Sequence Level::BlueWinFunc() { return winSequence(false); }

void Level::CheckWinner() {
  if (RedPoints > BluePoints) StartRedWin();
  else StartBlueWin();  // a tie goes to blue
}

// A winner other than 1 counts as blue. The panel goes up at once here, without the win sequence's
// first wait.
void Level::ShowWinner(int winner) {
  if (winStarted_) return;  // the match has its winner: no second panel
  if (winner == 1) {
    show(RedWinPanel, true);
    StartRedWin();
  } else {
    show(BlueWinPanel, true);
    StartBlueWin();
  }
}

// object is taken by value, so the coroutine keeps its own Ref across both waits.
Sequence Level::OnOffGameObject(float seconds, Ref<Entity> object) {
  co_await wait(0.25f);
  show(object, true);
  co_await wait(seconds);
  show(object, false);
}

void Level::LevelShiftFunc() {
  const std::string& game = GameManager::Instance().CurrentGameName;
  ProgressionAnalytics::Report(ProgressionStatus::Complete, game);
  // The record above is made in either case; this second one is skipped when the wrapper is
  // absent.
  if (auto* a = AMAnalytics::Instance()) a->ReportEvent("Progression", game, "Complete");
  AdCaller::ShowInterstitial();
  scene().engine().scenes.load(GameRegistry::kMenuIndex);
}

void Level::BackBtnFunc() {
  if (auto* a = AMAnalytics::Instance()) a->ReportEvent("Progression", GameManager::Instance().CurrentGameName, "Exit");
  AdCaller::ShowInterstitial();
  GameManager::Instance().isReplayGame = false;
  scene().engine().scenes.load(GameRegistry::kMenuIndex);
}

void Level::Interstitial() { AdCaller::ShowInterstitial(); }
void Level::PlayWinSound() { playIfPresent(WinSound); }
void Level::PlayClickSound() { playIfPresent(ClickSound); }

}  // namespace duel
