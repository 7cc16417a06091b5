/*
 * Writes badge and row texts straight into their labels, passing over labels that are not set.
 */
#include "ui/components/UINotification.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Text.h"

void UINotification::Show(bool show, std::optional<std::string> value) {
  if (rootT) rootT->gameObject().SetActive(show);
  // Without a value the label is emptied, so an earlier text cannot reappear.
  if (text) text->SetText(value.value_or(""));
}

void KeyValueDrawerUI::Draw(const std::string& key, const std::string& value) {
  if (keyText) keyText->SetText(key);
  if (valueText) valueText->SetText(value);
}
