/*
 * Resets the cached jail row before reading the table, so a repeated initialization that finds no
 * rows leaves zeros rather than the values of an earlier read.
 */
#include "board/JailDataProvider.h"

#include <utility>
#include <vector>

#include "engine/Log.h"

JailDataProvider::JailDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs)
    : _remoteConfigs(std::move(remoteConfigs)) {}

void JailDataProvider::InitializeConfig() {
  _data = {};
  const auto rows = _remoteConfigs->GetData<std::vector<JailData>>(ERemoteConfigs::Jail);
  if (!rows || rows->empty()) {
    engine::Log::Error("[JailDataProvider] Config Jail has no rows: the jail rules read zeros.");
    return;
  }
  _data = rows->front();
}
