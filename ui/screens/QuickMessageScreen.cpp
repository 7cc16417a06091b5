/*
 * Fills the notice and answers its clicks. Error turns an error code into localized text and hands
 * it to the overlay as a failure notice. Opening with an args object also keeps those args,
 * because a tap on a link in the text looks up its action there; hiding the screen drops them.
 */
#include "ui/screens/QuickMessageScreen.h"

#include <utility>

#include "core/ServiceLocator.h"
#include "core/VezaDB.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "core/ILocalization.h"
#include "ui/MButton.h"
#include "ui/UIBackKey.h"
#include "ui/OverlayUI.h"

void QuickMessageScreen::Open(QuickMessageScreenArgs args) {
  // Stored for OnPointerClick; the other overload stores nothing, so links need this one.
  currentArgs = args;
  Open(args.text, args.type, args.buttonAction, args.autoHide);
}

void QuickMessageScreen::Open(const std::string& text, QuickMessageType type, std::function<void()> OnClickAction,
                              bool autoHide) {
  if (messageText) messageText->SetText(text);
  std::shared_ptr<engine::Sprite> icon;
  const char* colour = nullptr;
  switch (type) {
    case QuickMessageType::Info:
      icon = spriteInfo;
      colour = VezaDB::BLUE;
      break;
    case QuickMessageType::Success:
      icon = spriteSuccess;
      colour = VezaDB::GREEN;
      break;
    case QuickMessageType::Failure:
      icon = spriteFailure;
      colour = VezaDB::RED;
      break;
  }
  // A type outside the three cases leaves colour null, and the icon and its background then keep
  // their last look.
  if (colour) {
    if (iconImage) iconImage->SetSprite(icon);
    if (iconBackground) iconBackground->SetColor(VezaDB::Color(colour));
  }
  if (!buttonOK) return;
  buttonOK->SetFlags(MButtonData::Flags::IgnoreInputReceivers);
  const engine::Ref<QuickMessageScreen> self(this);
  buttonOK->OnClickSet([self, action = std::move(OnClickAction), autoHide] {
    // The action runs before the hide, and self is tested after it because the action may have
    // removed the screen.
    if (action) action();
    if (autoHide && self) self->Show(false);
  });
  // Escape, the back button, presses OK while the notice is the view on top.
  UIBackKey::On(gameObject()).clickButton = buttonOK;
}

void QuickMessageScreen::Error(GameError error, std::span<const engine::Value> args) {
  ServiceLocator* locator = ServiceLocator::Instance();
  const auto localization = locator ? locator->Get<ILocalization>() : nullptr;
  const std::string key = GameErrorKey + std::string(engine::Enum::ToString(error));
  std::string text = "#" + key + "#";
  // Without a localization service the player sees the key between # signs. The text is treated as
  // a format just when there are arguments to fill it.
  if (localization) text = args.empty() ? localization->Get(key) : localization->GetFormat(key, args);
  OverlayUI::inst().ShowQuickMessage(text, QuickMessageType::Failure);
}

void QuickMessageScreen::OnPointerClick(engine::ui::PointerEventData& e) {
  if (!messageText || !currentArgs || !currentArgs->linkAction) return;
  const int link = engine::ui::FindIntersectingLink(*messageText, e.position, nullptr);
  const auto& links = messageText->parsed().links;
  // A negative index means the tap hit no link; the upper check keeps the index inside the parsed
  // list.
  if (link < 0 || static_cast<std::size_t>(link) >= links.size()) return;
  // The action may open the next notice, which replaces these args.
  const auto action = currentArgs->linkAction;
  action(links[static_cast<std::size_t>(link)]);
}

void QuickMessageScreen::OnHide() {
  currentArgs.reset();
  UIScreen::OnHide();
}
