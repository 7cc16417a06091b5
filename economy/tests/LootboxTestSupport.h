/*
 * Stands in for the remote configuration so that lootbox tests can supply their own table. Rows
 * are set directly or parsed from a payload, and GetData hands them to whoever asks for the
 * Lootboxes table. The events exist only to satisfy the interface and are not raised here.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/ConfigDataType.h"
#include "config/IRemoteConfigs.h"
#include "economy/rewards/LootboxDataRaw.h"
#include "engine/task/Task.h"

namespace LootboxTests {

// Answers the Lootboxes table with whatever rows it was last given; no table until then.
class LootboxConfigs final : public IRemoteConfigs {
 public:
  void SetRows(std::vector<LootboxDataRaw> rows) {
    // Each call makes a new immutable vector, so a reader still holding the earlier table keeps it
    // unchanged.
    table_ = std::make_shared<const std::vector<LootboxDataRaw>>(std::move(rows));
  }
  // Parsed as the configuration parses the table's payload.
  void SetJson(const std::string& payload) {
    table_ = ConfigDataTypeOf<std::vector<LootboxDataRaw>>().Parse(payload);
  }
  void Drop() { table_.reset(); }

  engine::Event<>& OnFetchStarted() override { return none_; }
  engine::Event<bool, std::int32_t>& OnFetchDone() override { return done_; }
  engine::Event<>& OnBakedFallbackUsed() override { return none_; }
  engine::Event<ERemoteConfigs, std::int32_t, std::int32_t>& OnStorageConfigFilesProgress() override {
    return progress_;
  }
  void FetchRemoteConfigs(std::shared_ptr<RemoteConfigsSettings>, std::string) override {}
  engine::Task<bool> TryActivateFromLocal(std::shared_ptr<RemoteConfigsSettings>, std::string) override {
    // Completes at once with success and leaves the table as it was.
    co_return true;
  }
  std::shared_ptr<const void> GetData(ERemoteConfigs config, const ConfigDataType&) override {
    // The requested type is ignored and the pointer is untyped, so the caller must read it as a
    // vector of LootboxDataRaw.
    return config == ERemoteConfigs::Lootboxes ? table_ : nullptr;
  }
  std::string GetRawConfig(ERemoteConfigs) override { return ""; }
  void ReleaseStartupCaches() override {}

 private:
  // Null until rows are set and again after Drop.
  std::shared_ptr<const void> table_;
  engine::Event<> none_;
  engine::Event<bool, std::int32_t> done_;
  engine::Event<ERemoteConfigs, std::int32_t, std::int32_t> progress_;
};

// A row of the table with the fields the tests vary.
inline LootboxDataRaw Row(std::string id, EItemType type, std::int32_t countMin = 1,
                          std::int32_t countMax = 1, std::string payload = "", std::string weights = "",
                          std::int32_t opensAmount = 1) {
  // With the defaults this is a row with a count of exactly 1, no payload, no weights and one
  // opening.
  return LootboxDataRaw(std::move(id), std::move(payload), type, std::move(weights), countMin, countMax,
                        opensAmount, "", "");
}

}  // namespace LootboxTests
