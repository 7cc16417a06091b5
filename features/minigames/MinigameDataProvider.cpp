/*
 * Fills two in-memory snapshots, the first MiniGames row and the list of usable spawn rows, which
 * the getters then hand out unchanged. InitializeConfig has to run first; until then the getters
 * return a default record and an empty list. Spawn rows are read as one typed list, and if that
 * throws, one by one from the raw JSON, so a bad row costs only itself.
 */
#include "features/minigames/MinigameDataProvider.h"

#include <exception>
#include <string>
#include <utility>

#include "config/ConfigRowType.h"
#include "engine/Enum.h"
#include "engine/Log.h"
#include "engine/json/Json.h"

namespace {
constexpr const char* kDataProviderName = "[MinigameDataProvider] ";
}

MinigameDataProvider::MinigameDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs)
    : _remoteConfigs(std::move(remoteConfigs)) {}

void MinigameDataProvider::InitializeConfig() {
  const auto rows = _remoteConfigs->GetData<std::vector<MiniGamesData>>(ERemoteConfigs::MiniGames);
  if (!rows || rows->empty()) {
    engine::Log::Error(std::string(kDataProviderName) +
                       "Config MiniGames has no rows: no tickets regenerate, no ad tickets, no mini-game tiles.");
    _data = MiniGamesData();
  } else {
    // Only the first row counts; further rows are ignored.
    _data = rows->front();
  }
  ReadSpawnRows();
}

void MinigameDataProvider::ReadSpawnRows() {
  // Cleared up front, so an early return leaves an empty list and not the rows of a previous read.
  _spawn.clear();
  std::shared_ptr<const std::vector<MiniGamesMapSpawnData>> rows;
  try {
    rows = _remoteConfigs->GetData<std::vector<MiniGamesMapSpawnData>>(ERemoteConfigs::MiniGamesMapSpawn);
  } catch (const std::exception&) {
    // A row the typed read refuses (a type no mini-game has) spoils the whole list: read row by row.
    rows = nullptr;
    const std::string raw = _remoteConfigs->GetRawConfig(ERemoteConfigs::MiniGamesMapSpawn);
    // The false argument turns parse exceptions off: malformed text gives a discarded value, which
    // is no array.
    const engine::Json table = engine::Json::parse(raw, nullptr, false);
    if (!table.is_array()) {
      engine::Log::Error(std::string(kDataProviderName) + "Config MiniGamesMapSpawn is no list of rows: no mini-game tiles.");
      return;
    }
    for (const engine::Json& row : table) {
      try {
        auto parsed = engine::serialization::Deserialize<MiniGamesMapSpawnData>(row.dump(), ConfigPayloadJsonSettings());
        // The enum can hold a number that has no enumerator, so a successful parse still needs
        // this check.
        if (parsed && engine::Enum::IsDefined(parsed->MinigameType)) {
          _spawn.push_back(*parsed);
          continue;
        }
      } catch (const std::exception&) {
      }
      engine::Log::Error(std::string(kDataProviderName) + "Config MiniGamesMapSpawn: dropped a row naming no mini-game: " +
                         row.dump());
    }
    return;
  }
  if (!rows) return;
  for (const MiniGamesMapSpawnData& row : *rows) {
    if (engine::Enum::IsDefined(row.MinigameType)) {
      _spawn.push_back(row);
      continue;
    }
    engine::Log::Error(std::string(kDataProviderName) + "Config MiniGamesMapSpawn: dropped a row naming no mini-game: " +
                       std::to_string(static_cast<int>(row.MinigameType)));
  }
}
