/*
 * Gives the live-ops tests settable conditions, a controlled clock and ready-built bot services
 * over small JSON tables. A test writes its rows as text, Table wraps them as a configuration
 * holding one table, and BotTables loads the providers from it before building the factories on
 * top. The pieces are shared pointers or public fields, so a test can change a condition, the time
 * or the roster after construction.
 */
#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "config/IUniversalConditionsController.h"
#include "features/liveops/bots/BotFactory.h"
#include "features/liveops/bots/BotsCommonDataProvider.h"
#include "tests/support/DromakTemplatesStub.h"
#include "tests/support/OneTableConfigs.h"
#include "core/TimeManager.h"
#include "engine/DateTime.h"
#include "tests/support/Harness.h"

namespace liveops_test_support {

// Conditions that hold for the ids in `satisfied`.
class Conditions final : public IUniversalConditionsController {
 public:
  // The set is keyed by std::string and has no lookup by view, hence the temporary string.
  bool IsConditionSatisfied(std::string_view id) override { return satisfied.count(std::string(id)) > 0; }
  bool IsAllConditionsSatisfied(const std::vector<std::string>& ids) override {
    for (const auto& id : ids)
      if (!satisfied.count(id)) return false;
    // An empty list counts as not satisfied, although the loop finds nothing missing in it.
    return !ids.empty();
  }
  std::set<std::string> satisfied;
};

// The time of day defaults to midnight, so Utc(2026, 5, 10) is the start of that UTC day.
inline engine::DateTime Utc(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
  return engine::DateTime(year, month, day, hour, minute, second, 0, engine::DateTimeKind::Utc);
}

// A headless player with one-second frames on a virtual clock, and the game clock reset around it.
class ClockedHarness {
 public:
  ClockedHarness() : h(1.0) {
    // The game clock is static state, so it is reset before Boot; otherwise the player would start
    // on the time an earlier test left behind.
    TimeManager::ResetForTests();
    h.Boot();
  }
  // This body runs before the member h is destroyed, so the reset happens while the harness still
  // exists.
  ~ClockedHarness() { TimeManager::ResetForTests(); }
  void At(engine::DateTime utc) { h.clock().SetUtcNow(utc); }
  testing_support::Harness h;
};

inline std::shared_ptr<OneTableConfigs> Table(ERemoteConfigs id, std::string payload) {
  return std::make_shared<OneTableConfigs>(id, std::move(payload));
}

// One group row as JSON.
inline std::string GroupRow(const std::string& group, int minutes, int startMin, int startMax, float gainMin = 2,
                     float gainMax = 8, float targetMin = 0.5f, float targetMax = 1.1f) {
  // The group name goes in unescaped, so it must not hold quotes or backslashes. std::to_string
  // writes floats with six decimals: 0.5 becomes 0.500000. The last three fields are fixed for
  // every row.
  return "{\"BotGroup\": \"" + group + "\", \"UpdatePeriodMinutes\": " + std::to_string(minutes) +
         ", \"ProgressStartMin\": " + std::to_string(startMin) + ", \"ProgressStartMax\": " + std::to_string(startMax) +
         ", \"ProgressUpdateMin\": " + std::to_string(gainMin) + ", \"ProgressUpdateMax\": " + std::to_string(gainMax) +
         ", \"DynamicTargetPercentMin\": " + std::to_string(targetMin) +
         ", \"DynamicTargetPercentMax\": " + std::to_string(targetMax) +
         ", \"DynamicActivationThreshold\": 0.1, \"DynamicCatchupPercent\": 0.5, \"MaxDynamicGainPerUpdate\": 300}";
}

// A roster whose friendly characters the test sets.
class Roster final : public testing_support::DromakTemplatesStub {
 public:
  std::shared_ptr<const DromakTemplateList> FriendlyAvailableDromaks() const override { return friendly; }
  // It starts as an empty list rather than null. The list is const, so a test swaps the whole
  // pointer instead of adding to it.
  std::shared_ptr<const DromakTemplateList> friendly = std::make_shared<const DromakTemplateList>();
};

// The common table's groups, the nickname list and a friendly roster for avatars.
class BotTables {
 public:
  // The default names hold padding, an empty piece between two commas and an empty second row,
  // around three real names: Ann, Bob and Cid.
  explicit BotTables(const std::string& groups,
                     const std::string& names = "[{\"BotsName\": \" Ann ,Bob,, Cid \"}, {\"BotsName\": \"\"}]")
      : common(std::make_shared<BotsCommonDataProvider>(Table(ERemoteConfigs::LiveOpsBotsCommon, groups))),
        profiles(std::make_shared<BotsProfileDataProvider>(Table(ERemoteConfigs::LiveOpsBotsProfile, names))),
        templates(std::make_shared<Roster>()) {
    // Both providers are initialized before the factories are built over them. The factories share
    // the templates pointer, so the roster can still be changed through it later.
    common->Initialize();
    profiles->Initialize();
    identities = std::make_shared<BotIdentityFactory>(profiles, templates);
    factory = std::make_shared<BotFactory>(common, identities);
  }
  std::shared_ptr<BotsCommonDataProvider> common;
  std::shared_ptr<BotsProfileDataProvider> profiles;
  std::shared_ptr<Roster> templates;
  std::shared_ptr<BotIdentityFactory> identities;
  std::shared_ptr<BotFactory> factory;
};

}  // namespace liveops_test_support
