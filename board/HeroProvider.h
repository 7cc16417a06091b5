#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "board/IHeroProvider.h"
#include "config/IRemoteConfigs.h"
#include "engine/di/Deps.h"
#include "startup/foundation/Initializables.h"

// Reads the Hero table once, in the configuration phase of the start-up. A missing or empty table is
// logged there: every level then reads as zeros and the start grants nothing.
class HeroProvider final : public IHeroProvider, public IConfigDataProviderInitializer {
 public:
  using Inject = engine::di::Deps<IRemoteConfigs>;
  using Interfaces = engine::di::Implements<IHeroProvider, IConfigDataProviderInitializer>;

  explicit HeroProvider(std::shared_ptr<IRemoteConfigs> remoteConfigs) : _remoteConfigs(std::move(remoteConfigs)) {}

  void InitializeConfig() override;

  const std::vector<HeroData>& GetData() const override { return _rows; }
  std::int32_t GetRubles() const override { return _rubles; }
  std::int32_t GetDollars() const override { return _dollars; }

 private:
  std::shared_ptr<IRemoteConfigs> _remoteConfigs;
  std::vector<HeroData> _rows;
  std::int32_t _rubles = 0;
  std::int32_t _dollars = 0;
};
