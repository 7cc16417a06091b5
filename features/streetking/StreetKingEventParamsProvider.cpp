/*
 * Loads the league's settings once and repairs them, so that readers of GetParams always find a
 * non-blank event id and a bot count of zero or more. Defaults are set first and replaced only
 * when a row was read.
 */
#include "features/streetking/StreetKingEventParamsProvider.h"

#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/text/Text.h"
#include "features/streetking/StreetKingBinaryCodec.h"

StreetKingEventParamsProvider::StreetKingEventParamsProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs)
    : _remoteConfigs(std::move(remoteConfigs)) {
  // GetParams already returns a usable id before InitializeConfig has run.
  _params.EventId = DefaultEventId;
}

void StreetKingEventParamsProvider::InitializeConfig() {
  // Starts from defaults again, so a repeated call that finds no row does not keep the previous
  // one.
  _params = StreetKingEventParamsData{};
  _params.EventId = DefaultEventId;
  std::shared_ptr<const std::vector<StreetKingEventParamsData>> rows;
  try {
    rows = _remoteConfigs->GetData<std::vector<StreetKingEventParamsData>>(ERemoteConfigs::StreetKingEventParams);
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("[StreetKingEventParamsProvider] The table does not read: ") + e.what());
  }
  // Covers a failed read as well: after the exception `rows` is still null.
  if (!rows || rows->empty()) {
    engine::Log::Warning(std::string("[StreetKingEventParamsProvider] No StreetKingEventParams row; the league runs as ") +
                         DefaultEventId + " without bots.");
    return;
  }
  _params = rows->front();
  if (engine::text::IsNullOrWhiteSpace(_params.EventId)) {
    engine::Log::Error(std::string("[StreetKingEventParamsProvider] The row has no EventId; ") + DefaultEventId +
                       " is used.");
    _params.EventId = DefaultEventId;
  }
  // For example, -2 becomes 0 and the controller's creation loop does not run.
  if (_params.BotCount < 0) {
    engine::Log::Error("[StreetKingEventParamsProvider] BotCount " + std::to_string(_params.BotCount) +
                       " is negative; the league makes no bots.");
    _params.BotCount = 0;
  }
}
