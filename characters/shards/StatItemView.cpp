/*
 * Fills a stat row from its view data, skipping parts that are not wired and hiding the icon or
 * growth text when it has no content.
 */
#include "characters/shards/StatItemView.h"

#include "characters/shards/RankUpViewData.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

void StatItemView::Draw(const StatItemViewData& data) {
  if (_icon) {
    _icon->SetSprite(data.Icon);
    _icon->SetEnabled(data.Icon != nullptr);
  }
  if (_nameText) _nameText->SetText(data.Name);
  if (_valueText) _valueText->SetText(data.Value);
  if (!_growthText) return;
  // An empty NextValue hides the text and leaves its old string in place.
  const bool grows = !data.NextValue.empty();
  _growthText->gameObject().SetActive(grows);
  if (grows) _growthText->SetText(data.NextValue);
}
