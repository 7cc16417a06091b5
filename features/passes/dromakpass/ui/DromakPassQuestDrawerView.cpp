/*
 * Shows a daily quest as a row and carries out its claim. Draw stores the quest, binds the buttons
 * and calls UpdateView, which derives the texts and visible parts from the quest's progress and
 * state. A claim goes through the daily manager, and if the rewards hold pass experience, a
 * detached task waits for the reward popup to close and sends particles to the panel's progress
 * bar. The row may be destroyed during a claim, so that task works from copies.
 */
#include "features/passes/dromakpass/ui/DromakPassQuestDrawerView.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "core/ServiceLocator.h"
#include "economy/presentation/IRewardContainerRenderer.h"
#include "economy/presentation/IRewardPopupController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/task/Task.h"
#include "engine/task/Waits.h"
#include "engine/ui/Controls.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "features/passes/dromakpass/ui/DromakPassPanelView.h"
#include "goals/IDailyLocalizationProvider.h"
#include "goals/IDailyManager.h"
#include "startup/foundation/GameConfigSO.h"
#include "ui/particles/UIParticles.h"

namespace {

// Without a loaded config nobody counts as a tester, so the quest ID and the cheat button stay
// hidden.
bool IsPassTester() {
  return GameConfigSO::inUse && GameConfigSO::inUse->IAmTester;
}

void ShowRowPart(engine::Component* part, bool show) {
  if (part) part->gameObject().SetActive(show);
}

engine::Vector2 ScreenPointOf(const engine::Transform& part) {
  return engine::ui::RectTransformUtility::WorldToScreenPoint(nullptr, part.position());
}

// Writes the rendered reward line once it is ready, unless the row has gone by then.
engine::Task<> WriteRewards(engine::Ref<engine::ui::Text> label,
                            std::shared_ptr<IRewardContainerRenderer> renderer, RewardContainerList rewards) {
  engine::Task<std::string> rendering = renderer->RewardToString(std::move(rewards));
  const std::string text = co_await rendering;
  if (label) label->SetText(text);
}

}  // namespace

std::int32_t DromakPassQuestDrawerView::CurrentCount(float progress, std::int32_t goal) {
  // Single precision on purpose: 0.7 of 5 is exactly 3.5 in floats and so shows 4.
  const float product = progress * static_cast<float>(goal);
  // Halves go to the even neighbour under the default rounding mode: 3.5 becomes 4, but 2.5
  // becomes 2.
  const float rounded = std::nearbyint(product);
  // Written as a negation so a NaN product also gives 0.
  if (!(rounded > 0)) return 0;
  // Caps the count at the goal and keeps the cast below within range.
  if (rounded >= static_cast<float>(goal)) return std::max(goal, 0);
  return static_cast<std::int32_t>(rounded);
}

// Judged by progress, whereas OnClaimClicked demands the Completed state.
bool DromakPassQuestDrawerView::IsCompletedUnclaimed() const {
  return _quest && _quest->Progress() >= 1 && _quest->state != EDailyState::Claimed;
}

engine::RectTransform* DromakPassQuestDrawerView::Rect() const {
  return gameObject().rectTransform();
}

void DromakPassQuestDrawerView::Draw(DailyRef quest) {
  _quest = std::move(quest);
  if (_claimButton) {
    // A row can be drawn again, and without this removal each Draw would add a listener and one
    // press would run the handler more than once.
    _claimButton->onClick.RemoveListener(_buttonSubscription);
    _buttonSubscription = _claimButton->onClick.AddListener([this] { OnClaimClicked(); });
  }
  if (_cheatCompleteButton) {
    _cheatCompleteButton->gameObject().SetActive(IsPassTester());
    _cheatCompleteButton->onClick.RemoveListener(_cheatButtonSubscription);
    _cheatButtonSubscription =
        _cheatCompleteButton->onClick.AddListener([this] { OnCheatCompleteClicked(); });
  }
  UpdateView();
}

void DromakPassQuestDrawerView::OnDestroy() {
  if (_claimButton) _claimButton->onClick.RemoveListener(_buttonSubscription);
  if (_cheatCompleteButton) _cheatCompleteButton->onClick.RemoveListener(_cheatButtonSubscription);
}

void DromakPassQuestDrawerView::UpdateView() {
  if (!_quest) return;
  const Daily& quest = *_quest;
  const auto texts = LocatedService<IDailyLocalizationProvider>();
  if (_descriptionText) {
    std::string description =
        texts ? texts->GetDailyDescriptionLocalization(quest.info.DailyID, quest.info.Goal.value) : "";
    if (IsPassTester()) description += "\nID: " + quest.info.DailyID;
    _descriptionText->SetText(description);
  }
  const float progress = quest.Progress();
  if (_progressFillImage) _progressFillImage->SetValue(std::clamp(progress, 0.0f, 1.0f));
  if (_progressText)
    _progressText->SetText(std::to_string(CurrentCount(progress, quest.Goal())) + "/" +
                           std::to_string(quest.Goal()));
  if (_rewardsText) {
    if (const auto renderer = LocatedService<IRewardContainerRenderer>()) {
      // Each reward is copied, because rendering may finish after the quest has changed.
      RewardContainerList rewards;
      for (const RewardContainer& reward : quest.info.Rewards)
        rewards.push_back(std::make_shared<const RewardContainer>(reward));
      WriteRewards(_rewardsText, renderer, std::move(rewards)).Forget();
    }
  }
  if (_claimButtonText && texts) _claimButtonText->SetText(texts->GetDailyStateLocalization(quest.state));

  // Three looks follow: in progress shows the count, the bar and the rewards; done swaps the bar
  // for the claim button; claimed leaves the completed group.
  const bool claimed = quest.state == EDailyState::Claimed;
  const bool done = progress >= 1;
  ShowRowPart(_progressText.get(), !claimed);
  ShowRowPart(_progressFillImage.get(), !claimed && !done);
  if (_rewardPanel) _rewardPanel->SetActive(!claimed);
  ShowRowPart(_claimButton.get(), !claimed && done);
  if (_completedGroup) _completedGroup->SetActive(claimed);
}

void DromakPassQuestDrawerView::OnClaimClicked() {
  // A shown claim button on a quest that is not completed yet claims nothing.
  if (!_quest || _quest->state != EDailyState::Completed) return;
  IDailyManager* manager = IDailyManager::Current();
  if (!manager) return;
  // Everything the flight needs is taken now: the claim's refresh may destroy this row before it starts.
  const engine::Vector2 source =
      _claimButton ? ScreenPointOf(_claimButton->transform()) : ScreenPointOf(transform());
  // Takes the first experience reward found; without one, no particles fly.
  std::optional<std::int32_t> experience;
  for (const RewardContainer& reward : _quest->info.Rewards)
    if (reward.ItemType == EItemType::BPexp) {
      experience = reward.CountMax;
      break;
    }
  const engine::Ref<DromakPassPanelView> score = _passPanel;
  const DailyRef quest = _quest;
  // Turns false if the claim destroys the row, which is then not redrawn.
  const engine::Ref<DromakPassQuestDrawerView> self(this);
  manager->ClaimRewards(quest);
  if (self) UpdateView();
  if (experience) SpawnBPexpParticlesAfterPopup(source, *experience, score).Forget();
}

// The first frame's wait gives the claim time to open its popup; after that the popup is polled
// once a frame until it is closed or its controller is unavailable.
engine::Task<> DromakPassQuestDrawerView::SpawnBPexpParticlesAfterPopup(
    engine::Vector2 sourcePos, std::int32_t amount, engine::Ref<DromakPassPanelView> passPanel) {
  auto frame = engine::NextFrame();
  co_await frame;
  while (true) {
    const auto popup = LocatedService<IRewardPopupController>();
    if (!popup || !popup->IsPopupOpened()) break;
    auto next = engine::NextFrame();
    co_await next;
  }
  // Looked up after the wait, as the panel may have been destroyed meanwhile.
  UIParticles* particles = UIParticles::inst.get();
  if (!particles || !passPanel) co_return;
  engine::RectTransform* score = passPanel->GetProgressRect();
  if (!score) co_return;
  particles->SpawnParticlesTo(sourcePos, EItemType::BPexp, amount, ScreenPointOf(*score));
}

void DromakPassQuestDrawerView::OnCheatCompleteClicked() {
  // A claimed quest is left as it is; any other is flagged and handed to the manager, and the row
  // is redrawn even when no manager exists.
  if (!_quest || _quest->state == EDailyState::Claimed) return;
  _quest->IsCompletedByCheat = true;
  if (IDailyManager* manager = IDailyManager::Current()) manager->UpdateDaily(_quest);
  UpdateView();
}
