/*
 * Declares the player data storage behind the pending rouble sums, whose rows live in the base
 * class's Model.
 */
#pragma once

#include "economy/analytics/IRublesAggPendingStorage.h"
#include "economy/analytics/RublesAggPendingModel.h"
#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "playerdata/AbstractPlayerDataStorage.h"

class RublesAggPendingStorage final : public AbstractPlayerDataStorage<RublesAggPendingModel>,
                                      public IRublesAggPendingStorage {
 public:
  using Interfaces = engine::di::Implements<IRublesAggPendingStorage, IPlayerDataStorage, engine::IDisposable>;

  /* Returned by value, so the caller's rows stay as they were when Add or Clear changes the model;
     empty when there is no model or list. */
  std::vector<RublesAggPendingItem> GetAll() const override;
  void Add(const std::optional<std::string>& getSpent, const std::optional<std::string>& mechanicName,
           const std::optional<std::string>& mechanicDetail, std::int32_t mapNum, std::int32_t levelProfile,
           std::int32_t rublesDelta) override;
  void Clear() override;
};
