#include "economy/presentation/RewardGridWaveAnimator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/task/Task.h"
#include "engine/ui/Graphic.h"
#include "tests/support/Harness.h"

namespace reward_grid_wave_animator_tests {

using engine::GameObject;
using engine::Vector3;

constexpr double kStep = 0.02;

class RewardGridWaveAnimatorTest : public ::testing::Test {
 protected:
  RewardGridWaveAnimatorTest() : h(kStep) {
    h.Boot();
    GameObject& root = GameObject::Create("Window");
    animator = &root.AddComponent<RewardGridWaveAnimator>();
    GameObject& container = GameObject::Create("ResultContainer", &root.transform());
    group = &container.AddComponent<engine::ui::CanvasGroup>();
    animator->_resultContainer = group;
    for (int i = 0; i < 3; ++i) {
      GameObject& tile = GameObject::Create("Tile", &container.transform());
      tile.transform().SetLocalPosition(Vector3(90.0f * static_cast<float>(i), 10, 0));
      tiles.emplace_back(&tile.transform());
    }
    h.RunFrames(1);
  }

  float Scale() const { return group->transform().localScale().x; }
  float Y(std::size_t i) const { return tiles[i]->localPosition().y - 10; }

  testing_support::Harness h;
  RewardGridWaveAnimator* animator = nullptr;
  engine::ui::CanvasGroup* group = nullptr;
  RewardGridWaveAnimator::Targets tiles;
};

// With the default values the container fades in over 0.4 s and passes 0.9 on its way to full size at
// 0.24 s; only then do the tiles wave, each 2 s of wave time ahead of the one before it, growing to the
// full 5-unit height within half a second.
TEST_F(RewardGridWaveAnimatorTest, TheGridAppearsThenWavesEachTileAheadOfTheLast) {
  animator->PrepareForShow();
  EXPECT_FLOAT_EQ(group->alpha, 0);
  EXPECT_FLOAT_EQ(Scale(), 0.1f);

  engine::Task<> appear = animator->PlayAppear(tiles);
  h.RunFor(0.24);
  EXPECT_NEAR(Scale(), 0.9f, 0.06f);
  EXPECT_NEAR(group->alpha, 0.6f, 0.06f);
  EXPECT_FALSE(appear.IsCompleted());
  EXPECT_FLOAT_EQ(Y(0), 0) << "no wave while appearing";

  ASSERT_TRUE(h.RunUntil([&] { return appear.IsCompleted(); }, 30));
  EXPECT_TRUE(appear.IsSucceeded());
  EXPECT_FLOAT_EQ(group->alpha, 1);
  EXPECT_FLOAT_EQ(Scale(), 1);
  ASSERT_EQ(animator->OriginalPositions().size(), 3u);
  EXPECT_FLOAT_EQ(animator->OriginalPositions()[2].x, 180);

  // The wave's first frame ran as the appear ended; k frames later its clock reads k steps and its height
  // has ramped up by two steps a frame: y_i = ramp * 5 * sin(2 pi * 0.7 * (t + 2 i)).
  const auto expected = [](int frames, std::size_t i) {
    const double t = frames * kStep;
    const double ramp = std::min(1.0, 2 * (frames + 1) * kStep);
    return ramp * 5 * std::sin(2 * std::numbers::pi * 0.7 * (t + 2.0 * static_cast<double>(i)));
  };
  int ran = 0;
  for (const int frames : {0, 10, 24, 60}) {
    h.RunFrames(frames - ran);
    ran = frames;
    for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(Y(i), expected(frames, i), 2e-3) << frames << " " << i;
  }
}

// Stopping during the appear leaves the container where it stands and starts no wave.
TEST_F(RewardGridWaveAnimatorTest, StoppingDuringTheAppearStartsNoWave) {
  animator->PrepareForShow();
  engine::Task<> appear = animator->PlayAppear(tiles);
  h.RunFor(0.1);
  animator->Stop();
  const float alpha = group->alpha;
  h.RunFor(1.0);
  EXPECT_TRUE(appear.IsCompleted());
  EXPECT_FLOAT_EQ(group->alpha, alpha);
  EXPECT_LT(alpha, 1);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(Y(i), 0) << i;
}

// A second show's wave while the first still runs ends the first: after Stop no tile of either moves.
TEST_F(RewardGridWaveAnimatorTest, AWaveStartedOverARunningOneEndsItSoStopLeavesNothingMoving) {
  engine::Task<> first = animator->PlayAppear({tiles[0], tiles[1]});
  h.RunFor(0.6);
  ASSERT_TRUE(first.IsSucceeded());
  engine::Task<> second = animator->PlayAppear({tiles[2]});
  h.RunFor(0.6);
  ASSERT_TRUE(second.IsSucceeded());
  animator->Stop();
  const float y0 = Y(0), y2 = Y(2);
  h.RunFor(0.5);
  EXPECT_FLOAT_EQ(Y(0), y0) << "the first show's wave still runs";
  EXPECT_FLOAT_EQ(Y(2), y2);
}

}  // namespace reward_grid_wave_animator_tests
