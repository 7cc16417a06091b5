/*
 * A thin layer between the board and the goods provider that keeps no catalogue data of its own.
 * Look-ups by id or explicit district are forwarded unchanged; the remaining ones take the
 * district from the injected source.
 */
#pragma once

#include <memory>

#include "economy/currency/ICurrentDistrict.h"
#include "economy/currency/IGoodsController.h"
#include "engine/di/Deps.h"
#include "startup/foundation/Initializables.h"

// The catalogue's look-ups for the board, with the current district from the districts storage.
class GoodsController final : public IGoodsController, public IInitializable {
 public:
  using Inject = engine::di::Deps<IGoodsProvider, ICurrentDistrict>;
  using Interfaces = engine::di::Implements<IGoodsController, IInitializable>;

  GoodsController(std::shared_ptr<IGoodsProvider> provider, std::shared_ptr<ICurrentDistrict> districts);

  // Nothing to prepare, since each look-up goes to the provider when it is made.
  void Initialize() override {}

  std::shared_ptr<const GoodInfo> GetGood(std::string_view id) const override {
    return provider_->GetGood(id);
  }
  std::shared_ptr<const GoodInfo> GetRandomGood() const override;
  GoodInfoList GetMapGoodInfos(std::int32_t mapIndex) const override {
    return provider_->GetMapGoodInfos(mapIndex);
  }
  // Same list as the overload above, for the district current at the time of the call.
  GoodInfoList GetMapGoodInfos() const override;

 private:
  std::shared_ptr<IGoodsProvider> provider_;
  std::shared_ptr<ICurrentDistrict> districts_;
};
