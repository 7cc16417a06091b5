#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/fs/File.h"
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

}  // namespace raid_test_support
