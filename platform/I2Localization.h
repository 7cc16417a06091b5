#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "engine/IDisposable.h"
#include "engine/localization/LocalizationManager.h"
#include "core/ILocalization.h"

// ILocalization over the engine's terms package: terms, language codes, the current language and its
// change event. The language list and the first-language rule belong to the service that owns it, and
// it answers those through that service.
class I2Localization final : public ILocalization, public engine::IDisposable {
 public:
  I2Localization(std::shared_ptr<engine::localization::LocalizationManager> package, ILocalization& service);
  ~I2Localization() override;
  I2Localization(const I2Localization&) = delete;
  I2Localization& operator=(const I2Localization&) = delete;

  std::string GetCurrentLanguageCode() override;
  std::string GetLanguageCode(std::string_view languageName) override;
  engine::Event<>& OnLanguageChange() override { return onLanguageChange_; }
  DeviceLanguage CurrentLanguage() override;
  DeviceLanguage DefaultLanguage() override { return DeviceLanguage::English; }
  // Sets the package's language when its name differs from the current one; the package raises the
  // change. Fails when the package has no terms for that language.
  engine::Task<> SetLanguage(DeviceLanguage language) override;
  std::vector<DeviceLanguage> GetAllLanguages() override;
  std::string Get(std::string_view key) override;
  void GetInto(std::string_view key, std::string& out) override;
  std::string GetFormat(std::string_view key, std::span<const engine::Value> args) override;
  std::string GetAndReplace(std::string_view key, std::string_view pattern, std::string_view replacement) override;
  void ConfigureLanguage() override;

  // Drops every OnLanguageChange handler and stops listening to the package.
  void Dispose() override;

 private:
  std::shared_ptr<engine::localization::LocalizationManager> package_;
  ILocalization& service_;
  engine::Event<> onLanguageChange_;
  engine::SubscriptionToken packageSubscription_ = 0;
};
