#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace engine {
class GameObject;
}
class DetailedDromakCardDrawer;
class MButton_Click;
class ObservedButton;

// The card block of the plain character window: the detailed card with its upgrade, merge and merge-hint
// buttons and the two rank-up panels.
class DromakWindowCard : public engine::Component {
 public:
  engine::Ref<DetailedDromakCardDrawer> cardDrawer;
  engine::Ref<MButton_Click> upgradeButton;
  engine::Ref<MButton_Click> mergeHintButton;
  engine::Ref<ObservedButton> mergeButton;
  engine::Ref<engine::GameObject> _upgradeRankPanel;
  engine::Ref<engine::GameObject> _upgradeRankRequirementsPanel;

  engine::GameObject* UpgradeRankPanel() const { return _upgradeRankPanel.get(); }
  engine::GameObject* UpgradeRankRequirementsPanel() const { return _upgradeRankRequirementsPanel.get(); }
  // The merge hint button's object; none without the button.
  engine::GameObject* MergeHintButton() const;
  void AnimateRangStar(std::int32_t dromakCardRank);
  void StopRangStarAnimation();
};
