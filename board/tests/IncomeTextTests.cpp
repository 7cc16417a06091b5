#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "board/DoubleBonusScreen.h"
#include "board/IncomeText.h"
#include "engine/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "tests/support/Harness.h"

namespace income_text_tests {

using ::testing::ElementsAre;
namespace ui = engine::ui;

TEST(IncomeTextFormatTest, PlusAndASpaceBeforeEveryGroupOfThreeDigitsFromTheRight) {
  const std::pair<std::int32_t, const char*> cases[] = {
      {0, "+0"},
      {7, "+7"},
      {500, "+500"},
      {1000, "+1 000"},
      {1234, "+1 234"},
      {123456, "+123 456"},
      {1234567, "+1 234 567"},
      {std::numeric_limits<std::int32_t>::max(), "+2 147 483 647"},
      // A negative value keeps its sign after the plus, and no space follows the sign.
      {-1234, "+-1 234"},
      {-123456, "+-123 456"},
      {std::numeric_limits<std::int32_t>::min(), "+-2 147 483 648"},
  };
  for (const auto& [value, expected] : cases) EXPECT_EQ(IncomeText::Format(value), expected) << value;
}

// One income text on a canvas: a rising root at rest height 20 holding a background and a foreground text,
// shown 0.5 s, held 0.5 s and hidden over 1 s up to the height 100.
class IncomeTextTest : public ::testing::Test {
 protected:
  IncomeTextTest() {
    h.SetStep(0.125);
    auto& canvas = engine::GameObject::CreateUI("Canvas");
    canvas.AddComponent<ui::Canvas>();
    auto& object = engine::GameObject::CreateUI("IncomeText", canvas.rectTransform());
    income = &object.AddComponent<IncomeText>();
    auto& root = *engine::GameObject::CreateUI("Root", object.rectTransform()).rectTransform();
    root.SetLocalPosition({0, 20, 0});
    income->rootRect = &root;
    income->text = &engine::GameObject::CreateUI("Text", &root).AddComponent<ui::Text>();
    income->text_fg = &engine::GameObject::CreateUI("Text_fg", &root).AddComponent<ui::Text>();
    income->graphics = {engine::Ref<ui::Graphic>(&*income->text),
                        engine::Ref<ui::Graphic>(&*income->text_fg)};
    income->showDuration = 0.5f;
    income->visibleDuration = 0.5f;
    income->hideDuration = 1;
    income->hideMoveValue = 100;
  }

  float Height() const { return income->rootRect->localPosition().y; }
  std::vector<float> Alphas() const { return {income->text->color().a, income->text_fg->color().a}; }

  testing_support::Harness h;
  IncomeText* income = nullptr;
};

TEST_F(IncomeTextTest, SetValueWritesTheFormattedValueOnBothTexts) {
  income->SetValue(1234567);
  EXPECT_EQ(income->text->text(), "+1 234 567");
  EXPECT_EQ(income->text_fg->text(), "+1 234 567");
}

// Fade in, hold, then rise with a quadratic ease-in while fading out; the end hands the text over once.
TEST_F(IncomeTextTest, AShowFadesInHoldsThenRisesEasingInWhileFadingOutAndEndsOnce) {
  std::vector<IncomeText*> ended;
  income->PlayAnimation([&ended](IncomeText& text) { ended.push_back(&text); });
  EXPECT_THAT(Alphas(), ElementsAre(0.0f, 0.0f)) << "every graphic starts transparent";
  h.RunFor(0.25);
  for (float a : Alphas()) {
    EXPECT_GT(a, 0.3f) << "part way in";
    EXPECT_LT(a, 1.0f) << "part way in";
  }
  h.RunFor(0.5);
  EXPECT_THAT(Alphas(), ElementsAre(1.0f, 1.0f));
  EXPECT_FLOAT_EQ(Height(), 20) << "it holds still while visible";
  h.RunFor(0.75);
  // Half the hide: a quadratic ease-in has covered a quarter of the rise (a linear one would be at 60).
  EXPECT_NEAR(Height(), 20 + 80 * 0.25f, 6);
  for (float a : Alphas()) {
    EXPECT_GT(a, 0.0f) << "part way out";
    EXPECT_LT(a, 0.7f) << "part way out";
  }
  EXPECT_TRUE(ended.empty());
  h.RunFor(1);
  EXPECT_FLOAT_EQ(Height(), 100);
  EXPECT_THAT(Alphas(), ElementsAre(0.0f, 0.0f));
  EXPECT_THAT(ended, ElementsAre(income));
  EXPECT_FALSE(income->IsPlaying());
  h.RunFor(3);
  EXPECT_EQ(ended.size(), 1u);
}

// A second show stops the first (whose end never runs) and starts again from the rest height.
TEST_F(IncomeTextTest, ASecondShowStopsTheFirstAndRisesFromTheRestHeightAgain) {
  int firstEnds = 0, secondEnds = 0;
  income->PlayAnimation([&firstEnds](IncomeText&) { ++firstEnds; });
  h.RunFor(1.5);
  ASSERT_GT(Height(), 20) << "the first show is rising";
  income->PlayAnimation([&secondEnds](IncomeText&) { ++secondEnds; });
  EXPECT_FLOAT_EQ(Height(), 20);
  EXPECT_THAT(Alphas(), ElementsAre(0.0f, 0.0f));
  h.RunFor(0.75);
  EXPECT_FLOAT_EQ(Height(), 20) << "no rise of the first show goes on while the second shows and holds";
  h.RunFor(5);
  EXPECT_EQ(firstEnds, 0);
  EXPECT_EQ(secondEnds, 1);
  EXPECT_FLOAT_EQ(Height(), 100);
}

// The doubles screen's texts: from the start point they rise in a zig-zag, left first; each goes back to the
// screen's pool when its show ends, so the next income reuses them.
class IncomeOnScreenTest : public ::testing::Test {
 protected:
  IncomeOnScreenTest() {
    h.SetStep(0.1);
    screen.incomePositionOffset = {5, 10};
    screen.incomeNextPositionOffset = {2, 3};
  }

  std::vector<IncomeText*> Pooled() const {
    std::vector<IncomeText*> texts;
    for (engine::Transform* child : screen.transform().Find("IncomeTexts")->children())
      texts.push_back(child->gameObject().GetComponent<IncomeText>());
    return texts;
  }
  std::vector<std::pair<float, float>> Playing() const {
    const engine::Vector3 origin = screen.incomePosition->position();
    std::vector<std::pair<float, float>> points;
    for (IncomeText* text : Pooled())
      if (text->gameObject().activeSelf() && text->IsPlaying())
        points.emplace_back(text->transform().position().x - origin.x,
                            text->transform().position().y - origin.y);
    return points;
  }

  testing_support::Harness h;
  DoubleBonusScreen& screen = DoubleBonusScreen::inst();
};

TEST_F(IncomeOnScreenTest, TextsRiseInAZigZagFromTheStartPointAndGoBackToThePoolWhenTheyEnd) {
  ASSERT_EQ(Pooled().size(), static_cast<std::size_t>(DoubleBonusScreen::PooledIncomeTexts))
      << "the pool is filled when the screen is made";
  screen.PlayIncome(333, 5);
  EXPECT_THAT(Playing(), ::testing::UnorderedElementsAre(std::pair{5.0f, 10.0f}, std::pair{3.0f, 13.0f},
                                                         std::pair{5.0f, 16.0f}, std::pair{3.0f, 19.0f},
                                                         std::pair{5.0f, 22.0f}));
  for (IncomeText* text : Pooled()) EXPECT_EQ(text->text_fg->text(), "+333");
  h.RunFor(10);
  EXPECT_THAT(Playing(), ::testing::IsEmpty());
  for (IncomeText* text : Pooled()) EXPECT_FALSE(text->gameObject().activeSelf()) << "back in the pool";
  screen.PlayIncome(10, 5);
  EXPECT_EQ(Pooled().size(), 5u) << "the returned texts are reused";
  EXPECT_EQ(Playing().size(), 5u);
}

TEST_F(IncomeOnScreenTest, ACountBelowOneShowsNothing) {
  for (const std::int32_t count : {0, -1}) {
    engine::LogCapture log;
    screen.PlayIncome(1000, count);
    EXPECT_THAT(Playing(), ::testing::IsEmpty()) << count;
    EXPECT_TRUE(log.Lines().empty()) << count;
  }
}

}  // namespace income_text_tests
