#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/di/Deps.h"
#include "core/ILocalization.h"
#include "ui/IUserDialogs.h"

// The dialogs on the overlay's message and quick-message screens, with localized button texts.
class UserDialogs final : public IUserDialogs {
 public:
  static constexpr const char* OkKey = "Main/ok";
  static constexpr const char* SuccessKey = "Main/success";
  static constexpr const char* FailureKey = "Main/failure";
  static constexpr const char* CancelLocalizationKey = "Main/cancel";
  static constexpr const char* YesLocalizationKey = "Main/yes";
  static constexpr const char* YesSoundKey = "yes";
  static constexpr const char* CancelSoundKey = "cancel";

  using Inject = engine::di::Deps<ILocalization>;
  using Interfaces = engine::di::Implements<IUserDialogs>;

  explicit UserDialogs(std::shared_ptr<ILocalization> localization);

  // An empty title, the message and one grey OK button that closes it, without a sound.
  void Message(const std::string& message) override;
  void Success(std::optional<std::string> text = std::nullopt) override;
  void Failure(std::optional<std::string> text = std::nullopt) override;
  // A grey cancel button with the "cancel" sound, then a green yes button with the "yes" sound that runs
  // the callback; a sound the registry lacks is logged and its button stays silent.
  void YesCancel(const std::string& text, std::function<void()> yesCallback) override;

 private:
  std::shared_ptr<ILocalization> _localization;
};
