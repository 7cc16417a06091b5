#include <gtest/gtest.h>

#include "board/IGameReloadEvents.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "tests/support/Harness.h"

namespace game_reload_subscription_tests {

class ReloadingGame final : public engine::Component, public IGameReloadEvents {
 public:
  engine::Event<>& GameReloadedEvent() override { return reloaded; }
  engine::Event<> reloaded;
};

class GameReloadSubscriptionTest : public ::testing::Test {
 protected:
  GameReloadSubscriptionTest() { h.Boot(); }
  testing_support::Harness h;
};

// Held across any number of reloads, taken once however often it is asked, and let go on release or with its
// holder; without a game nothing is taken.
TEST_F(GameReloadSubscriptionTest, OneSubscriptionHearsEveryReloadUntilReleased) {
  int heard = 0;
  {
    GameReloadSubscription early;
    EXPECT_FALSE(early.Take(nullptr, [&heard] { ++heard; }));
    EXPECT_FALSE(early.IsHeld());
  }
  auto& object = engine::GameObject::Create("Game");
  ReloadingGame& game = object.AddComponent<ReloadingGame>();
  {
    GameReloadSubscription held;
    ASSERT_TRUE(held.Take(&game, [&heard] { ++heard; }));
    EXPECT_TRUE(held.Take(&game, [&heard] { heard += 100; })) << "a held subscription is kept as it is";
    game.reloaded.Raise();
    game.reloaded.Raise();
    EXPECT_EQ(heard, 2);
    held.Release();
    EXPECT_FALSE(held.IsHeld());
    game.reloaded.Raise();
    EXPECT_EQ(heard, 2);
    ASSERT_TRUE(held.Take(&game, [&heard] { ++heard; }));
  }
  game.reloaded.Raise();
  EXPECT_EQ(heard, 2) << "the holder's end lets go";
  engine::Object::DestroyImmediate(&object);
}

}  // namespace game_reload_subscription_tests
