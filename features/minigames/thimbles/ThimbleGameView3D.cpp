/*
 * Plays a round of the cup game by switching between animator states and scripted cup swaps.
 * SetReward and SetupWinningThimble prepare the round; SpinThimbles then takes the cups over from
 * the animator, swaps random pairs, and hands them back for the choice and the reveal. The ball's
 * place is tracked through the swaps, and an extra swap at the end brings it to the winning place
 * if chance did not. Cup numbers start at 0 in code and at 1 in animator names and values.
 */
#include "features/minigames/thimbles/ThimbleGameView3D.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <string>

#include <fmt/format.h>

#include "engine/animation/Animator.h"
#include "engine/random/Random.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Task.h"
#include "features/minigames/thimbles/IThimbleIconProvider.h"

namespace Thimbles_MiniGame {

const int ThimbleGameView3D::PlaceABet = engine::Animator::StringToHash("place_a_bet");
const int ThimbleGameView3D::BallInCap = engine::Animator::StringToHash("ball_in_cap");
const int ThimbleGameView3D::ReadyToSelect = engine::Animator::StringToHash("ready_to_select");

engine::Task<> ThimbleGameView3D::ShowIntro() {
  if (_animator) {
    _animator->gameObject().SetActive(true);
    ResetTriggers();
    _animator->Play("play_intro", 0);
  }
  co_return;
}

// The trigger is set before the wait, which then follows the animator to the named state.
engine::Task<> ThimbleGameView3D::PlaceBet() {
  if (!_animator) co_return;
  _animator->SetTrigger(PlaceABet);
  engine::Task<> wait = WaitForAnimation(_animator.get(), "Start First Game");
  co_await wait;
}

// Call it before SpinThimbles, which compares the ball's final place with this number. Cup 0 is
// passed to the animator as 1.
void ThimbleGameView3D::SetupWinningThimble(std::int32_t number) {
  if (_animator) _animator->SetInteger(BallInCap, number + 1);
  _winningThimble = number;
}

void ThimbleGameView3D::SetReward(Enums::EBidType type) {
  const RewardIconInfo* row = _thimbleGameSO ? _thimbleGameSO->GetRewardIconInfoByType(type) : nullptr;
  // No row or no sprite shows nothing rather than an earlier currency's icon.
  if (_bet) _bet->SetSprite(row && _iconProvider ? _iconProvider->Get(row->BetIcon) : nullptr);
  if (_reward) _reward->SetSprite(row && _iconProvider ? _iconProvider->Get(row->RewardIcon) : nullptr);
}

std::vector<float> ThimbleGameView3D::SwapDurations(const engine::AnimationCurve& speedCurve, float swapDuration,
                                                    std::int32_t spins) {
  std::vector<float> durations;
  if (spins < 2) return durations;
  durations.reserve(static_cast<std::size_t>(spins - 1));
  for (std::int32_t i = 0; i < spins - 1; ++i) {
    const float k = speedCurve.Evaluate(static_cast<float>(i) / static_cast<float>(spins - 1));
    durations.push_back(std::max(swapDuration * (1 - k), kMinSwapSeconds));
  }
  return durations;
}

// Picks two different cups by giving each a random key and taking the two lowest. Keys {0.7, 0.2,
// 0.5} give the order {1, 2, 0}, so cups 1 and 2 swap. At most the first eight cups take part, as
// the arrays are of fixed size.
engine::Task<> ThimbleGameView3D::SwapThimbles(float duration) {
  const std::size_t count = _thimbleViews.size();
  if (count < 2) co_return;
  std::array<float, 8> keys{};
  std::array<std::int32_t, 8> order{};
  const std::size_t n = std::min(count, keys.size());
  for (std::size_t i = 0; i < n; ++i) {
    keys[i] = engine::Random::value();
    order[i] = static_cast<std::int32_t>(i);
  }
  // Ordered by key, ties kept in cup order, by insertion: a stable sort of so few takes no buffer.
  for (std::size_t i = 1; i < n; ++i) {
    const std::int32_t cup = order[i];
    std::size_t j = i;
    for (; j > 0 && keys[static_cast<std::size_t>(cup)] < keys[static_cast<std::size_t>(order[j - 1])]; --j) order[j] = order[j - 1];
    order[j] = cup;
  }
  engine::Task<> swap = Swap(order[0], order[1], duration);
  co_await swap;
}

// Needs both indices up to date, so it must follow the last random swap.
engine::Task<> ThimbleGameView3D::ForceSwapToWinning() {
  engine::Task<> swap = Swap(_ballUnderThimble, _winningThimble, kForcedSwapSeconds);
  co_await swap;
}

// With the ball at 0, a swap of 0 and 2 moves it to 2. The second test must stay an else branch:
// run on its own, it would see the new value 2 and set the ball back to 0.
void ThimbleGameView3D::OnSwapped(std::int32_t firstIndex, std::int32_t secondIndex) {
  if (firstIndex == _ballUnderThimble)
    _ballUnderThimble = secondIndex;
  else if (secondIndex == _ballUnderThimble)
    _ballUnderThimble = firstIndex;
}

engine::Task<> ThimbleGameView3D::SpinThimbles(std::int32_t spins) {
  if (!IsComplete()) co_return;
  // The view can be destroyed while a swap is awaited, so this is tested after each await before
  // any member is touched.
  engine::Ref<ThimbleGameView3D> self(this);
  // Switched off so that the animator does not write the cups' poses while the swaps move them.
  _animator->SetEnabled(false);
  PrepareCupMovers();
  const std::vector<float> durations = SwapDurations(_speedCurve, _swapDuration, spins);
  const float total = std::accumulate(durations.begin(), durations.end(), 0.0f);
  // Created before the swaps but awaited after them, with their summed time as its length. A
  // forced swap comes on top of that total.
  engine::Task<> zoom = AnimateCameraSize(total, &_speedCurve);
  for (const float duration : durations) {
    engine::Task<> swap = SwapThimbles(duration);
    co_await swap;
    if (!self) co_return;
  }
  if (_winningThimble != _ballUnderThimble) {
    engine::Task<> forced = ForceSwapToWinning();
    co_await forced;
    if (!self) co_return;
  }
  co_await zoom;
  if (!self || !_animator) co_return;
  _animator->SetEnabled(true);
  _animator->SetTrigger(ReadyToSelect);
}

// The two sources are not merged: a single row in the template hides all rows of the settings. A
// currency without a row does not fall sideways.
bool ThimbleGameView3D::IsSideFalling(Enums::EBidType bidType) const {
  // A template without side-fall rows takes those of the settings.
  const std::vector<RewardSideFallingInfo>& rows =
      _rewardSideFallingInfos.empty() && _thimbleGameSO ? _thimbleGameSO->rewardSideFallingInfos : _rewardSideFallingInfos;
  for (const RewardSideFallingInfo& info : rows)
    if (info.BidType == bidType) return info.IsSideFalling;
  return false;
}

// Names the state to wait for. If cup 0 is picked and wins with a side fall, it is
// "select_1_win_side"; if cup 0 is picked while cup 2 wins, it is "show_3_lose", named after the
// winning cup and not the picked one.
std::string ThimbleGameView3D::OpenStateOf(std::int32_t number, Enums::EBidType bidType) const {
  if (number == _winningThimble)
    return IsSideFalling(bidType) ? fmt::format("select_{0}_win_side", number + 1)
                                  : fmt::format("select_{0}_win", number + 1);
  return fmt::format("show_{0}_lose", _winningThimble + 1);
}

engine::Task<> ThimbleGameView3D::OpenThimble(std::int32_t number, Enums::EBidType bidType) {
  if (!_animator) co_return;
  // Set before the trigger, so the flag already holds this currency's value when the selection
  // starts.
  _animator->SetBool("SideRewardFall", IsSideFalling(bidType));
  _animator->SetTrigger(fmt::format("select_cap_{0}", number + 1));
  engine::Task<> wait = WaitForAnimation(_animator.get(), OpenStateOf(number, bidType));
  co_await wait;
}

engine::Task<std::int32_t> ThimbleGameView3D::WaitForChoiceThimblesAsync() { return WaitForChoiceThimblesAsyncBase(); }

engine::Task<> ThimbleGameView3D::Hide() {
  HideBase();
  co_return;
}

}  // namespace Thimbles_MiniGame
