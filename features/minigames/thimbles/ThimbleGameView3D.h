#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/di/Deps.h"
#include "features/minigames/thimbles/IThimblesGameView.h"
#include "features/minigames/thimbles/ThimblesSceneView.h"

namespace engine {
class SpriteRenderer;
}

namespace Thimbles_MiniGame {

// The bid game's scene: the stake and payout icons of the bid currency, the bet, a shuffle whose swaps
// speed up along `_speedCurve` while the camera zooms in, a last quick swap that brings the tracked ball
// under the winning cup, and the reveal of the touched cup.
class ThimbleGameView3D final : public ThimblesSceneView, public IThimblesGameView {
 public:
  static const int PlaceABet;
  static const int BallInCap;
  static const int ReadyToSelect;
  // Shortest swap of a shuffle, and the length of the swap that brings the ball under the winning cup.
  static constexpr float kMinSwapSeconds = 0.1f;
  static constexpr float kForcedSwapSeconds = 0.1f;

  engine::Ref<engine::SpriteRenderer> _bet;
  engine::Ref<engine::SpriteRenderer> _reward;
  engine::AnimationCurve _speedCurve;
  std::vector<RewardSideFallingInfo> _rewardSideFallingInfos;
  std::int32_t _winningThimble = 0;
  std::int32_t _ballUnderThimble = 1;

  using InjectMethod = engine::di::Method<&ThimblesSceneView::Construct>;

  engine::Task<> ShowIntro() override;
  void InitThimbles() override { InitThimblesBase(); }
  engine::Task<> PlaceBet() override;
  void SetupWinningThimble(std::int32_t number) override;
  engine::Task<> SpinThimbles(std::int32_t spins) override;
  engine::Task<> OpenThimble(std::int32_t number, Enums::EBidType bidType) override;
  engine::Task<std::int32_t> WaitForChoiceThimblesAsync() override;
  void SetReward(Enums::EBidType type) override;
  void Show() override { ShowBase(); }
  engine::Task<> Hide() override;

  // The durations of the random swaps of a shuffle of `spins`: swap i of spins − 1 lasts
  // max(swapDuration × (1 − curve(i / (spins − 1))), 0.1) seconds.
  static std::vector<float> SwapDurations(const engine::AnimationCurve& speedCurve, float swapDuration,
                                          std::int32_t spins);
  // One swap of two cups drawn by fresh random keys.
  engine::Task<> SwapThimbles(float duration);
  engine::Task<> ForceSwapToWinning();
  // The animator state the reveal of `number` waits for.
  std::string OpenStateOf(std::int32_t number, Enums::EBidType bidType) const;

 protected:
  void OnSwapped(std::int32_t firstIndex, std::int32_t secondIndex) override;
  const char* ViewName() const override { return "ThimbleGameView3D"; }

 private:
  bool IsSideFalling(Enums::EBidType bidType) const;
};

}  // namespace Thimbles_MiniGame
