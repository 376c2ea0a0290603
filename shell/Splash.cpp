/*
 * Loads the menu when asked, and answers low-memory signals through a subscription held from the
 * component's first frame until it is disabled.
 */
#include "shell/Splash.h"

#include "engine/core/Engine.h"
#include "services/AMAnalytics.h"
#include "shell/GameManager.h"
#include "shell/GameRegistry.h"

namespace duel {

void Splash::LoadMenu() { scene().engine().scenes.load(GameRegistry::kMenuIndex); }

void LowMemoryHandler::onFirstFrame() {
  subscription_ = scene().engine().settings.lowMemory.add([this] { OnLowMemory(); });
}

void LowMemoryHandler::onDisabled() {
  // Zero stands for no subscription, so disabling twice removes the handler only once.
  if (subscription_) scene().engine().settings.lowMemory.remove(subscription_);
  subscription_ = 0;
}

void LowMemoryHandler::OnLowMemory() {
  if (auto* a = AMAnalytics::Instance()) a->ReportEvent("LowMemoryCallback", GameManager::Instance().CurrentGameName);
  AppSettings& settings = scene().engine().settings;
  settings.qualityLevel = 0;
  settings.unloadUnused();
}

}  // namespace duel
