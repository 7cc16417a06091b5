#pragma once

#include <cstdint>
#include <vector>

#include "engine/di/Deps.h"
#include "features/minigames/thimbles/INoBidGameView.h"
#include "features/minigames/thimbles/ThimblesSceneView.h"

namespace engine {
class SpriteRenderer;
}

namespace Thimbles_MiniGame {

// The free game's scene: three prizes, a shuffle at a constant pace, then the corrective swaps that leave
// the cups in the order the controller asks for, and the prize under the touched cup.
class ThimbleNoBidView3D final : public ThimblesSceneView, public INoBidGameView {
 public:
  std::vector<engine::Ref<engine::SpriteRenderer>> _rewards;
  std::vector<std::int32_t> _noBidPositions;

  using InjectMethod = engine::di::Method<&ThimblesSceneView::Construct>;

  void InitRewards(const std::vector<std::shared_ptr<const RewardContainer>>& items) override;
  engine::Task<> ShowNoBidIntro() override;
  void InitThimbles() override { InitThimblesBase(); }
  engine::Task<> SpinThimblesWithNoReward(std::int32_t spins, std::vector<std::int32_t> positions) override;
  engine::Task<> OpenThimbleNoReward(std::int32_t number) override;
  engine::Task<std::int32_t> WaitForChoiceThimblesAsync() override;
  engine::Task<> Show() override;
  engine::Task<> Hide() override;

  // The swaps, as pairs of slots, that turn the slot list `slots` (slots[s] = the cup at slot s) into
  // `positions`: each puts the cup wanted at the first differing slot there. Empty when `positions` is
  // no arrangement of the same cups.
  static std::vector<std::pair<std::int32_t, std::int32_t>> CorrectiveSwaps(std::vector<std::int32_t> slots,
                                                                            const std::vector<std::int32_t>& positions);

 protected:
  const char* ViewName() const override { return "ThimbleNoBidView3D"; }
};

}  // namespace Thimbles_MiniGame
