#include "fight/MapGangPowerCheats.h"

#include "core/ServiceLocator.h"
#include "engine/Log.h"
#include "fight/IMapGangPowerDataProvider.h"

namespace {

void SetLimits(bool enabled) {
  const auto provider = LocatedService<IMapGangPowerDataProvider>();
  if (!provider) {
    engine::Log::Error("[MapGangPowerCheats] IMapGangPowerDataProvider не найден");
    return;
  }
  provider->SetLimitsEnabled(enabled);
  engine::Log::Info(enabled ? "[MapGangPowerCheats] Ограничения силы банд включены"
                            : "[MapGangPowerCheats] Ограничения силы банд выключены");
}

}  // namespace

MapGangPowerCheats::MapGangPowerCheats(std::shared_ptr<engine::console::DebugConsole> console) {
  if (!console) return;
  console->Add("gang_power_limits_enable", "Включает ограничения силы банд по районам", &Cmd_enableLimits);
  console->Add("gang_power_limits_disable", "Выключает ограничения силы банд по районам", &Cmd_disableLimits);
}

void MapGangPowerCheats::Cmd_enableLimits() { SetLimits(true); }
void MapGangPowerCheats::Cmd_disableLimits() { SetLimits(false); }
