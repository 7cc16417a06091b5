#pragma once

#include <memory>
#include <string>

#include "engine/di/Deps.h"
#include "platform/IShowConsentController.h"

class ColorPresetBundle;
class IMiscInfoDataProvider;
class IModalPopupController;
class ILocalization;
class IPolicyWindowController;

// The consent message: a modal popup with the terms-of-use and privacy-policy links and one agreement
// button. A tapped link opens its page in the browser, or inside the game where outgoing links are
// disabled; the popup stays. Only the agreement completes it: a popup closed any other way is shown again.
class ShowConsentController final : public IShowConsentController {
 public:
  static constexpr const char* TermsOfUseLinkId = "terms_of_use";
  static constexpr const char* PrivacyPolicyLinkId = "privacy_policy";
  static constexpr const char* ConsentTermsOfUseKey = "Main/consent.terms_of_use";
  static constexpr const char* ConsentPrivacyPolicyKey = "Main/consent.privacy_policy";
  static constexpr const char* ConsentTextKey = "Main/consent.text";
  static constexpr const char* OkKey = "Main/consent_agree";
  // Shown when the build cannot open a link; {0} is the address.
  static constexpr const char* LinkNotOpenedKey = "Main/msg.link_not_opened";

  using Inject = engine::di::Deps<engine::di::Lazy<ColorPresetBundle>, ILocalization, IModalPopupController,
                                  IPolicyWindowController, IMiscInfoDataProvider>;
  using Interfaces = engine::di::Implements<IShowConsentController>;
  ShowConsentController(engine::di::Lazy<ColorPresetBundle> colorPresetBundle, std::shared_ptr<ILocalization> localization,
                        std::shared_ptr<IModalPopupController> modalPopup,
                        std::shared_ptr<IPolicyWindowController> policyWindow,
                        std::shared_ptr<IMiscInfoDataProvider> miscInfo);

  engine::Task<> ShowConsentMessage() override;

  // The link handler the popup calls with a tapped link's id.
  void OnLinkClicked(const std::string& linkId);
  // The page addresses, from the Misc values.
  std::string TermOfUse() const;
  std::string PrivacyPolicy() const;

 private:
  std::string BuildMessage();
  // Opens an https address only: the address is a remote value, and anything else is logged and dropped.
  // A build that cannot open it says so in a quick message.
  void OpenPage(const std::string& url);

  engine::di::Lazy<ColorPresetBundle> _colorPresetBundle;
  std::shared_ptr<ILocalization> _localization;
  std::shared_ptr<IModalPopupController> _modalPopup;
  std::shared_ptr<IPolicyWindowController> _policyWindow;
  std::shared_ptr<IMiscInfoDataProvider> _miscInfo;
};
