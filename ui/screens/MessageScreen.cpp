/*
 * Fills the shared message dialog from a description, with one button made from a prefab per
 * entry. Open only prepares the content; the caller then calls Show, as Simple does. Error builds
 * on Simple with localized texts.
 */
#include "ui/screens/MessageScreen.h"

#include <string>
#include <utility>

#include "core/ServiceLocator.h"
#include "core/VezaDB.h"
#include "engine/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "core/ILocalization.h"
#include "ui/MButton.h"
#include "ui/OverlayUI.h"
#include "ui/UIEventsListener.h"
#include "ui/qa/QaId.h"

namespace {

// A missing localization service leaves the key visible between "#" signs.
std::string Localized(const std::string& key) {
  ServiceLocator* locator = ServiceLocator::Instance();
  const auto localization = locator ? locator->Get<ILocalization>() : nullptr;
  return localization ? localization->Get(key) : "#" + key + "#";
}

}  // namespace

void MessageScreen::Init() {
  UIScreen::Init();
  // A tap on the background closes the dialog even while input is kept to other objects.
  if (backgroundImageEventListener) backgroundImageEventListener->ignoreUIInputReceivers = true;
}

MessageScreenResult MessageScreen::Open(const MessageArgs& args) {
  // Buttons of the previous message are destroyed before the list is emptied, while their
  // references are still at hand.
  for (const auto& button : *buttons)
    if (button) engine::Object::Destroy(button->gameObject());
  buttons->clear();
  if (messageText) messageText->SetText(args.message);
  if (titleText) titleText->SetText(args.title);
  // A single button keeps its own width; from two on, the layout sets the widths.
  if (buttonsLayout) buttonsLayout->childControlWidth = args.buttons.size() > 1;
  const engine::Ref<MessageScreen> self(this);
  for (const MessageButton& description : args.buttons) {
    if (!buttonPrefab.IsValid() || !buttonsContainerT) {
      engine::Log::Error("[MessageScreen] The button template or its container is not assigned");
      // Ends the loop but not the method: title, message and the buttons already made remain.
      break;
    }
    engine::GameObject& made = engine::Instantiate(buttonPrefab, buttonsContainerT.get());
    auto* button = made.GetComponent<MButton_Click>();
    if (!button) {
      engine::Log::Error("[MessageScreen] The button template has no MButton_Click");
      engine::Object::Destroy(made);
      break;
    }
    button->SetText(description.text);
    // Copies what the tap needs, since `args` may be gone by then. The dialog closes before the
    // callback runs, so a callback that opens another message here does not have it closed again.
    button->OnClickSet([self, close = description.closeAfterClick, onClick = description.OnClick] {
      if (close && self) self->Show(false);
      if (onClick) onClick();
    });
    button->SetFlags(description.flags);
    if (description.clickSoundRef) button->clickSoundRef = description.clickSoundRef;
    buttons->push_back(button);
    // Named by its place in the dialog's row, first button 1.
    QA_TRACE(QaId::Tag(button, "message_button_" + std::to_string(buttons->size())));
  }
  return MessageScreenResult{buttons};
}

void MessageScreen::Simple(std::string title, std::string message, std::string buttonText,
                           std::function<void()> OnClick) {
  MessageArgs args;
  args.title = std::move(title);
  args.message = std::move(message);
  MessageButton button;
  button.text = std::move(buttonText);
  button.flags = MButtonData::Flags::IgnoreInputReceivers;
  button.backgroundColor = VezaDB::Color("button_message");
  button.closeAfterClick = true;
  button.OnClick = std::move(OnClick);
  args.buttons.push_back(std::move(button));
  MessageScreen* screen = OverlayUI::inst().messageScreen.get();
  // Without a message screen the call has no effect, and `OnClick` is never run.
  if (!screen) return;
  screen->Open(args);
  screen->Show(true);
}

// The enum name completes the key, so renaming a value also changes the text looked up:
// WrongPassword ends its key with "WrongPassword".
void MessageScreen::Error(GameError error) {
  Simple(Localized(TitleErrorKey), Localized(GameErrorKey + std::string(engine::Enum::ToString(error))),
         Localized(OkKey), [] {});
}
