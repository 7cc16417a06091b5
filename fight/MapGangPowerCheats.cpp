/*
 * Registers two console commands whose static handlers, having no instance to hold a provider, go
 * through one helper that looks it up each time a command runs.
 */
#include "fight/MapGangPowerCheats.h"

#include "core/ServiceLocator.h"
#include "engine/Log.h"
#include "fight/IMapGangPowerDataProvider.h"

namespace {

void SetLimits(bool enabled) {
  const auto provider = LocatedService<IMapGangPowerDataProvider>();
  if (!provider) {
    engine::Log::Error("[MapGangPowerCheats] IMapGangPowerDataProvider not found");
    // Without the provider nothing is switched, so the confirmation below is not logged.
    return;
  }
  provider->SetLimitsEnabled(enabled);
  engine::Log::Info(enabled ? "[MapGangPowerCheats] Gang power limits on"
                            : "[MapGangPowerCheats] Gang power limits off");
}

}  // namespace

MapGangPowerCheats::MapGangPowerCheats(std::shared_ptr<engine::console::DebugConsole> console) {
  if (!console) return;
  // The handlers are static functions, so the registered commands do not refer back to this
  // object.
  console->Add("gang_power_limits_enable", "Turns the per-district gang power limits on", &Cmd_enableLimits);
  console->Add("gang_power_limits_disable", "Turns the per-district gang power limits off",
               &Cmd_disableLimits);
}

void MapGangPowerCheats::Cmd_enableLimits() { SetLimits(true); }
void MapGangPowerCheats::Cmd_disableLimits() { SetLimits(false); }
