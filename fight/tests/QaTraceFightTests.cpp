#include "fight/QaTraceFight.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/qa/QaTrace.h"
#include "engine/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "fight/Fighter.h"
#include "tests/support/Harness.h"

namespace qa_trace_fight_tests {

TEST(QaTraceFightTest, NumbersKeepAtMostThreeDecimalsWithoutTrailingZeros) {
  const struct {
    float value;
    const char* text;
  } cases[] = {{0.0f, "0"}, {1.0f, "1"}, {1.5f, "1.5"}, {12.3456f, "12.346"}, {2.0001f, "2"}, {-0.25f, "-0.25"}};
  for (const auto& c : cases) EXPECT_EQ(QaTraceFight::Num(c.value), c.text) << c.value;
}

class QaTraceFightListTest : public ::testing::Test {
 protected:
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
  two.push_back(nullptr);
  const std::string power = std::to_string(two[0]->DromakCard.power());
  EXPECT_EQ(QaTraceFight::Fighters(two), "101:" + power + ":L5,102:" + std::to_string(two[1]->DromakCard.power()) +
                                             ":L5,?");
  const std::vector<const Fighter*> twelve = Make(12);
  const std::string listed = QaTraceFight::Fighters(twelve);
  EXPECT_EQ(listed.find(",+"), std::string::npos) << listed;
  std::vector<const Fighter*> thirteen = twelve;
  thirteen.push_back(nullptr);
  EXPECT_EQ(QaTraceFight::Fighters(thirteen), listed + ",+1");
}

TEST_F(QaTraceFightListTest, SpeedIsATransitionOfItsKey) {
  QaTrace::Testing::Reset();
  QaTrace::Testing::AllowWithoutSwitch(true);
  QaTrace::SetEnabled(true);
  engine::LogCapture log;
  QaTraceFight::Speed(2.0f, "button");
  QaTraceFight::Speed(2.0f, "button");
  QaTraceFight::Speed(1.5f, "");
  const auto lines = log.Lines();
  QaTrace::Testing::Reset();
  ASSERT_EQ(lines.size(), 2u) << log.Dump();
  EXPECT_NE(lines[0].find(" key=fight:speed to=2 src=button"), std::string::npos) << lines[0];
  EXPECT_NE(lines[1].find(" key=fight:speed from=2 to=1.5"), std::string::npos) << lines[1];
}

}  // namespace qa_trace_fight_tests
