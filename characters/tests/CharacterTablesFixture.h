#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "tests/support/OneTableConfigs.h"

namespace character_tables_fixture {

// A configuration of several tables, each a payload parsed as the configuration parses it; any other
// table is missing.
class Tables final : public OneTableConfigs {
 public:
  Tables() : OneTableConfigs(std::nullopt, std::string()) {}
  Tables& Set(ERemoteConfigs table, std::string payload) {
    payloads[table] = std::move(payload);
    return *this;
  }
  std::shared_ptr<const void> GetData(ERemoteConfigs config, const ConfigDataType& type) override {
    asked.push_back(config);
    const auto it = payloads.find(config);
    return it == payloads.end() ? nullptr : type.Parse(it->second);
  }
  std::map<ERemoteConfigs, std::string> payloads;
};

}  // namespace character_tables_fixture
