/*
 * Asks for consent in a modal popup and handles the links inside its text. ShowConsentMessage
 * builds the message, shows it and loops until the popup reports agreement. While it is open, taps
 * arrive at OnLinkClicked, which picks the in-game policy window or, through OpenPage, the
 * browser. The link ids written into the message are the same constants the handler compares with,
 * so both sides must change together.
 */
#include "ui/consent/ShowConsentController.h"

#include <exception>
#include <vector>

#include "config/IMiscInfoDataProvider.h"
#include "core/ILocalization.h"
#include "core/VezaExtensions.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/numeric/Value.h"
#include "engine/task/Task.h"
#include "startup/foundation/GameConfigSO.h"
#include "ui/ColorPresetBundle.h"
#include "ui/IModalPopupController.h"
#include "ui/OverlayUI.h"
#include "ui/consent/IPolicyWindowController.h"

ShowConsentController::ShowConsentController(engine::di::Lazy<ColorPresetBundle> colorPresetBundle,
                                             std::shared_ptr<ILocalization> localization,
                                             std::shared_ptr<IModalPopupController> modalPopup,
                                             std::shared_ptr<IPolicyWindowController> policyWindow,
                                             std::shared_ptr<IMiscInfoDataProvider> miscInfo)
    : _colorPresetBundle(std::move(colorPresetBundle)),
      _localization(std::move(localization)),
      _modalPopup(std::move(modalPopup)),
      _policyWindow(std::move(policyWindow)),
      _miscInfo(std::move(miscInfo)) {}

namespace show_consent_controller {

// The link's words joined by no-break spaces, so a wrapped message never splits a link over two lines.
std::string OnOneLine(std::string text) {
  // Going byte by byte is sound for UTF-8, where a space byte never occurs inside a longer
  // character. The no-break space takes two bytes, so "Terms of Use" grows from 12 to 14 and the
  // reserved size is only a starting point.
  std::string joined;
  joined.reserve(text.size());
  for (char c : text) {
    if (c == ' ')
      joined += "\u00A0";
    else
      joined += c;
  }
  return joined;
}

}  // namespace show_consent_controller

std::string ShowConsentController::BuildMessage() {
  // The result has the form <u><link="terms_of_use">words</link></u>, and the id in it is what
  // comes back to OnLinkClicked on a tap.
  const std::string termsLink = std::string("<u><link=\"") + TermsOfUseLinkId + "\">" +
                                show_consent_controller::OnOneLine(_localization->Get(ConsentTermsOfUseKey)) +
                                "</link></u>";
  const std::string privacyLink = std::string("<u><link=\"") + PrivacyPolicyLinkId + "\">" +
                                  show_consent_controller::OnOneLine(_localization->Get(ConsentPrivacyPolicyKey)) +
                                  "</link></u>";
  const engine::Color linkColor = _colorPresetBundle.Value()->GetMainColor(EMainColors::Belomor);
  // The order is a contract with the localised text: {0} is the agreement caption, {1} the terms
  // link and {2} the privacy link. The caption uses the same key as the button, so the message
  // names the button in its own words.
  const std::vector<engine::Value> args{engine::Value(_localization->Get(OkKey)),
                                        engine::Value(VezaExtensions::Color(termsLink, linkColor)),
                                        engine::Value(VezaExtensions::Color(privacyLink, linkColor))};
  return _localization->GetFormat(ConsentTextKey, args);
}

engine::Task<> ShowConsentController::ShowConsentMessage() {
  // A close without the agreement (back key, a forced close) asks again: consent is only ever given here.
  for (;;) {
    // The request is moved into ShowModal, so every pass needs a new one; this also reads the
    // localised texts again.
    ModalPopupParams request;
    request.DescriptionText = BuildMessage();
    request.ConfirmationKey = OkKey;
    // The callback holds a plain pointer to this controller, which therefore has to outlive the
    // popup.
    request.linkAction = [this](const std::string& linkId) { OnLinkClicked(linkId); };
    engine::Task<bool> shown =
        _modalPopup->ShowModal(std::move(request), EModalViewMode::OnlyConfirmMode, EModalPopupSize::OnlyDescription);
    const bool agreed = co_await shown;
    if (agreed) co_return;
    engine::Log::Info("[ShowConsentController] The consent popup closed without the agreement: shown again");
  }
}

void ShowConsentController::OnLinkClicked(const std::string& linkId) {
  const bool terms = linkId == TermsOfUseLinkId;
  // An id that is neither of the two known links is ignored without a log entry.
  if (!terms && linkId != PrivacyPolicyLinkId) return;
  const std::shared_ptr<GameConfigSO>& config = GameConfigSO::inUse;
  // With no config in use, links count as enabled and the tap goes on to OpenPage.
  if (config && config->ExternalLinksDisabled()) {
    // Not awaited: a window that fails to load leaves the consent popup as it is.
    engine::Task<> showing = terms ? _policyWindow->ShowTermsOfUseAsync() : _policyWindow->ShowPrivacyPolicyAsync();
    showing.Forget();
    return;
  }
  OpenPage(terms ? TermOfUse() : PrivacyPolicy());
}

std::string ShowConsentController::TermOfUse() const {
  return _miscInfo->GetValue<std::string>(EMiscType::TermsOfUseUrl);
}

std::string ShowConsentController::PrivacyPolicy() const {
  return _miscInfo->GetValue<std::string>(EMiscType::PrivacyPolicyUrl);
}

void ShowConsentController::OpenPage(const std::string& url) {
  if (url.rfind("https://", 0) != 0) {
    engine::Log::Warning("[ShowConsentController] Not an https address, not opened: \"" + url + "\"");
    return;
  }
  // A build that cannot open the link says so on screen, with the address to open elsewhere.
  if (engine::Application::OpenURL(url)) return;
  const std::vector<engine::Value> args{engine::Value(url)};
  // With no current overlay the failure goes unreported on screen.
  if (OverlayUI* overlay = OverlayUI::Current())
    overlay->ShowQuickMessage(_localization->GetFormat(LinkNotOpenedKey, args), QuickMessageType::Info);
}
