/*
 * Pins the exact text that the fight's trace helpers produce for numbers, fighter lists, trophies,
 * speed changes and the squad layout. The formatting helpers are compared as returned strings,
 * while speed and reward events go through the static QaTrace state and are read back from a
 * LogCapture. Tests that use that state reset it first, allow and enable it, copy the captured
 * lines and reset again before they assert. The layout test gives QaTraceLayout a FightManager, a
 * camera and a hand-filled slots object and compares whole lines.
 */
#include "board/IHeroController.h"
#include "characters/IDromakRarityDetailsProvider.h"
#include "characters/IDromaksStorage.h"
#include "fight/IAllySelectionController.h"
#include "fight/IFightAllyResultsController.h"
#include "fight/IFightDataProvider.h"
#include "fight/IFightEndController.h"
#include "fight/IFightSquadRouter.h"
#include "fight/IFightingExperienceDataProvider.h"
#include "fight/ISuperpunchController.h"
#include "fight/QaTraceFight.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/qa/QaTrace.h"
#include "engine/LogCapture.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "fight/FightManager.h"
#include "fight/Fighter.h"
#include "fight/IFightSlots.h"
#include "fight/TrophyData.h"
#include "platform/IUserSettingsStorage.h"
#include "tests/support/Harness.h"
#include "ui/qa/QaTraceLayout.h"
#include "worldmap/districts/IDistrictsStorage.h"

namespace qa_trace_fight_tests {

// The value is rounded, not cut: 12.3456 gives 12.346, while 2.0001 rounds to 2.000, whose zeros
// and point then go.
TEST(QaTraceFightTest, NumbersKeepAtMostThreeDecimalsWithoutTrailingZeros) {
  const struct {
    float value;
    const char* text;
  } cases[] = {{0.0f, "0"}, {1.0f, "1"}, {1.5f, "1.5"}, {12.3456f, "12.346"}, {2.0001f, "2"}, {-0.25f, "-0.25"}};
  for (const auto& c : cases) EXPECT_EQ(QaTraceFight::Num(c.value), c.text) << c.value;
}

class QaTraceFightListTest : public ::testing::Test {
 protected:
  // Ids start at 101 on each call, so a second call makes new fighters that repeat the ids of the
  // first. Only the returned pointers are const; the fighters are not, which the layout test
  // relies on when it casts const away.
  std::vector<const Fighter*> Make(int count) {
    std::vector<const Fighter*> fighters;
    for (int i = 0; i < count; ++i) {
      Fighter& fighter = engine::GameObject::Create("Fighter").AddComponent<Fighter>();
      fighter.DromakCard.ID = 101 + i;
      fighter.DromakCard.level = 5;
      fighters.push_back(&fighter);
    }
    return fighters;
  }
  testing_support::Harness harness;
};

TEST_F(QaTraceFightListTest, FightersAreListedUpToTwelveAndTheRestCounted) {
  EXPECT_EQ(QaTraceFight::Fighters({}), "-");
  std::vector<const Fighter*> two = Make(2);
  // A null entry is still listed, as "?", so positions in the text match positions in the list.
  two.push_back(nullptr);
  // The power is taken from the card rather than written as a number, so the test holds when the
  // power formula changes.
  const std::string power = std::to_string(two[0]->DromakCard.power());
  EXPECT_EQ(QaTraceFight::Fighters(two), "101:" + power + ":L5,102:" + std::to_string(two[1]->DromakCard.power()) +
                                             ":L5,?");
  const std::vector<const Fighter*> twelve = Make(12);
  const std::string listed = QaTraceFight::Fighters(twelve);
  EXPECT_EQ(listed.find(",+"), std::string::npos) << listed;
  std::vector<const Fighter*> thirteen = twelve;
  // The thirteenth entry is null on purpose: past twelve, entries are only counted, so it shows as
  // ",+1" and not as "?".
  thirteen.push_back(nullptr);
  EXPECT_EQ(QaTraceFight::Fighters(thirteen), listed + ",+1");
}

TEST_F(QaTraceFightListTest, SpeedIsATransitionOfItsKey) {
  QaTrace::Testing::Reset();
  QaTrace::Testing::AllowWithoutSwitch(true);
  QaTrace::SetEnabled(true);
  // The capture starts after the trace is enabled, so just the speed lines are counted. The reward
  // test starts its capture before enabling and sees one line more.
  engine::LogCapture log;
  QaTraceFight::Speed(2.0f, "button");
  // Repeating the speed already traced writes nothing, so three calls leave two lines. The first
  // line has no from= part, the second goes from 2 to 1.5.
  QaTraceFight::Speed(2.0f, "button");
  QaTraceFight::Speed(1.5f, "");
  const auto lines = log.Lines();
  // The reset stands before the ASSERT because a failing ASSERT returns at once and would leave
  // the trace enabled for later tests.
  QaTrace::Testing::Reset();
  ASSERT_EQ(lines.size(), 2u) << log.Dump();
  EXPECT_NE(lines[0].find(" key=fight:speed to=2 src=button"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find(" key=fight:speed from=2 to=1.5"), std::string::npos) << lines[1];
}

TEST(QaTraceFightTest, ATrophyListsItsGoodsAndCurrenciesInTheirOrder) {
  const auto trophy = [](std::string goods, int count, CurrencyContainer money) {
    TrophyData data;
    data.goodsID = std::move(goods);
    data.goodsCount = count;
    data.money = std::move(money);
    return data;
  };
  // Empty goods and empty money both become "-", and the space in "fresh bread" becomes an
  // underscore, which keeps the space free to part one field from the next.
  const struct {
    TrophyData trophy;
    std::string expected;
  } cases[] = {
      {trophy("G_bread", 12, CurrencyContainer::RUB_USD(300, 5)), "src=trophy goods=G_bread:12 items=RUB:300,USD:5"},
      {trophy("", 0, CurrencyContainer::None()), "src=trophy goods=-:0 items=-"},
      {trophy("fresh bread", 3, CurrencyContainer::USD(7)), "src=trophy goods=fresh_bread:3 items=USD:7"},
  };
  for (const auto& c : cases) EXPECT_EQ(QaTraceFight::Trophy(c.trophy), c.expected);

  // Written as the fight's reward event only while the trace is on, and never for no trophy.
  QaTrace::Testing::Reset();
  QaTrace::Testing::AllowWithoutSwitch(true);
  engine::LogCapture log;
  // The trace has not been enabled since the reset, so this call must leave no line.
  QaTraceFight::Reward(&cases[0].trophy);
  QaTrace::SetEnabled(true);
  QaTraceFight::Reward(nullptr);
  QaTraceFight::Reward(&cases[0].trophy);
  const auto lines = log.Lines();
  QaTrace::Testing::Reset();
  ASSERT_EQ(lines.size(), 2u) << log.Dump();
  // Searching backwards from position 0 can match only at the very start, so this checks the
  // prefix. The line before it comes from enabling the trace.
  EXPECT_EQ(lines[1].rfind("[QA] fight_reward t=", 0), 0u) << lines[1];
  EXPECT_NE(lines[1].find(" src=trophy goods=G_bread:12 items=RUB:300,USD:5"), std::string::npos) << lines[1];
}

// Squad slots at given transforms, mapping card ids to slot indexes.
class Slots final : public IAllySlotsController {
 public:
  engine::Event<std::int32_t>& OnSwapClicked() override { return swap; }
  std::int32_t SlotCount() const override { return static_cast<std::int32_t>(transforms.size()); }
  const std::vector<engine::Transform*>& ActiveSlotTransforms() const override { return transforms; }
  engine::Transform* GetSlotTransform(std::int32_t index) override { return transforms.at(index); }
  bool TryGetSlotIndexById(std::int32_t id, std::int32_t& index) const override {
    const auto it = byId.find(id);
    // A miss writes -1 as well as returning false; that value is what the layout prints as s-1.
    index = it == byId.end() ? -1 : it->second;
    return it != byId.end();
  }
  bool TryGetNearestSlotIndex(engine::Vector3, std::int32_t& index) const override {
    index = -1;
    return false;
  }
  void Rebuild(const std::vector<std::optional<std::int32_t>>&, const std::vector<DromakCard>&, engine::Transform&,
               engine::Vector2, float) override {}
  void SetDragHighlight(bool, const DromakCard*, const std::vector<DromakCard>&) override {}
  void SetState(std::int32_t, EAllySlotState) override {}
  void HideAll() override {}
  void Clear() override {}
  void ReleaseSlotTemplates() override {}

  engine::Event<std::int32_t> swap;
  std::vector<engine::Transform*> transforms;
  std::map<std::int32_t, std::int32_t> byId;
};

// Slots and allies at their adb points through the fight camera: a free slot shows "-", a point behind the
// camera "off", an ally the slots do not know s-1 and a fighter without a card "?".
TEST_F(QaTraceFightListTest, TheSquadLayoutListsSlotsAndAlliesAtTheirAdbPoints) {
  // A point straight ahead of the camera lands in the middle of this screen, hence 540,1200 in the
  // expected text.
  engine::Screen::SetSize(1080, 2400);
  auto& camera = engine::GameObject::Create("FightCamera").AddComponent<engine::Camera>();
  FightManager& manager = engine::GameObject::Create("Fight").AddComponent<FightManager>();
  manager.fightCamera = &camera;
  Slots slots;
  const auto at = [](engine::Vector3 position) {
    engine::Transform* transform = &engine::GameObject::Create("Slot").transform();
    transform->SetPosition(position);
    return transform;
  };
  slots.transforms = {at({0, 0, 10}), at({0, 0, 10}), at({0, 0, -10})};
  std::vector<const Fighter*> squad = Make(3);
  // Ids and transforms are filled separately: 102 holds slot 0, 101 holds slot 2, and nobody holds
  // slot 1, which therefore prints "-".
  slots.byId = {{101, 2}, {102, 0}};
  Fighter* blank = const_cast<Fighter*>(squad[2]);
  // Clearing the id turns fighter 103 into one without a card, listed as "?" with no slot.
  blank->DromakCard.ID = 0;
  for (const Fighter* fighter : squad) {
    const_cast<Fighter*>(fighter)->transform().SetPosition({0, 0, 10});
    manager.allies.push_back(const_cast<Fighter*>(fighter));
  }
  EXPECT_EQ(QaTraceLayout::FightLayout(manager, slots, "start"),
            "src=start screen=1080x2400 slot_count=3 slots=0:102@540,1200;1:-@540,1200;2:101@off "
            "allies=101:s2@540,1200;102:s0@540,1200;?:s-1@540,1200");
  manager.allies.clear();
  // With both lists empty the two fields differ: slots= has nothing after it, while allies= gets
  // "-".
  slots.transforms.clear();
  EXPECT_EQ(QaTraceLayout::FightLayout(manager, slots, "allies"),
            "src=allies screen=1080x2400 slot_count=0 slots= allies=-");
  manager.fightCamera = nullptr;
  EXPECT_EQ(QaTraceLayout::Point(nullptr, blank ? &blank->transform() : nullptr), "off");
}

}  // namespace qa_trace_fight_tests
