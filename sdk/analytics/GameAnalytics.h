/*
 * Declares the game analytics interface, the key pairs it needs and two implementations. The local
 * one writes each call to a shared journal; the fake is the same class over an in-memory journal
 * that tests can read. Settings are read first and passed to the constructor with the platform
 * name, and Initialize then decides whether that platform has usable keys.
 */
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "sdk/analytics/AnalyticsJournal.h"
#include "sdk/core/SdkLog.h"

namespace sdk {
// A declaration is enough here because FromSettings takes the settings by reference.
class SdkSettings;
}

namespace sdk::analytics {

struct GameAnalyticsSettings {
  // `name` is compared exactly, case included, with the platform name given to LocalGameAnalytics.
  struct Platform {
    std::string name;
    std::string gameKey;
    std::string secretKey;
  };
  std::vector<Platform> platforms;

  // The pairs of "analytics.gamestats" in the build settings, one object per platform name with "gameKey"
  // and "secretKey".
  static GameAnalyticsSettings FromSettings(const SdkSettings& settings);
};

// The values index a table of names in the source file, so a new or moved entry needs the same
// change there.
enum class ErrorSeverity { Undefined, Debug, Info, Warning, Error, Critical };

class IGameAnalytics {
 public:
  virtual ~IGameAnalytics() = default;
  // Refused, leaving IsInitializeCalled false, when the current platform has no keys.
  virtual void Initialize() = 0;
  // Tells whether Initialize got past the key check, not merely that it was called.
  virtual bool IsInitializeCalled() const = 0;
  virtual void SetExternalUserId(const std::string& id) = 0;
  virtual void ImpressionFromMediation(const std::string& mediationSdkVersion, const std::string& json) = 0;
  virtual void ErrorEvent(ErrorSeverity severity, const std::string& message) = 0;
  virtual void DesignEvent(const std::string& eventId,
                           const std::map<std::string, std::string>& customFields) = 0;
  // `amount` in cents.
  virtual void BusinessEvent(const std::string& currency, int amount, const std::string& itemType,
                             const std::string& itemId, const std::string& cartType) = 0;
};

// Journal lines under "gamestats" for the platform it runs on.
class LocalGameAnalytics : public IGameAnalytics {
 public:
  static constexpr const char* kSdkName = "gamestats";

  // Takes the settings and the platform name by value and keeps them, so later changes to the
  // caller's copies have no effect.
  LocalGameAnalytics(std::shared_ptr<IAnalyticsJournal> journal, GameAnalyticsSettings settings,
                     std::string platformName);

  void Initialize() override;
  bool IsInitializeCalled() const override;
  void SetExternalUserId(const std::string& id) override;
  void ImpressionFromMediation(const std::string& mediationSdkVersion, const std::string& json) override;
  void ErrorEvent(ErrorSeverity severity, const std::string& message) override;
  void DesignEvent(const std::string& eventId,
                   const std::map<std::string, std::string>& customFields) override;
  void BusinessEvent(const std::string& currency, int amount, const std::string& itemType,
                     const std::string& itemId, const std::string& cartType) override;

 private:
  std::shared_ptr<IAnalyticsJournal> journal_;
  GameAnalyticsSettings settings_;
  std::string platform_;
  SdkLog log_{"GameAnalytics"};
  // Guards `initialized_` only; the journal does its own locking. Mutable so that the const
  // IsInitializeCalled can take it.
  mutable std::mutex mutex_;
  bool initialized_ = false;
};

class FakeGameAnalytics final : public LocalGameAnalytics {
 public:
  // The base is built first and gets a copy of the pointer; only then is the parameter moved into
  // the member. Both therefore share one journal, and a test reads through Journal() what the base
  // wrote.
  FakeGameAnalytics(
      GameAnalyticsSettings settings, std::string platformName,
      std::shared_ptr<MemoryAnalyticsJournal> journal = std::make_shared<MemoryAnalyticsJournal>())
      : LocalGameAnalytics(journal, std::move(settings), std::move(platformName)),
        journal_(std::move(journal)) {}
  MemoryAnalyticsJournal& Journal() { return *journal_; }

 private:
  // Kept a second time under its concrete type, because the base holds only an IAnalyticsJournal,
  // which has no way to read lines back.
  std::shared_ptr<MemoryAnalyticsJournal> journal_;
};

}  // namespace sdk::analytics
