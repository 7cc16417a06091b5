#pragma once

#include <cstdint>
#include <string>

#include "content/IDistrictContentContext.h"
#include "engine/di/Deps.h"
#include "platform/IUserSettingsStorage.h"
#include "worldmap/districts/IDistrictsStorage.h"

// The district content services' view of the game: the saved district and language, the game root's
// readiness and district changes, and the boot's unused-asset purge.
class DistrictContentContext final : public IDistrictContentContext {
 public:
  using Inject = engine::di::Deps<engine::di::Lazy<IDistrictsStorage>, engine::di::Lazy<IUserSettingsStorage>>;
  using Interfaces = engine::di::Implements<IDistrictContentContext>;

  DistrictContentContext(engine::di::Lazy<IDistrictsStorage> districts, engine::di::Lazy<IUserSettingsStorage> settings)
      : _districts(std::move(districts)), _settings(std::move(settings)) {}

  std::int32_t DistrictIndex() const override { return _districts.Value()->DistrictIndex(); }
  std::int32_t Locale() const override { return _settings.Value()->Locale(); }
  bool GameExists() const override;
  bool IsGameReady() const override;
  engine::Event<>* MapChanged() override;
  void PurgeUnusedAssets(const std::string& reason) override;

 private:
  engine::di::Lazy<IDistrictsStorage> _districts;
  engine::di::Lazy<IUserSettingsStorage> _settings;
};
