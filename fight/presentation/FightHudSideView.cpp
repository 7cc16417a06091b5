/*
 * Writes the side panel's name and clears template leftovers from under its banner root.
 */
#include "fight/presentation/FightHudSideView.h"

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "fight/presentation/FightAbilityBannerItemView.h"

void FightHudSideView::SetDisplayName(const std::string& value) {
  if (_displayNameText) _displayNameText->SetText(value);
}

void FightHudSideView::HideStaticAbilityBanner() {
  if (_abilityContainer) _abilityContainer->SetActive(true);
  if (!_abilityBannersRoot) return;
  // A copy: nothing here reparents, but the list is the transform's own.
  const std::vector<engine::Transform*> children = _abilityBannersRoot->children();
  // Looks at direct children only and at the component on the child itself, so a banner nested
  // deeper would be hidden along with its parent.
  for (engine::Transform* child : children)
    if (!child->gameObject().GetComponent<FightAbilityBannerItemView>()) child->gameObject().SetActive(false);
}
