/*
 * Gives the raid code typed access to one saved model. Getters read from the model or, before
 * there is one, from default values, so they can be called at any time. Setters for plain fields
 * share Write, which creates the model if needed, stores the value and announces the change. The
 * perk list is also reached through an index of positions, so its list and index have to change
 * together.
 */
#pragma once

#include <map>
#include <memory>
#include <utility>

#include "engine/di/Deps.h"
#include "features/raids/IRaidStorage.h"
#include "features/raids/RaidModel.h"
#include "playerdata/AbstractPlayerDataStorage.h"

// Holds and persists the raid save. Keeps an index from each perk pair to its entry in the active perks,
// rebuilt whenever a model is set; a loaded list that holds a pair twice is logged, indexed at its later
// entry, and written back as it was.
class RaidStorage final : public AbstractPlayerDataStorage<RaidModel>, public IRaidStorage {
 public:
  using Interfaces = engine::di::Implements<IRaidStorage, IPlayerDataStorage, engine::IDisposable>;

  // The base is named because a plain call would find this override again and recurse without end.
  engine::Event<>& OnModelUpdated() override { return AbstractPlayerDataStorage::OnModelUpdated(); }

  // The getters from here on do not create a model; only a write does.
  ERaidStatus RaidStatus() const override { return Read().RaidStatus; }
  // Like the other plain setters, it announces a change even when the value is the same. A caller
  // that wants silence on equal values has to compare first, as RaidSystemController::SetStatus
  // does.
  void SetRaidStatus(ERaidStatus value) override { Write(&RaidModel::RaidStatus, value); }
  std::optional<std::string> RaidId() const override { return Read().RaidId; }
  void SetRaidId(std::optional<std::string> value) override { Write(&RaidModel::RaidId, std::move(value)); }
  std::string LocationId() const override { return Read().Location; }
  void SetLocationId(std::string value) override { Write(&RaidModel::Location, std::move(value)); }
  // RaidSystemController counts stages from 1 and writes 0 when it clears the raid.
  std::int32_t CurrentStage() const override { return Read().CurrentStage; }
  void SetCurrentStage(std::int32_t value) override { Write(&RaidModel::CurrentStage, value); }
  std::int32_t Difficulty() const override { return Read().Difficulty; }
  void SetDifficulty(std::int32_t value) override { Write(&RaidModel::Difficulty, value); }
  float RewardMultiplier() const override { return Read().RewardMultiplier; }
  void SetRewardMultiplier(float value) override { Write(&RaidModel::RewardMultiplier, value); }
  // RaidSystemController writes DateTime::MaxValue when it clears the raid and treats that value
  // as not expired.
  engine::DateTime CreatedTimeUtc() const override { return Read().CreatedTimeUtc; }
  void SetCreatedTimeUtc(engine::DateTime value) override { Write(&RaidModel::CreatedTimeUtc, value); }
  bool IsFirstRaidCreated() const override { return Read().IsFirstRaidCreated; }
  void SetIsFirstRaidCreated(bool value) override { Write(&RaidModel::IsFirstRaidCreated, value); }
  bool IsDifficultyTooltipShown() const override { return Read().IsDifficultyTooltipShown; }
  void SetIsDifficultyTooltipShown(bool value) override { Write(&RaidModel::IsDifficultyTooltipShown, value); }
  bool IsSwapTooltipShown() const override { return Read().IsSwapTooltipShown; }
  void SetIsSwapTooltipShown(bool value) override { Write(&RaidModel::IsSwapTooltipShown, value); }
  bool IsAdsHealUsed() const override { return Read().IsAdsHealUsed; }
  void SetIsAdsHealUsed(bool value) override { Write(&RaidModel::IsAdsHealUsed, value); }
  bool IsBattleInProgress() const override { return Read().IsBattleInProgress; }
  void SetIsBattleInProgress(bool value) override { Write(&RaidModel::IsBattleInProgress, value); }
  std::int32_t PerksAdsBoughtCount() const override { return Read().PerksAdsBoughtCount; }
  void SetPerksAdsBoughtCount(std::int32_t value) override { Write(&RaidModel::PerksAdsBoughtCount, value); }
  std::int32_t PerksUnclaimedCount() const override { return Read().PerksUnclaimedCount; }
  void SetPerksUnclaimedCount(std::int32_t value) override { Write(&RaidModel::PerksUnclaimedCount, value); }
  std::int32_t RevivesBoughtCount() const override { return Read().RevivesBoughtCount; }
  void SetRevivesBoughtCount(std::int32_t value) override { Write(&RaidModel::RevivesBoughtCount, value); }
  std::int32_t MaxCompletedDifficulty() const override { return Read().MaxCompletedDifficulty; }
  // Stores what it is given, even a lower value. Keeping the highest is up to the caller, which
  // takes the maximum first.
  void SetMaxCompletedDifficulty(std::int32_t value) override { Write(&RaidModel::MaxCompletedDifficulty, value); }
  std::int32_t LastUnlockedDifficulty() const override { return Read().LastUnlockedDifficulty; }
  void SetLastUnlockedDifficulty(std::int32_t value) override { Write(&RaidModel::LastUnlockedDifficulty, value); }
  std::int32_t AttemptsOnCurrentStage() const override { return Read().AttemptsOnCurrentStage; }
  void SetAttemptsOnCurrentStage(std::int32_t value) override { Write(&RaidModel::AttemptsOnCurrentStage, value); }
  std::int32_t SessionsOnCurrentStage() const override { return Read().SessionsOnCurrentStage; }
  void SetSessionsOnCurrentStage(std::int32_t value) override { Write(&RaidModel::SessionsOnCurrentStage, value); }

  std::vector<std::int32_t> GetDromkaIds() const override;
  // Returns a copy, so changing it does not touch the save; it has to go back through
  // SetDromakInfo.
  std::optional<RaidDromakInfo> GetDromakInfo(std::int32_t id) const override;
  std::vector<RaidDromakInfo> GetAllDromakInfo() const override;
  void SetDromakInfo(std::int32_t id, const RaidDromakInfo& info) override;
  void ClearDromakInfo() override;

  // Refers to the live list, not a copy. Adding a perk may move the entries and clearing removes
  // them, so do not hold references to entries across a write.
  const std::vector<PerkStack>& GetActivePerks() const override { return Read().ActivePerks; }
  bool TryGetPerk(EPerkType type, EPerkRarity rarity, PerkStack& stack) const override;
  // For a pair already held it replaces the count and does not add to it: a stored 2 set with 3
  // becomes 3.
  void SetPerk(const PerkStack& stack) override;
  void ClearActivePerks() override;

  // Also a live reference; copy it before a call that sets or clears the selection if the old ids
  // are still needed.
  const std::vector<std::int32_t>& GetSelectedDromakIds() const override { return Read().SelectedDromakIds; }
  void SetSelectedDromakIds(const std::vector<std::int32_t>& ids) override;
  void ClearSelectedDromakIds() override;

 protected:
  // Rebuilds the perk index from the model's list, and leaves the index empty when there is no
  // model.
  void OnValidateData() override;

 private:
  // The model, or a new one's values before the first load.
  const RaidModel& Read() const;
  // For writes only: it creates the model when there is none, which a read must not do.
  RaidModel& Ensure();

  // The member's type and the value's type are deduced apart, so a moved std::string or optional
  // lands in its field without a copy, and an int literal can be written to a float field.
  template <class T, class V>
  void Write(T RaidModel::*member, V&& value) {
    Ensure().*member = std::forward<V>(value);
    // Announced after the store, so listeners already read the new value.
    InvokeOnChange(*this);
  }

  // Positions rather than pointers, because they survive the list growing. They stay right because
  // this class only appends perks or clears them all; removing a single entry would shift the
  // later ones and need a rebuild.
  std::map<PerkStack::KeyType, std::size_t> _perkIndex;
};
