#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/IRemoteConfigs.h"
#include "engine/task/Task.h"

// A configuration that answers one table: from a payload text, parsed as the configuration parses it,
// or from rows already made. Any other table, an empty payload or no rows is no table; without a table
// id every table is answered alike. It keeps the tables it was asked for.
class OneTableConfigs : public IRemoteConfigs {
 public:
  OneTableConfigs(std::optional<ERemoteConfigs> table, std::string payload)
      : table_(table), payload_(std::move(payload)) {}
  OneTableConfigs(std::optional<ERemoteConfigs> table, std::shared_ptr<const void> rows)
      : table_(table), rows_(std::move(rows)) {}

  engine::Event<>& OnFetchStarted() override { return started_; }
  engine::Event<bool, std::int32_t>& OnFetchDone() override { return done_; }
  engine::Event<>& OnBakedFallbackUsed() override { return baked_; }
  engine::Event<ERemoteConfigs, std::int32_t, std::int32_t>& OnStorageConfigFilesProgress() override {
    return progress_;
  }
  void FetchRemoteConfigs(std::shared_ptr<RemoteConfigsSettings>, std::string) override {}
  engine::Task<bool> TryActivateFromLocal(std::shared_ptr<RemoteConfigsSettings>, std::string) override {
    co_return true;
  }
  std::shared_ptr<const void> GetData(ERemoteConfigs config, const ConfigDataType& type) override {
    asked.push_back(config);
    if (table_ && config != *table_) return nullptr;
    if (rows_) return rows_;
    return payload_.empty() ? nullptr : type.Parse(payload_);
  }
  std::string GetRawConfig(ERemoteConfigs) override { return payload_; }
  void ReleaseStartupCaches() override {}

  // Every table asked for, in order.
  std::vector<ERemoteConfigs> asked;

 private:
  std::optional<ERemoteConfigs> table_;
  std::string payload_;
  std::shared_ptr<const void> rows_;
  engine::Event<> started_;
  engine::Event<bool, std::int32_t> done_;
  engine::Event<> baked_;
  engine::Event<ERemoteConfigs, std::int32_t, std::int32_t> progress_;
};
