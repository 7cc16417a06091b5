/*
 * Turns each dialog request into a call on the shared overlay. Message and YesCancel fill a
 * MessageArgs with buttons from one helper and move it over; Success and Failure pass a text and a
 * type to the quick message instead. Button texts are looked up by key at each call, so nothing is
 * cached here.
 */
#include "ui/UserDialogs.h"

#include <utility>
#include <vector>

#include "core/VezaDB.h"
#include "platform/MSound.h"
#include "ui/MButtonData.h"
#include "ui/OverlayUI.h"
#include "ui/screens/MessageScreen.h"

namespace {

// A null onClick is a valid choice: closeAfterClick is set for every button, so such a button just
// dismisses the dialog.
MessageButton Button(std::string text, const char* color, std::function<void()> onClick,
                     std::optional<AssetReference> sound) {
  MessageButton button;
  button.text = std::move(text);
  button.backgroundColor = VezaDB::Color(color);
  button.OnClick = std::move(onClick);
  button.closeAfterClick = true;
  button.flags = MButtonData::Flags::IgnoreInputReceivers;
  button.clickSoundRef = std::move(sound);
  return button;
}

}  // namespace

UserDialogs::UserDialogs(std::shared_ptr<ILocalization> localization)
    : _localization(std::move(localization)) {}

void UserDialogs::Message(const std::string& message) {
  MessageArgs args;
  args.message = message;
  args.buttons.push_back(Button(_localization->Get(OkKey), VezaDB::BUTTON_GREY, nullptr, std::nullopt));
  OverlayUI::inst().Message(std::move(args));
}

// Only nullopt selects the localized default; an empty string counts as given and is passed on as
// it is.
void UserDialogs::Success(std::optional<std::string> text) {
  OverlayUI::inst().ShowQuickMessage(text ? *text : _localization->Get(SuccessKey),
                                     QuickMessageType::Success);
}

void UserDialogs::Failure(std::optional<std::string> text) {
  OverlayUI::inst().ShowQuickMessage(text ? *text : _localization->Get(FailureKey),
                                     QuickMessageType::Failure);
}

// Cancelling runs no callback, so the caller hears only of a yes.
void UserDialogs::YesCancel(const std::string& text, std::function<void()> yesCallback) {
  MessageArgs args;
  args.message = text;
  args.buttons.push_back(Button(_localization->Get(CancelLocalizationKey), VezaDB::BUTTON_GREY, nullptr,
                                MSound::FindRef(CancelSoundKey)));
  args.buttons.push_back(Button(_localization->Get(YesLocalizationKey), VezaDB::BUTTON_GREEN,
                                std::move(yesCallback), MSound::FindRef(YesSoundKey)));
  OverlayUI::inst().Message(std::move(args));
}
