/*
 * Follows one fuse button through its life: not there yet, handed over by the gang screen,
 * refreshed by events, and left alone after Dispose. The controller is resolved from the world's
 * container and finds the button through the stubbed gang screen. Visibility depends on the unlock
 * condition and on the shards, but it is worked out again when an event arrives, so the order of
 * the steps matters.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/MEvent.h"
#include "core/playevents/PlayEvent.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Controls.h"
#include "features/fuse/DromakFuseScreenController.h"
#include "features/fuse/tests/FuseTestSupport.h"
#include "tests/support/GangScreenControllerStub.h"
#include "ui/UINodes.h"

namespace dromak_fuse_screen_controller_tests {

using fuse_test_support::Card;
using fuse_test_support::FuseWorld;
using fuse_test_support::Row;
using fuse_test_support::Table;

// The gang screen once loaded: its fuse button, made hidden as the gang template makes it.
class LoadedGang final : public testing_support::GangScreenControllerStub {
 public:
  // Reads the field on each call, so the test can supply the button after the controller has
  // started.
  engine::Ref<engine::ui::Button> DromakFuseButton() const override { return button; }
  engine::Ref<engine::ui::Button> button;
};

// The fuse button shows exactly while fusion is unlocked and a card has shards to spare: a completed quest
// or a change of the shards refreshes it.
TEST(DromakFuseScreenControllerTest, TheFuseButtonShowsOnlyWhileUnlockedWithSomethingToFuse) {
  FuseWorld world(Table({Row("CommonShard", 10, 2, 1, 2.5, "district_reached_1")}), true);
  world.roster->cards = {Card(1, ERarity::Common)};
  auto gang = std::make_shared<LoadedGang>();
  world.container.Bind<IGangScreenController>().FromInstance(gang);
  world.container.BindInterfacesAndSelfTo<DromakFuseScreenController>().AsSingle();
  const auto screen = world.container.Resolve<DromakFuseScreenController>();
  screen->Initialize();

  auto& holder = engine::GameObject::CreateUI("FuseButton");
  auto& button = ui_nodes::PlainButton(*holder.rectTransform(), {1, 1, 1, 1});
  holder.SetActive(false);
  // These frames pass while the gang screen still has no button, which the controller must bear;
  // the next ones let it pick the button up.
  world.harness.RunFrames(2);
  gang->button = &button;
  world.harness.RunFrames(2);
  EXPECT_FALSE(holder.activeSelf()) << "locked, and nothing to fuse";

  world.roster->AddDromakShards(1, 3);
  EXPECT_FALSE(holder.activeSelf()) << "shards, but fusion is still locked";
  // Satisfying the condition raises no event, so the button stays hidden until something else
  // causes a refresh.
  world.conditions->satisfied.insert("district_reached_1");
  EXPECT_FALSE(holder.activeSelf()) << "nothing says so yet";
  PlayEvent_QuestComplete quest;
  quest.questID = "Q_1_01";
  MEvent::Trigger(quest);
  EXPECT_TRUE(holder.activeSelf()) << "a completed quest refreshes the button";
  // All three shards go, and the change of the roster itself hides the button; no frame is run in
  // between.
  ASSERT_TRUE(world.roster->TrySpendDromakShards(1, 3));
  EXPECT_FALSE(holder.activeSelf()) << "no shards left";

  screen->Dispose();
  // Fusion is unlocked and there are shards again, so a controller that still listened would show
  // the button on either of these two events.
  world.roster->AddDromakShards(1, 3);
  MEvent::Trigger(quest);
  EXPECT_FALSE(holder.activeSelf()) << "a disposed controller leaves the button alone";
  engine::Object::DestroyImmediate(&holder);
}

}  // namespace dromak_fuse_screen_controller_tests
