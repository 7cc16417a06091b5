/*
 * Copies one ability's data into the row's widgets, skipping those that are not set.
 */
#include "characters/windows/SkillView.h"

#include <string>

#include "characters/windows/SkillViewData.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

void SkillView::Draw(const SkillViewData& data) {
  if (_icon) {
    _icon->SetSprite(data.Icon);
    _icon->SetColor(data.IconColor);
  }
  if (_nameText) _nameText->SetText(data.Name);
  if (_descriptionText) _descriptionText->SetText(data.Description);
  const bool locked = !data.IsUnlocked;
  if (_colorMask) _colorMask->SetActive(locked);
  if (_unavailableRoot) _unavailableRoot->SetActive(locked);
  // An unlocked row keeps its old level text, which is not seen because its root is switched off.
  if (locked && _unavailableText) _unavailableText->SetText(std::to_string(data.UnlockLevel));
}
