/*
 * Builds one line of reward cells, moves them between states and hands their claims on. Initialize
 * lays out the cells and placeholders, and a press travels from a cell through its subscription to
 * the claim handle as a pair of numbers. SetUnlocked or SetLocked then gives each cell a state
 * from the reached level, and UpdateRewards marks claimed ones on top. That order matters, because
 * the first two overwrite a claimed state.
 */
#include "features/passes/dromakpass/ui/DromakPassLineView.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/passes/dromakpass/ui/DromakPassRewardView.h"

using DromakPass::ERewardState;

void DromakPassLineView::Initialize(ClaimHandle claimHandle, const std::vector<DromakPassRewardModel>& models) {
  // Lets Initialize run again without leaving the earlier cells or their subscriptions behind.
  ClearRewards();
  engine::Transform* container = _rewardsContainer ? _rewardsContainer.get() : &transform();
  for (std::size_t i = 0; i < models.size(); ++i) {
    if (models[i].IsEmpty()) {
      engine::GameObject* placeholder =
          _placeholderTemplate.IsValid() ? &engine::Instantiate(_placeholderTemplate, container) : nullptr;
      // Stored even when null, so the n-th empty model keeps the n-th entry, which
      // GetElementAtLevel counts on.
      _emptyRewardPlaceholders.push_back(placeholder);
      _rewardViews.push_back(nullptr);
      continue;
    }
    DromakPassRewardView* cell = nullptr;
    if (_rewardTemplate.IsValid())
      cell = engine::Instantiate(_rewardTemplate, container).GetComponent<DromakPassRewardView>();
    _rewardViews.push_back(cell);
    if (!cell) continue;
    cell->Initialize(_lineNumber, static_cast<std::int32_t>(i), models[i]);
    if (claimHandle)
      _claims.Add(cell->OnClaimButtonClicked().Subscribe(
          [claimHandle](const std::pair<std::int32_t, std::int32_t>& position) { claimHandle(position); }));
  }
}

void DromakPassLineView::SetUnlocked(std::int32_t reachedLevel) {
  for (std::size_t i = 0; i < _rewardViews.size(); ++i)
    if (DromakPassRewardView* cell = _rewardViews[i].get())
      cell->SetRewardState(static_cast<std::int32_t>(i) < reachedLevel ? ERewardState::ReadyToClaim
                                                                        : ERewardState::NotReached);
}

// Same split as SetUnlocked, in the locked states: reachedLevel 2 puts slots 0 and 1 in Locked and
// the rest in LockedAndNotReached.
void DromakPassLineView::SetLocked(std::int32_t reachedLevel) {
  for (std::size_t i = 0; i < _rewardViews.size(); ++i)
    if (DromakPassRewardView* cell = _rewardViews[i].get())
      cell->SetRewardState(static_cast<std::int32_t>(i) < reachedLevel ? ERewardState::Locked
                                                                        : ERewardState::LockedAndNotReached);
}

void DromakPassLineView::UpdateRewards(const std::vector<BattlePassRewardModel>& rewards) {
  // The shorter list sets the limit, so surplus rewards or slots are left alone.
  const std::size_t count = std::min(rewards.size(), _rewardViews.size());
  for (std::size_t i = 0; i < count; ++i)
    if (rewards[i]._isClaimed)
      if (DromakPassRewardView* cell = _rewardViews[i].get()) cell->SetRewardState(ERewardState::Claimed);
}

void DromakPassLineView::ClearRewards() {
  _claims.Clear();
  for (const auto& cell : _rewardViews)
    if (cell) engine::Object::Destroy(&cell->gameObject());
  for (const auto& placeholder : _emptyRewardPlaceholders)
    if (placeholder) engine::Object::Destroy(placeholder.get());
  _rewardViews.clear();
  _emptyRewardPlaceholders.clear();
}

engine::RectTransform* DromakPassLineView::GetElementAtLevel(std::int32_t level) const {
  if (level < 0 || level >= static_cast<std::int32_t>(_rewardViews.size())) return nullptr;
  if (DromakPassRewardView* cell = _rewardViews[level].get()) return cell->Rect();
  // The placeholder's index is the number of empty slots before the level: with slots cell, empty,
  // cell, empty, level 3 has one before it and takes placeholder 1.
  std::size_t empty = 0;
  for (std::int32_t i = 0; i < level; ++i)
    if (!_rewardViews[i]) ++empty;
  if (empty >= _emptyRewardPlaceholders.size() || !_emptyRewardPlaceholders[empty]) return nullptr;
  return _emptyRewardPlaceholders[empty]->rectTransform();
}

engine::RectTransform* DromakPassLineView::GetTitleRect() const {
  for (engine::ui::Text* text : gameObject().GetComponentsInChildren<engine::ui::Text>(true))
    if (text) return &text->rectTransform();
  return nullptr;
}

void DromakPassLineView::OnDestroy() { ClearRewards(); }
