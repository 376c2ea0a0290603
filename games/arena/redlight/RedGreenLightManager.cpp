/*
 * Holds the rules of a race around the light cycle. The mode chooses which of the two blue runners
 * counts, and the lookups return null for the other, so their callers can simply test the pointer.
 * Runners report through CheckWinStatus after a death or a finished walk, and it reads their won
 * and isDead flags to name the winner. OnWin silences the tune and halts a bot that has not won.
 */
#include "games/arena/redlight/RedGreenLightManager.h"

#include <algorithm>

#include "common/screen/RectTransformSizeAdjust.h"
#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "games/arena/redlight/RedGreenLightBot.h"
#include "games/arena/redlight/RedGreenLightHitman.h"
#include "games/arena/redlight/RedGreenLightPlayer.h"

namespace duel {

RedGreenLightPlayer* RedGreenLightManager::redRunner() const {
  return player1 ? player1->get<RedGreenLightPlayer>() : nullptr;
}
RedGreenLightPlayer* RedGreenLightManager::blueRunner() const {
  return mode == PlayMode::Players && player2 ? player2->get<RedGreenLightPlayer>() : nullptr;
}
RedGreenLightBot* RedGreenLightManager::botRunner() const {
  return mode == PlayMode::Bot && bot ? bot->get<RedGreenLightBot>() : nullptr;
}

void RedGreenLightManager::onFirstFrame() {
  if (inst.get() != this) return;  // a second manager, on its way out
  StartPanelManager::onFirstFrame();
  // Against the bot red's joystick takes the whole width of the screen.
  if (mode == PlayMode::Bot && input1)
    if (auto* adjust = input1->entity().get<RectTransformSizeAdjust>()) {
      adjust->sizeFactor = 1.f;
      adjust->SetSizeX();
    }
  SetObstacles();
}

void RedGreenLightManager::SetBotDifficulty(int difficulty) {
  RedGreenLightBot* b = bot ? bot->get<RedGreenLightBot>() : nullptr;
  if (!b) return;
  // 5 becomes 2 and -1 becomes 0: a value outside the bot's table would give it negative delays,
  // and it would never start.
  const int d = std::clamp(difficulty, 0, 2);
  if (d != difficulty)
    DebugLog::write("RedGreenLight: difficulty " + std::to_string(difficulty) + " is not 0, 1 or 2; the bot plays at " +
                    std::to_string(d) + ".");
  b->difficulty = static_cast<Difficulty>(d);
}

void RedGreenLightManager::HideBlueInput() {
  if (input2) input2->entity().setActive(false);
}

void RedGreenLightManager::ActivateBot() {
  if (auto* b = botRunner()) b->isActive = true;
}

void RedGreenLightManager::SetObstacles() {
  for (const ObstacleCollection& row : obstacles1) {
    // An empty row has no index to draw; with three objects the pick is 0, 1 or 2.
    if (row.objects.empty()) continue;
    const auto pick = static_cast<std::size_t>(Rand::range(0, static_cast<int>(row.objects.size())));
    if (row.objects[pick]) row.objects[pick]->setActive(true);
  }
}

void RedGreenLightManager::CheckWinStatus() {
  if (isCompleted) return;  // the race has been decided
  const RedGreenLightPlayer* red = redRunner();
  RedGreenLightRunner* blue = mode == PlayMode::Bot ? static_cast<RedGreenLightRunner*>(botRunner()) : blueRunner();
  if (!red || !blue) return;
  auto redWins = [&] {
    Player1Win();
    if (auto* b = botRunner()) b->Death();
  };
  auto blueWins = [&] {
    Player2Win();
    if (mode == PlayMode::Bot)
      if (auto* r = redRunner()) r->Death();
  };
  // Win sets won before it shoots the opponent, whose Death calls back in here, so a crossing is
  // settled by won first.
  if (red->won) redWins();
  else if (blue->won) blueWins();
  else if (red->isDead) {
    if (!blue->isDead) blueWins();
  } else if (blue->isDead) {
    redWins();
  }
}

bool RedGreenLightManager::PercentChance(int percent) const {
  // Even 0 leaves a 1 percent chance. The draw runs from 1 to 100, so 30 passes for 30 values of
  // the 100.
  const int p = percent < 2 ? 1 : std::min(percent, 100);
  return Rand::range(1, 101) <= p;
}

void RedGreenLightManager::PlayBGM() {
  if (!music || !bgm) return;
  music->setClip(bgm);
  music->setLoop(true);
  music->play();
}

void RedGreenLightManager::StopBGM() {
  if (music) music->stop();
}

void RedGreenLightManager::OnWin(bool) {
  StopBGM();
  // The bot, unless it is the winner walking on, stands where the race ended.
  if (auto* b = botRunner(); b && !b->won) {
    b->isActive = false;
    // onFrame no longer stands an inactive bot, so StopMove must zero its velocity or the undamped
    // body would coast on.
    b->StopMove();
  }
}

}  // namespace duel
