/*
 * Takes the Authority table from the remote configs and keeps a copy of its first row for the
 * getters.
 */
#include "player/AuthorityDataProvider.h"

#include <utility>
#include <vector>

#include "engine/Log.h"

AuthorityDataProvider::AuthorityDataProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs)
    : _remoteConfigs(std::move(remoteConfigs)) {}

void AuthorityDataProvider::InitializeConfig() {
  const auto rows = _remoteConfigs->GetData<std::vector<AuthorityData>>(ERemoteConfigs::Authority);
  // Tests for a missing list before an empty one, as front() needs at least one row.
  if (!rows || rows->empty()) {
    engine::Log::Error("[AuthorityDataProvider] Config Authority has no rows: the shipped row is used.");
    _data = AuthorityData::Fallback();
    return;
  }
  _data = rows->front();
}
