#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/rx/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Template.h"
#include "features/passes/BattlePassLineModel.h"
#include "features/passes/dromakpass/ui/DromakPassRewardModel.h"

namespace engine {
class GameObject;
class RectTransform;
class Transform;
}  // namespace engine
class DromakPassRewardView;

// One line of a Dromak pass screen: a cell per reward copied from the cell template, a placeholder and an
// empty slot for a reward without one. Slot i always belongs to reward i, counted from 0.
class DromakPassLineView : public engine::Component {
 public:
  using ClaimHandle = std::function<void(std::pair<std::int32_t, std::int32_t>)>;

  std::int32_t _lineNumber = 0;
  engine::Template _rewardTemplate;
  engine::Template _placeholderTemplate;
  engine::Ref<engine::Transform> _rewardsContainer;

  void Initialize(ClaimHandle claimHandle, const std::vector<DromakPassRewardModel>& models);
  // Slots before `reachedLevel` ready to claim, the others not reached; empty slots passed over.
  void SetUnlocked(std::int32_t reachedLevel);
  void SetLocked(std::int32_t reachedLevel);
  // The cells of claimed rewards turn claimed; an empty slot consumes its reward.
  void UpdateRewards(const std::vector<BattlePassRewardModel>& rewards);
  void ClearRewards();
  // The rect of the cell at a 0-based level, or of the placeholder standing in its slot; none outside.
  engine::RectTransform* GetElementAtLevel(std::int32_t level) const;
  // The rect of the first text among the line's children, or none.
  engine::RectTransform* GetTitleRect() const;

  // Null for an empty slot.
  const std::vector<engine::Ref<DromakPassRewardView>>& RewardViews() const { return _rewardViews; }
  const std::vector<engine::Ref<engine::GameObject>>& EmptyRewardPlaceholders() const { return _emptyRewardPlaceholders; }
  std::int32_t LineNumber() const { return _lineNumber; }

 protected:
  void OnDestroy() override;

 private:
  std::vector<engine::Ref<DromakPassRewardView>> _rewardViews;
  std::vector<engine::Ref<engine::GameObject>> _emptyRewardPlaceholders;
  engine::rx::CompositeDisposable _claims;
};
