/*
 * Keeps the pass's own values inside the player's save. Getters read the model directly and fall
 * back to a default when there is none, while setters go through Ensure, which creates it.
 */
#pragma once

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "features/passes/dromakpass/DromakPassSavingModel.h"
#include "features/passes/dromakpass/IDromakPassStorage.h"
#include "playerdata/AbstractPlayerDataStorage.h"

class DromakPassStorage final : public AbstractPlayerDataStorage<DromakPassSavingModel>, public IDromakPassStorage {
 public:
  using Interfaces = engine::di::Implements<IDromakPassStorage, IPlayerDataStorage, engine::IDisposable>;

  /* Without a model the flags read false and the claimed count 0, the same as for a player who has
     done nothing yet. */
  bool HasPassPlus() const override { return Model && Model->HasPassPlus; }
  void SetHasPassPlus(bool value) override;
  std::int32_t InfiniteRewardsClaimed() const override { return Model ? Model->InfiniteRewardsClaimed : 0; }
  void SetInfiniteRewardsClaimed(std::int32_t value) override;
  std::string LastSeasonEventId() const override;
  void SetLastSeasonEventId(const std::string& value) override;
  bool WasButtonTooltipShown() const override { return Model && Model->WasButtonTooltipShown; }
  void SetWasButtonTooltipShown(bool value) override;
  bool WasButtonFirstShown() const override { return Model && Model->WasButtonFirstShown; }
  void SetWasButtonFirstShown(bool value) override;

 private:
  /* For setters only: calling it from a getter would create a model just by reading. */
  DromakPassSavingModel& Ensure();
};
