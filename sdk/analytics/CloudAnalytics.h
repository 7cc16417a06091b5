#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "sdk/analytics/AnalyticsJournal.h"

namespace sdk::analytics {

// A parameter value as the cloud analytics SDK takes it; callers turn everything else into text.
using ParameterValue = std::variant<std::string, std::int64_t, double>;

struct Parameter {
  std::string Name;
  ParameterValue Value;
};

enum class ConsentType { AnalyticsStorage, AdStorage, AdUserData, AdPersonalization };
enum class ConsentStatus { Granted, Denied };

const char* ConsentTypeName(ConsentType type);
const char* ConsentStatusName(ConsentStatus status);

// Cloud analytics: events, user properties and consent. Every call returns at once.
class ICloudAnalytics {
 public:
  virtual ~ICloudAnalytics() = default;
  virtual void LogEvent(std::string_view name) = 0;
  // Repeated names and their order are kept as given.
  virtual void LogEvent(std::string_view name, const std::vector<Parameter>& parameters) = 0;
  virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
  virtual void SetConsent(const std::map<ConsentType, ConsentStatus>& consent) = 0;
  virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
};

// Writes each call as a journal line under "cloud".
class LocalCloudAnalytics : public ICloudAnalytics {
 public:
  static constexpr const char* kSdkName = "cloud";

  explicit LocalCloudAnalytics(std::shared_ptr<IAnalyticsJournal> journal);

  void LogEvent(std::string_view name) override;
  void LogEvent(std::string_view name, const std::vector<Parameter>& parameters) override;
  void SetUserProperty(std::string_view name, std::string_view value) override;
  void SetConsent(const std::map<ConsentType, ConsentStatus>& consent) override;
  void SetAnalyticsCollectionEnabled(bool enabled) override;

  // What the SDK was told last, for the consent checks of tests.
  std::map<ConsentType, ConsentStatus> Consent() const;
  bool CollectionEnabled() const;

 private:
  std::shared_ptr<IAnalyticsJournal> journal_;
  mutable std::mutex mutex_;
  std::map<ConsentType, ConsentStatus> consent_;
  bool collectionEnabled_ = true;
};

// The Local over an in-memory journal.
class FakeCloudAnalytics final : public LocalCloudAnalytics {
 public:
  FakeCloudAnalytics() : FakeCloudAnalytics(std::make_shared<MemoryAnalyticsJournal>()) {}
  explicit FakeCloudAnalytics(std::shared_ptr<MemoryAnalyticsJournal> journal)
      : LocalCloudAnalytics(journal), journal_(std::move(journal)) {}
  MemoryAnalyticsJournal& Journal() { return *journal_; }

 private:
  std::shared_ptr<MemoryAnalyticsJournal> journal_;
};

// [[name, value], ...] in the given order.
nlohmann::json ParametersToJson(const std::vector<Parameter>& parameters);

}  // namespace sdk::analytics
