/*
 * Reads an on/off switch from a JSON file under the application's data path and, when it is on,
 * binds the shards services, both panel controllers and a migration into the container. Shipped
 * builds the installer from the file, and InstallBindings then acts on the stored flag.
 */
#include "characters/shards/DromakShardsInstaller.h"

#include <exception>

#include <fmt/format.h>

#include "characters/IDromakCardPortraitProvider.h"
#include "characters/IDromakPowerCalculator.h"
#include "characters/IDromaksStorage.h"
#include "characters/roster/DromaksMigrations.h"
#include "characters/shards/DromakShardsActiveMarker.h"
#include "characters/shards/DromakRankUpUIController.h"
#include "characters/shards/DromakShardsExchangeUIController.h"
#include "characters/shards/ShardsController.h"
#include "economy/currency/IEconomyStorage.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/di/Container.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "platform/IShardsEventController.h"
#include "ui/IStatIconProvider.h"
#include "ui/IStatsLocalizationProvider.h"

DromakShardsInstaller DromakShardsInstaller::Parse(const std::string& text) {
  const engine::Json root = engine::json::Parse(text);
  const engine::Json* enabled = root.is_object() ? engine::json::Find(root, "enabled") : nullptr;
  // Only an explicit boolean false turns the mode off. A missing key, a root that is not an
  // object, or a value such as 0 or a string leaves it on.
  return DromakShardsInstaller(!(enabled && enabled->is_boolean() && !enabled->get<bool>()));
}

DromakShardsInstaller DromakShardsInstaller::Shipped() {
  const std::string path = engine::Application::AppDataPath() + "/content/" + FileName;
  // Read and parse errors derived from std::exception end in the log and the mode stays on, so a
  // damaged file does not stop the start.
  try {
    return Parse(engine::fs::ReadAllText(path));
  } catch (const std::exception& e) {
    engine::Log::Error(fmt::format("[DromakShardsInstaller] Can't read {0}, shards mode stays on: {1}", path,
                                   engine::ExceptionFullText(e)));
    return DromakShardsInstaller(true);
  }
}

void DromakShardsInstaller::InstallBindings(engine::di::Container& container) {
  // When the mode is off nothing is bound, the marker included, so its presence tells other code
  // which mode runs.
  if (!_enabled) return;
  container.BindInterfacesTo<DromakShardsActiveMarker>().AsSingle();
  container.BindInterfacesTo<ShardsController>().AsSingle();
  container.BindInterfacesTo<DromakRankUpUIController>().AsSingle();
  container.BindInterfacesTo<DromakShardsExchangeUIController>().AsSingle();
  container.BindInterfacesTo<DromaksMigration_1_43_0>().AsSingle();
}
