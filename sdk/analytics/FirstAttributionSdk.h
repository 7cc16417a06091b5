#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "sdk/analytics/AnalyticsJournal.h"
#include "sdk/core/SdkLog.h"

namespace sdk::analytics {

// The mediation network of an ad revenue report, by the SDK's own numbering.
enum class MediationNetwork : int { FirstMediation = 3, Custom = 13 };

// Where the SDK's callbacks go; called on the main thread.
class IAttributionCallbackReceiver {
 public:
  virtual ~IAttributionCallbackReceiver() = default;
  virtual void OnConversionDataSuccess(const std::string& json) = 0;
  virtual void OnConversionDataFail(const std::string& error) = 0;
  virtual void OnAppOpenAttribution(const std::string& json) = 0;
  virtual void OnAppOpenAttributionFailure(const std::string& error) = 0;
};

class IFirstAttributionSdk {
 public:
  virtual ~IFirstAttributionSdk() = default;
  virtual void SetDebugLog(bool enabled) = 0;
  // The receiver is held weakly: one that is gone hears nothing.
  virtual void Init(std::string_view devKey, std::string_view appId,
                    std::shared_ptr<IAttributionCallbackReceiver> callbackTarget) = 0;
  virtual void SetConsentData(bool isSubjectToGdpr, bool dataUsage, bool adsPersonalization,
                              bool adStorage) = 0;
  virtual void Start() = 0;
  // An empty id is allowed.
  virtual void SetCustomerUserId(std::string_view id) = 0;
  virtual std::string GetDeviceId() const = 0;
  virtual std::string GetAttributionId() const = 0;
  virtual void LogEvent(std::string_view name, const std::map<std::string, std::string>& values) = 0;
  virtual void LogAdRevenue(std::string_view monetizationNetwork, MediationNetwork mediationNetwork,
                            std::string_view currency, double revenue,
                            const std::map<std::string, std::string>& extra) = 0;
};

// Journal lines under "attribution1"; the device id is random and kept in `<data>/sdk/attribution1.json`.
// After `Start`, the next frame brings the conversion data: organic first launch on the first run of this
// data folder, a repeat launch later.
class LocalFirstAttributionSdk : public IFirstAttributionSdk {
 public:
  static constexpr const char* kSdkName = "attribution1";

  explicit LocalFirstAttributionSdk(std::shared_ptr<IAnalyticsJournal> journal);
  ~LocalFirstAttributionSdk() override { *alive_ = false; }

  void SetDebugLog(bool enabled) override;
  void Init(std::string_view devKey, std::string_view appId,
            std::shared_ptr<IAttributionCallbackReceiver> callbackTarget) override;
  void SetConsentData(bool isSubjectToGdpr, bool dataUsage, bool adsPersonalization, bool adStorage) override;
  void Start() override;
  void SetCustomerUserId(std::string_view id) override;
  std::string GetDeviceId() const override;
  std::string GetAttributionId() const override;
  void LogEvent(std::string_view name, const std::map<std::string, std::string>& values) override;
  void LogAdRevenue(std::string_view monetizationNetwork, MediationNetwork mediationNetwork,
                    std::string_view currency, double revenue,
                    const std::map<std::string, std::string>& extra) override;

  // The keys as received, redacted, for tests.
  std::string ReceivedDevKey() const;
  std::string ReceivedAppId() const;

 protected:
  std::shared_ptr<IAttributionCallbackReceiver> Receiver() const { return receiver_.lock(); }

 private:
  std::shared_ptr<IAnalyticsJournal> journal_;
  SdkLog log_{"Attribution1"};
  std::string deviceId_;
  std::weak_ptr<IAttributionCallbackReceiver> receiver_;
  std::string devKey_;
  std::string appId_;
  bool started_ = false;
  std::shared_ptr<std::atomic<bool>> alive_ = std::make_shared<std::atomic<bool>>(true);
};

// The Local over an in-memory journal; tests fire each callback when they choose.
class FakeFirstAttributionSdk final : public LocalFirstAttributionSdk {
 public:
  FakeFirstAttributionSdk() : FakeFirstAttributionSdk(std::make_shared<MemoryAnalyticsJournal>()) {}
  explicit FakeFirstAttributionSdk(std::shared_ptr<MemoryAnalyticsJournal> journal)
      : LocalFirstAttributionSdk(journal), journal_(std::move(journal)) {}
  MemoryAnalyticsJournal& Journal() { return *journal_; }

  void FireConversionData(const std::string& json);
  void FireConversionDataFail(const std::string& error);
  void FireAppOpenAttribution(const std::string& json);
  void FireAppOpenAttributionFailure(const std::string& error);

 private:
  std::shared_ptr<MemoryAnalyticsJournal> journal_;
};

}  // namespace sdk::analytics
