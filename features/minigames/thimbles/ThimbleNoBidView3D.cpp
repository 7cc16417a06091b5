/*
 * Plays the free game's table: prizes are set, the intro runs, the cups are shuffled and the
 * touched cup is opened. The shuffle tracks which cup stands in each slot, then adds swaps until
 * that list equals the layout it was given. The layout is kept in `_noBidPositions`, where the
 * opening looks up the prize to show, so the shuffle has to come before the opening. The animator
 * is off while the cups are being swapped.
 */
#include "features/minigames/thimbles/ThimbleNoBidView3D.h"

#include <algorithm>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "core/RewardContainer.h"
#include "engine/Log.h"
#include "engine/animation/Animator.h"
#include "engine/random/SystemRandom.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Task.h"
#include "features/minigames/thimbles/IThimbleIconProvider.h"

namespace Thimbles_MiniGame {

void ThimbleNoBidView3D::InitRewards(const std::vector<std::shared_ptr<const RewardContainer>>& items) {
  // Only as many prizes as there are cups go under them; a longer list's rest is never shown.
  for (std::size_t i = 0; i < items.size() && i < _rewards.size(); ++i) {
    if (!_rewards[i]) continue;
    const RewardIconInfo* row =
        items[i] && _thimbleGameSO ? _thimbleGameSO->GetRewardIconInfoByCurrencyType(items[i]->ItemType) : nullptr;
    // A missing item, settings row or icon provider sets no sprite, so the icon of an earlier
    // round does not stay.
    _rewards[i]->SetSprite(row && _iconProvider ? _iconProvider->Get(row->BetIcon) : nullptr);
  }
}

engine::Task<std::int32_t> ThimbleNoBidView3D::WaitForChoiceThimblesAsync() { return WaitForChoiceThimblesAsyncBase(); }

engine::Task<> ThimbleNoBidView3D::Show() {
  ShowBase();
  co_return;
}

engine::Task<> ThimbleNoBidView3D::Hide() {
  HideBase();
  co_return;
}

engine::Task<> ThimbleNoBidView3D::ShowNoBidIntro() {
  if (!_animator) co_return;
  _animator->gameObject().SetActive(true);
  ResetTriggers();
  _animator->SetTrigger("ShowIntro");
  engine::Task<> wait = WaitForAnimation(_animator.get(), "show_3");
  co_await wait;
}

// Works from left to right on its own copy of `slots`. For slots {2, 0, 1} and positions {0, 1,
// 2}, slot 0 wants cup 0, found in slot 1, which gives (0, 1) and {0, 2, 1}; slot 1 then wants cup
// 1, found in slot 2, which gives (1, 2) and the asked order.
std::vector<std::pair<std::int32_t, std::int32_t>> ThimbleNoBidView3D::CorrectiveSwaps(
    std::vector<std::int32_t> slots, const std::vector<std::int32_t>& positions) {
  std::vector<std::pair<std::int32_t, std::int32_t>> swaps;
  std::vector<std::int32_t> sortedSlots = slots;
  std::vector<std::int32_t> sortedPositions = positions;
  std::sort(sortedSlots.begin(), sortedSlots.end());
  std::sort(sortedPositions.begin(), sortedPositions.end());
  // Ensures that the search below finds every wanted cup; otherwise it could return an index past
  // the end.
  if (sortedSlots != sortedPositions) return swaps;
  for (std::size_t s = 0; s < slots.size(); ++s) {
    if (slots[s] == positions[s]) continue;
    const auto t = static_cast<std::size_t>(std::find(slots.begin(), slots.end(), positions[s]) - slots.begin());
    swaps.emplace_back(static_cast<std::int32_t>(s), static_cast<std::int32_t>(t));
    std::swap(slots[s], slots[t]);
  }
  return swaps;
}

engine::Task<> ThimbleNoBidView3D::SpinThimblesWithNoReward(std::int32_t spins, std::vector<std::int32_t> positions) {
  if (!IsComplete()) co_return;
  engine::Ref<ThimbleNoBidView3D> self(this);
  _animator->SetEnabled(false);
  PrepareCupMovers();
  _noBidPositions = positions;
  const auto cups = static_cast<std::int32_t>(_thimbleViews.size());
  std::vector<std::int32_t> slots(static_cast<std::size_t>(cups));
  for (std::int32_t i = 0; i < cups; ++i) slots[static_cast<std::size_t>(i)] = i;
  // Timed for the random swaps alone: 5 spins of 0.4 s give a zoom of 2 s, and corrective swaps
  // come on top. A negative count gives 0.
  engine::Task<> zoom = AnimateCameraSize(_swapDuration * static_cast<float>(std::max(spins, 0)));
  engine::SystemRandom random;
  // With fewer than two cups the redraw of `s2` could never end, so no swap is made.
  for (std::int32_t i = 0; i < spins && cups >= 2; ++i) {
    const std::int32_t s1 = random.Next(cups);
    std::int32_t s2 = random.Next(cups);
    while (s2 == s1) s2 = random.Next(cups);
    engine::Task<> swap =
        Swap(slots[static_cast<std::size_t>(s1)], slots[static_cast<std::size_t>(s2)], _swapDuration);
    co_await swap;
    // The view may be destroyed while a swap plays, and its members must not be touched after
    // that.
    if (!self) co_return;
    std::swap(slots[static_cast<std::size_t>(s1)], slots[static_cast<std::size_t>(s2)]);
  }
  const std::vector<std::pair<std::int32_t, std::int32_t>> corrections = CorrectiveSwaps(slots, positions);
  // No corrections can also mean that the order is already right, so the two lists are compared
  // before an error is logged.
  if (corrections.empty() && slots != positions)
    engine::Log::Error("[ThimbleNoBidView3D] The asked layout is no arrangement of the cups; the cups stay as shuffled.");
  for (const auto& [s, t] : corrections) {
    engine::Task<> swap = Swap(slots[static_cast<std::size_t>(s)], slots[static_cast<std::size_t>(t)], _swapDuration);
    co_await swap;
    if (!self) co_return;
    std::swap(slots[static_cast<std::size_t>(s)], slots[static_cast<std::size_t>(t)]);
  }
  co_await zoom;
  if (!self || !_animator) co_return;
  _animator->SetEnabled(true);
  _animator->SetTrigger("ready_to_select");
}

// The cup number counts from 0, the animator's names from 1. With `_noBidPositions` {2, 0, 1}, cup
// 1 shows prize 0: the trigger is select_cap_2 and the awaited state win_2_0. A number outside the
// list shows prize 0.
engine::Task<> ThimbleNoBidView3D::OpenThimbleNoReward(std::int32_t number) {
  if (!_animator) co_return;
  const std::int32_t reward =
      number >= 0 && number < static_cast<std::int32_t>(_noBidPositions.size()) ? _noBidPositions[static_cast<std::size_t>(number)] : 0;
  _animator->SetInteger("chosen_reward", reward);
  _animator->SetTrigger(fmt::format("select_cap_{0}", number + 1));
  engine::Task<> wait = WaitForAnimation(_animator.get(), fmt::format("win_{0}_{1}", number + 1, reward));
  co_await wait;
}

}  // namespace Thimbles_MiniGame
