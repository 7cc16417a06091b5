#pragma once

#include <algorithm>
#include <map>
#include <optional>
#include <vector>
#include <memory>
#include <string>
#include <utility>

#include "engine/fs/File.h"
#include "engine/task/Task.h"
#include "features/raids/IRaidFightSurface.h"
#include "fight/IAllySelectionController.h"
#include "fight/IMobGenerationService.h"
#include "platform/AnalyticsDetails.h"
#include "tests/support/OneTableConfigs.h"
#include "tests/support/SourceTree.h"

namespace raid_test_support {

// Raid tables from payload texts; a table without a text is absent.
class RaidTables final : public OneTableConfigs {
 public:
  RaidTables() : OneTableConfigs(std::nullopt, std::string()) {}
  RaidTables& With(ERemoteConfigs table, std::string payload) {
    payloads[table] = std::move(payload);
    return *this;
  }
  std::shared_ptr<const void> GetData(ERemoteConfigs config, const ConfigDataType& type) override {
    const std::string& payload = payloads[config];
    return payload.empty() ? nullptr : type.Parse(payload);
  }
  std::string GetRawConfig(ERemoteConfigs config) override { return payloads[config]; }
  std::map<ERemoteConfigs, std::string> payloads;
};

inline std::string Shipped(const std::string& table) {
  return engine::fs::ReadAllText(testing_support::ShippedDataFolder() + "/config/" + table + ".json");
}

// Every raid table as shipped.
inline std::shared_ptr<RaidTables> ShippedRaidTables() {
  auto tables = std::make_shared<RaidTables>();
  tables->With(ERemoteConfigs::RaidMain, Shipped("RaidMain"))
      .With(ERemoteConfigs::RaidEvents, Shipped("RaidEvents"))
      .With(ERemoteConfigs::RaidDifficulties, Shipped("RaidDifficulties"))
      .With(ERemoteConfigs::RaidLevels, Shipped("RaidLevels"))
      .With(ERemoteConfigs::RaidBuffs, Shipped("RaidBuffs"));
  return tables;
}

// A squad selection that keeps ids in order and raises its deselect event for every removal.
class FakeSelection final : public IAllySelectionController {
 public:
  const std::vector<std::int32_t>& SelectedIds() const override { return ids; }
  const std::vector<std::optional<std::int32_t>>& SlotAssignment() const override { return slots; }
  std::int32_t TeamSize() const override { return 5; }
  bool CanSelect(std::int32_t id) const override { return !Has(id); }
  bool TrySelect(std::int32_t id) override {
    if (Has(id)) return false;
    ids.push_back(id);
    return true;
  }
  bool TryDeselect(std::int32_t id) override {
    if (!Has(id)) return false;
    ids.erase(std::find(ids.begin(), ids.end(), id));
    deselected.Raise(id);
    return true;
  }
  bool MoveToSlot(std::int32_t, std::int32_t) override { return false; }
  bool TryGetSlotIndex(std::int32_t, std::int32_t&) const override { return false; }
  void Reset(const std::vector<std::int32_t>& initial, std::int32_t) override { ids = initial; }
  engine::Event<std::int32_t>& OnSelected() override { return selected; }
  engine::Event<std::int32_t>& OnDeselected() override { return deselected; }
  engine::Event<>& OnSelectionChanged() override { return changed; }
  bool Has(std::int32_t id) const { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

  std::vector<std::int32_t> ids;
  std::vector<std::optional<std::int32_t>> slots;
  engine::Event<std::int32_t> selected, deselected;
  engine::Event<> changed;
};

// Raid gangs of one card per preset, recorded with the power asked for; other fights get empty gangs.
class FakeGangs final : public IMobGenerationService {
 public:
  MobData GenerateForAttack() override { return {}; }
  MobData GenerateForDefence() override { return {}; }
  MobData GenerateForBossfight(const std::vector<std::string>&) override { return {}; }
  MobData GenerateForBossfightFromInfo(const MobInfo&) override { return {}; }
  MobData GenerateForClaim(const std::vector<std::string>&, std::string_view) override { return {}; }
  MobData GenerateForRaid(const std::vector<std::string>& presets, std::int32_t power) override {
    calls.push_back({presets, power});
    MobData gang;
    for (std::size_t i = 0; i < presets.size(); ++i) {
      DromakCard card;
      card.ID = 1000 + static_cast<std::int32_t>(calls.size() * 10 + i);
      card.isEnemy = true;
      gang.mobsters.push_back(card);
    }
    gang.type = EFightType::Raid;
    return gang;
  }
  std::optional<MobData> GenerateForPvp(std::int32_t) override { return std::nullopt; }
  std::optional<MobData> GenerateForPvpFromInfo(const MobInfo&) override { return std::nullopt; }

  std::vector<std::pair<std::vector<std::string>, std::int32_t>> calls;
};

// A fight manager that records what the driver asks of it; a test ends its fight with Finish.
class FakeFightSurface final : public IRaidFightSurface, public IRaidFightSurfaceProvider {
 public:
  IRaidFightSurface* Current() override { return present ? this : nullptr; }
  engine::Event<const FightData&, const Analytics::Data::FightDetails&>& OnFightEnding() override { return ending; }
  FightData* CurrentFightData() override { return hasData ? &data : nullptr; }
  bool HasInitFighters() const override { return initFighters; }
  bool HasFinished() const override { return finished; }
  engine::Vector2 FightAreaMin() const override { return {-1, -2}; }
  engine::Vector2 FightAreaMax() const override { return {3, 4}; }
  void SetSkipDefaultEndHandler(bool value) override { skip = value; }
  engine::Ref<engine::Transform> Transform() const override { return {}; }
  engine::Ref<engine::Transform> CameraParent() const override { return {}; }
  engine::Vector3 WorldPosition() const override { return position; }
  void SetWorldPosition(engine::Vector3 value) override { position = value; }
  void SetCameraParentLocalPosition(engine::Vector3 value) override { cameraParent = value; }
  void ResetCameraSizeToMinimum() override { cameraSize = minCameraSize; }
  void SetPerks(const std::map<EPerkType, float>& value) override { perks = value; }
  void Init(const FightData& value) override {
    ++inits;
    data = value;
    hasData = true;
    initFighters = true;
    finished = false;
  }
  void KeepFightData(const FightData& value) override {
    data = value;
    hasData = true;
  }
  engine::Task<> StartFight() override {
    ++starts;
    co_return;
  }
  void EndFight() override { ++ends; }
  void Clear() override {
    ++clears;
    skip = false;
    perks.clear();
  }
  void CreateEnemies(const std::vector<DromakCard>& cards) override { enemies = cards; }
  std::map<const DromakCard*, engine::Transform*> GetSlotsPositions() override { return {}; }
  void ShowAllHpBars() override { ++hpShown; }
  void HideAllHpBars() override { ++hpHidden; }
  // The fight simulation decides `result` and announces its end.
  void Finish(EFightResult result) {
    data.result = result;
    finished = true;
    skip = false;
    ending.Raise(data, Analytics::Data::FightDetails{});
  }

  bool present = true;
  bool hasData = true;
  bool initFighters = false;
  bool finished = false;
  bool skip = false;
  FightData data;
  engine::Vector3 position{5, 5, 5};
  engine::Vector3 cameraParent{1, 1, 1};
  float cameraSize = 9;
  float minCameraSize = 4.5f;
  std::map<EPerkType, float> perks;
  std::vector<DromakCard> enemies;
  int inits = 0, starts = 0, ends = 0, clears = 0, hpShown = 0, hpHidden = 0;
  engine::Event<const FightData&, const Analytics::Data::FightDetails&> ending;
};

}  // namespace raid_test_support
