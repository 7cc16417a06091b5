#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "sdk/analytics/AnalyticsJournal.h"
#include "sdk/core/SdkLog.h"

namespace sdk::analytics {

struct AttributionRecord {
  std::string trackerToken{};
  std::string trackerName{};
  std::string network{};
  std::string campaign{};
  std::string adgroup{};
  std::string creative{};
  std::string clickLabel{};
  std::string costType{};
  std::optional<double> costAmount{};
  std::string costCurrency{};
};

struct SecondAttributionConfig {
  enum class Environment { Sandbox, Production };
  enum class LogLevel { Verbose, Info };

  std::string appToken;
  Environment environment = Environment::Sandbox;
  LogLevel logLevel = LogLevel::Info;
  std::string socialAppId;
  // Called off the main thread.
  std::function<void(const AttributionRecord&)> attributionChanged;
};

struct GranularOption {
  std::string partner;
  std::string key;
  std::string value;
};

struct SecondAttributionAdRevenue {
  std::string source;
  double revenue = 0;
  std::string currency;
  int impressionsCount = 1;
  std::string network;
  std::string unit;
  std::string placement;
};

struct SecondAttributionEvent {
  std::string eventToken;
  std::optional<double> revenue;
  std::string currency;
  std::vector<std::pair<std::string, std::string>> callbackParameters;
  std::string callbackId;
  std::string deduplicationId;
  std::string productId;
};

// The second attribution SDK. Its device-id and attribution-changed callbacks arrive off the main
// thread; callers move to the main thread themselves.
class ISecondAttributionSdk {
 public:
  virtual ~ISecondAttributionSdk() = default;
  virtual void InitSdk(SecondAttributionConfig config) = 0;
  virtual void GetDeviceIdAsync(std::function<void(const std::string&)> callback) = 0;
  virtual void TrackThirdPartySharing(bool enabled, const std::vector<GranularOption>& options) = 0;
  virtual void AddGlobalCallbackParameter(const std::string& key, const std::string& value) = 0;
  virtual void RemoveGlobalCallbackParameter(const std::string& key) = 0;
  virtual void TrackAdRevenue(const SecondAttributionAdRevenue& revenue) = 0;
  virtual void TrackEvent(const SecondAttributionEvent& event) = 0;
};

// Journal lines under "attribution2". The device id is random and kept in `<data>/sdk/attribution2.json`;
// both callbacks come from a worker thread after one latency, and the organic attribution is sent once
// per data folder.
class LocalSecondAttributionSdk : public ISecondAttributionSdk {
 public:
  static constexpr const char* kSdkName = "attribution2";

  explicit LocalSecondAttributionSdk(std::shared_ptr<IAnalyticsJournal> journal, double latencySeconds = 0.1);
  ~LocalSecondAttributionSdk() override;

  void InitSdk(SecondAttributionConfig config) override;
  void GetDeviceIdAsync(std::function<void(const std::string&)> callback) override;
  void TrackThirdPartySharing(bool enabled, const std::vector<GranularOption>& options) override;
  void AddGlobalCallbackParameter(const std::string& key, const std::string& value) override;
  void RemoveGlobalCallbackParameter(const std::string& key) override;
  void TrackAdRevenue(const SecondAttributionAdRevenue& revenue) override;
  void TrackEvent(const SecondAttributionEvent& event) override;

  std::map<std::string, std::string> GlobalCallbackParameters() const;
  // What GetDeviceIdAsync answers, without waiting.
  const std::string& GetDeviceIdForTests() const { return deviceId_; }

 private:
  // After one latency on the engine clock, `fn` runs on a worker thread.
  void LaterOnWorker(std::function<void()> fn);

  std::shared_ptr<IAnalyticsJournal> journal_;
  double latencySeconds_;
  SdkLog log_{"Attribution2"};
  std::string deviceId_;
  mutable std::mutex mutex_;
  std::map<std::string, std::string> globals_;
  std::shared_ptr<std::atomic<bool>> alive_ = std::make_shared<std::atomic<bool>>(true);
};

// In-memory journal; tests fire the callbacks on the thread they choose.
class FakeSecondAttributionSdk final : public ISecondAttributionSdk {
 public:
  void InitSdk(SecondAttributionConfig config) override;
  void GetDeviceIdAsync(std::function<void(const std::string&)> callback) override;
  void TrackThirdPartySharing(bool enabled, const std::vector<GranularOption>& options) override;
  void AddGlobalCallbackParameter(const std::string& key, const std::string& value) override;
  void RemoveGlobalCallbackParameter(const std::string& key) override;
  void TrackAdRevenue(const SecondAttributionAdRevenue& revenue) override;
  void TrackEvent(const SecondAttributionEvent& event) override;

  // Calls every waiting device-id callback, and the attribution callback, here and now.
  void FireDeviceId(const std::string& id);
  void FireAttributionChanged(const AttributionRecord& record);

  MemoryAnalyticsJournal journal;
  std::optional<SecondAttributionConfig> config;
  std::map<std::string, std::string> globals;

 private:
  std::mutex mutex_;
  std::vector<std::function<void(const std::string&)>> deviceIdCallbacks_;
};

}  // namespace sdk::analytics
