#pragma once

#include <memory>
#include <string>

#include "engine/di/Deps.h"
#include "platform/signin/IAccountLocalizationProvider.h"
#include "startup/foundation/Initializables.h"

class ILocalization;

// The account texts, read from the localization in its current language at every call.
class AccountLocalizationProvider final : public IAccountLocalizationProvider, public IInitializable {
 public:
  using Inject = engine::di::Deps<ILocalization>;
  using Interfaces = engine::di::Implements<IAccountLocalizationProvider, IInitializable>;
  explicit AccountLocalizationProvider(std::shared_ptr<ILocalization> localization);

  void Initialize() override {}

  std::string MsgClipboardLocalized() const override;
  std::string AccountNotSignedinLocalized() const override;
  std::string TextAccountIdLocalized() const override;
  std::string AuthSuccessLocalized(const std::string& uuid) const override;
  // A failure without a text of its own reads "Main/auth:failed"; the detail fills the text's place when
  // there is one; without a detail the text is given plain, its place and the separator before it left out.
  std::string AuthFailedLocalized(EAccountAuthFailure status, const std::string& detail) const override;

  static const char* FailureKey(EAccountAuthFailure status);
  // `text` without its "{0}" place and the blanks, colon or dash that lead to it.
  static std::string WithoutDetailPlace(std::string text);

 private:
  std::shared_ptr<ILocalization> _localization;
};
