/*
 * Registers a console command that hands over to the debugger of whichever ad network is running.
 * The command looks the manager up when it is run, not when it is registered, so registration does
 * not depend on the ads being started.
 */
#include "features/ads/MediationDebugCheats.h"

#include "core/DevCommands.h"
#include "engine/Log.h"
#include "features/ads/AdManager.h"
#include "features/ads/IAdsNetwork.h"

MediationDebugCheats::MediationDebugCheats(std::shared_ptr<engine::console::DebugConsole> console,
                                           std::shared_ptr<GameConfigSO> config) {
  // Must come before the Add call: the console is an optional dependency and may be null.
  if (!DevCommandsAllowed(console, config)) return;
  console->Add("ad_debugger", "Открывает отладчик активной рекламной медиации, чтобы проверить её адаптеры",
               &MediationDebugCheats::Cmd_OpenDebugger);
}

void MediationDebugCheats::Cmd_OpenDebugger() {
  const Monetization::Ads::AdManager* manager = Monetization::Ads::AdManager::inst;
  Monetization::Ads::IAdsNetwork* network = manager ? manager->Network() : nullptr;
  if (!network) {
    engine::Log::Warning("[ad_debugger] AdManager ещё не готов — реклама не инициализирована.");
    return;
  }
  network->OpenMediationDebugger();
}
