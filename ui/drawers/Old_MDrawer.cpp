/*
 * Fills a drawer's labels, picture and button in two ways: Show also sets visibility and the
 * button's handler, while Refresh leaves both alone. Every path sets labels and picture through
 * SetPieces, and the record form of Show unpacks its fields into the longer form.
 */
#include "ui/drawers/Old_MDrawer.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

void Old_MDrawer::SetPieces(const std::optional<std::string>& textPrimary,
                            const std::optional<std::string>& textSecondary,
                            const std::shared_ptr<engine::Sprite>& sprite) {
  // An absent text clears its label instead of keeping the old one, and a null sprite is handed on
  // as it is.
  if (primaryText) primaryText->SetText(textPrimary.value_or(""));
  if (secondaryText) secondaryText->SetText(textSecondary.value_or(""));
  if (image) image->SetSprite(sprite);
}

void Old_MDrawer::Show(std::optional<std::string> textPrimary, std::optional<std::string> textSecondary,
                       std::shared_ptr<engine::Sprite> sprite, UIAction action,
                       std::optional<std::string> buttonText, bool onClick, bool show) {
  gameObject().SetActive(show);
  SetPieces(textPrimary, textSecondary, sprite);
  if (!button) return;
  if (onClick)
    button->OnClickSet(std::move(action));
  else
    button->OnPressSet(std::move(action));
  // Unlike the labels, an absent button text keeps the current caption here.
  if (buttonText) button->SetText(*buttonText);
}

void Old_MDrawer::Show(const MDrawerData& data) {
  Show(data.textPrimary, data.textSecondary, data.sprite, data.buttonAction, data.buttonText,
       data.buttonType == MButtonType::Click, data.show);
  // Done after the longer Show, which has no parameter for it.
  if (button) button->SetInteractable(data.interactable);
}

void Old_MDrawer::Refresh(std::optional<std::string> textPrimary, std::optional<std::string> textSecondary,
                          std::shared_ptr<engine::Sprite> sprite, std::optional<std::string> buttonText) {
  SetPieces(textPrimary, textSecondary, sprite);
  // An absent text clears the caption here, where Show would keep it.
  if (button) button->SetText(buttonText.value_or(""));
}

void Old_MDrawer::Refresh(const MDrawerData& data) {
  SetPieces(data.textPrimary, data.textSecondary, data.sprite);
  if (button && data.buttonText) {
    button->SetText(*data.buttonText);
    button->SetInteractable(data.interactable);
  }
}
