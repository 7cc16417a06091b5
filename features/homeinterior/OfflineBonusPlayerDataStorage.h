/*
 * Wraps the save model in a getter and a setter for the pool. The setter takes the seconds as
 * given, with no clamping, so the limit is the caller's concern.
 */
#pragma once

#include <cstdint>

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "features/homeinterior/IOfflineBonusPlayerDataStorage.h"
#include "features/homeinterior/OfflineBonusModel.h"
#include "playerdata/AbstractPlayerDataStorage.h"

// Holds and persists the offline bonus save; before the first load it answers a new model's pool of 0.
class OfflineBonusPlayerDataStorage final : public AbstractPlayerDataStorage<OfflineBonusModel>,
                                            public IOfflineBonusPlayerDataStorage {
 public:
  using Interfaces = engine::di::Implements<IOfflineBonusPlayerDataStorage, IPlayerDataStorage, engine::IDisposable>;

  std::int32_t GetAccumulatedOfflineSeconds() const override { return Model ? Model->AccumulatedOfflineSeconds : 0; }
  void SetAccumulatedOfflineSeconds(std::int32_t seconds) override {
    // A write before the first load makes its own model.
    if (!Model) Model = std::make_shared<OfflineBonusModel>();
    Model->AccumulatedOfflineSeconds = seconds;
    // Comes after the write, so a listener reads the new value.
    InvokeOnChange(*this);
  }
  // Qualified, as the bare name would call this override again without end.
  engine::Event<>& OnModelUpdated() override { return AbstractPlayerDataStorage::OnModelUpdated(); }
};
