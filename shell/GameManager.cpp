#include "shell/GameManager.h"

namespace duel {

GameManager& GameManager::Instance() {
  static GameManager record;  // made on first use, kept until the process ends
  return record;
}

void GameManager::ResetForNewRun() { Instance() = GameManager(); }

}  // namespace duel
