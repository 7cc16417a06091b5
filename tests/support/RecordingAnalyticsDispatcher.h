#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/ServiceLocator.h"
#include "engine/di/Container.h"
#include "engine/globalization/CultureInfo.h"
#include "platform/ICommonCachedDataProvider.h"
#include "platform/IGameLoadState.h"
#include "tests/support/NullAnalyticsDispatcher.h"

namespace testing_support {

// Writes every event as one line, "Name Key=Value Key=Value", a null value as "null": a test compares the
// lines, so the names, the keys, their order and the values are all checked at once. Sandbox events end in
// " [sandbox]" and publisher events start with "morrel:" (" [force]" at the end when forced).
class RecordingAnalyticsDispatcher : public NullAnalyticsDispatcher {
 public:
  void LogEvent(const std::string& eventName) override { events.push_back(eventName); }
  void LogEvent(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters) override {
    events.push_back(Line(eventName, parameters));
  }
  void LogEvent(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters,
                bool isSandbox) override {
    events.push_back(Line(eventName, parameters) + (isSandbox ? " [sandbox]" : ""));
  }
  void LogMorrelEvent(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters,
                      bool force) override {
    events.push_back("morrel:" + Line(eventName, parameters) + (force ? " [force]" : ""));
  }

  static std::string Line(const std::string& eventName, const std::vector<AnalyticsParameter>& parameters) {
    std::string line = eventName;
    for (const auto& parameter : parameters)
      line += " " + parameter.Key + "=" +
              (parameter.Value.IsNull() ? std::string("null")
                                        : parameter.Value.ToString(engine::CultureInfo::Invariant()));
    return line;
  }

  std::vector<std::string> events;
};

class SwitchableGameLoadState final : public IGameLoadState {
 public:
  explicit SwitchableGameLoadState(bool isReady = true) : ready(isReady) {}
  bool IsGameReady() const override { return ready; }
  bool ready;
};

// The player's values every event's common block and balance block read, as fields a test sets.
class SettableCommonData final : public ICommonCachedDataProvider {
 public:
  AnalyticCommonData GetAnalyticCommonData() override { return data; }
  engine::Event<>& CachedLevelChanged() override { return levelChanged; }
  engine::DateTime GetUserCreationDate() override { return creationDate; }

  AnalyticCommonData data;
  engine::Event<> levelChanged;
  engine::DateTime creationDate;
};

// A locator over a container holding only the common data, so the parameter builders read `common`.
// The common block then reads "LevelProfile=<PlayerLevel> MapNum=<AreaNum> LapNum=<LapNum> Subscription=".
struct AnalyticsCommonDataScope {
  AnalyticsCommonDataScope() {
    container.Bind<ICommonCachedDataProvider>().FromInstance(common);
    locator = std::make_unique<ServiceLocator>(container);
  }
  std::shared_ptr<SettableCommonData> common = std::make_shared<SettableCommonData>();
  engine::di::Container container;
  std::unique_ptr<ServiceLocator> locator;
};

}  // namespace testing_support
