#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "characters/IDromaksStorage.h"
#include "characters/roster/DromaksModel.h"
#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "playerdata/AbstractPlayerDataStorage.h"

// Owns and persists the roster model; the only writer of it. Before the first load it answers (and fills)
// a new model.
class DromaksStorage final : public AbstractPlayerDataStorage<DromaksModel>, public IDromaksStorage {
 public:
  using Interfaces = engine::di::Implements<IDromaksStorage, IPlayerDataStorage, engine::IDisposable>;

  engine::Event<>& OnModelUpdated() override { return AbstractPlayerDataStorage::OnModelUpdated(); }
  engine::Event<>& OnDromakCardsChanged() override { return _onDromakCardsChanged; }
  engine::Event<>& OnDistrictStartDromakCardsChanged() override { return _onDistrictStartDromakCardsChanged; }
  engine::Event<>& OnDromakShardsChanged() override { return _onDromakShardsChanged; }

  const std::vector<DromakCard>& DromakCards() const override { return Read().DromakCards; }
  const std::vector<std::int32_t>& GangPreset() const override { return Read().GangPreset; }
  const std::map<std::int32_t, std::int32_t>& DromakShards() const override { return Read().DromakShards; }
  bool ShardsOverflowPending() const override { return Read().ShardsOverflowPending; }

  std::int32_t GetDromakShards(std::int32_t id) const override;
  void AddDromakShards(std::int32_t id, std::int32_t amount) override;
  bool TrySpendDromakShards(std::int32_t id, std::int32_t amount) override;
  void SetShardsOverflowPending(bool value) override;

  const DromakCard* GetDromakCard(std::int32_t id) const override;
  void AddOrReplaceCard(const DromakCard& card) override;
  void AddOrReplaceCards(const std::vector<DromakCard>& cards) override;
  void RemoveCard(std::int32_t id) override;
  void RemoveCard(const DromakCard& card) override;

  void SaveDistrictStartDromakCards(std::int32_t districtIndex) override;
  const std::vector<DromakCard>& GetDistrictStartDromakCards(std::int32_t districtIndex) const override;
  bool ContainsDistrictStartDromakCards(std::int32_t districtIndex) const override;

  void ClearGangPreset() override;
  void SetGangPreset(const std::vector<std::int32_t>& ids) override;

  // Drops the base events' handlers and those of the three roster events.
  void Dispose() override;

 protected:
  // A loaded or restored model: the three roster events, in slot order.
  void OnModelChanged() override;

 private:
  const DromaksModel& Read() const;
  DromaksModel& Edit();
  // Stores in place of the owned card with the id, else after the others; no events.
  // True when it changed the level of an owned card.
  bool Put(const DromakCard& card);

  engine::Event<> _onDromakCardsChanged;
  engine::Event<> _onDistrictStartDromakCardsChanged;
  engine::Event<> _onDromakShardsChanged;
};
