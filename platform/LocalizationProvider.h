#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "content/IResourceLocalizationController.h"
#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/localization/LocalizationManager.h"
#include "platform/I2Localization.h"
#include "core/ILocalization.h"
#include "platform/IUserSettingsStorage.h"

// The game's localization service, the one ILocalization. Terms, codes and the current language come
// from the owned I2Localization; on top of it go the rules of this game: the language list of the data's
// enabled DeviceLanguage names, the first language of a new installation, the chosen language kept as
// its index in the user settings, and the current district's content of a language made ready when the
// player switches to it.
class LocalizationProvider final : public ILocalization, public engine::IDisposable {
 public:
  using Inject = engine::di::Deps<engine::di::Lazy<IResourceLocalizationController>, IUserSettingsStorage,
                                  engine::localization::LocalizationManager>;
  using Interfaces = engine::di::Implements<ILocalization, engine::IDisposable>;

  // Fails with engine::InvalidOperation when the data names no language that is a DeviceLanguage member.
  LocalizationProvider(engine::di::Lazy<IResourceLocalizationController> content,
                       std::shared_ptr<IUserSettingsStorage> userSettings,
                       std::shared_ptr<engine::localization::LocalizationManager> package);
  ~LocalizationProvider() override;
  LocalizationProvider(const LocalizationProvider&) = delete;
  LocalizationProvider& operator=(const LocalizationProvider&) = delete;

  std::string GetCurrentLanguageCode() override;
  std::string GetLanguageCode(std::string_view languageName) override;
  engine::Event<>& OnLanguageChange() override { return adapter_->OnLanguageChange(); }
  DeviceLanguage CurrentLanguage() override { return adapter_->CurrentLanguage(); }
  DeviceLanguage DefaultLanguage() override { return adapter_->DefaultLanguage(); }
  // Once a language was chosen, starts loading the language's district content when it is not ready
  // (without waiting for it), then switches.
  engine::Task<> SetLanguage(DeviceLanguage language) override;
  std::vector<DeviceLanguage> GetAllLanguages() override;
  std::string Get(std::string_view key) override { return adapter_->Get(key); }
  void GetInto(std::string_view key, std::string& out) override { adapter_->GetInto(key, out); }
  std::string GetFormat(std::string_view key, std::span<const engine::Value> args) override {
    return adapter_->GetFormat(key, args);
  }
  std::string GetAndReplace(std::string_view key, std::string_view pattern, std::string_view replacement) override {
    return adapter_->GetAndReplace(key, pattern, replacement);
  }
  // On a new installation (no saved index): the device's language when listed, else English when listed,
  // else the first; switched to without waiting and saved as the index.
  void ConfigureLanguage() override;

  void Dispose() override;

 private:
  engine::di::Lazy<IResourceLocalizationController> content_;
  std::shared_ptr<IUserSettingsStorage> userSettings_;
  std::shared_ptr<engine::localization::LocalizationManager> package_;
  std::unique_ptr<I2Localization> adapter_;
  std::optional<std::vector<DeviceLanguage>> languages_;
};
