/*
 * Exercises the character carousel on a screen built from its registered template, with stubs for
 * the hero storage and the names. Scroll buttons, swipes and direct calls move an unbounded
 * position, which is wrapped to a portrait index that selects the texts, the markers and the
 * character to store. Confirming closes the screen and either keeps the choice pending or stores
 * it, depending on whether EnableImmediateApply has run. The layout tests let frames pass first,
 * since the portraits move towards their places over time.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "core/SwipeData.h"
#include "engine/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Template.h"
#include "engine/task/Task.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "hud/characterselection/CharacterScreen.h"
#include "tests/support/DromakNamesStub.h"
#include "tests/support/Harness.h"
#include "tests/support/HeroStorageStub.h"
#include "ui/MButton.h"
#include "ui/screens/HeroSelectDrawer.h"

namespace character_screen_tests {

using CharacterSelection::CharacterScreen;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The shipped screen with `portraits` portraits, its hero texts from the names stub.
class CharacterScreenTest : public ::testing::Test {
 protected:
  // Returns the screen constructed but not yet shown, so a test can still change the icons or the
  // apply mode before Show. The first icon is repeated to reach the asked count, so the portraits
  // share one picture and are told apart by index. A second call in the same test makes another
  // screen on the same hero storage and the same list of selected names.
  CharacterScreen& Make(int portraits = 3) {
    CharacterSelection::RegisterCharacterScreenTemplate();
    engine::GameObject& root = engine::Instantiate(engine::Templates::Get(CharacterScreen::TemplateName));
    root.SetActive(true);
    auto& screen = *root.GetComponent<CharacterScreen>();
    screen.Construct(heroes, names);
    screen.heroIcons.resize(static_cast<std::size_t>(portraits), screen.heroIcons.front());
    screen.OnCharacterSelected.Subscribe([this](const std::string& name) { selected.push_back(name); });
    return screen;
  }
  static void Click(MButton_Click& button) {
    engine::ui::PointerEventData tap;
    button.OnPointerClick(tap);
  }
  // The alpha alone tells the selected marker, at 1, from the others, at 0.3.
  static std::vector<float> MarkerAlphas(CharacterScreen& screen) {
    std::vector<float> alphas;
    for (auto& plane : screen.choicePlanes) alphas.push_back(plane->color().a);
    return alphas;
  }

  testing_support::Harness harness;
  std::shared_ptr<testing_support::HeroStorageStub> heroes = std::make_shared<testing_support::HeroStorageStub>();
  std::shared_ptr<testing_support::DromakNamesStub> names = std::make_shared<testing_support::DromakNamesStub>();
  std::vector<std::string> selected;
};

TEST_F(CharacterScreenTest, ThePositionWrapsIntoThePortraitsAndTheTextsAndMarkersFollowIt) {
  CharacterScreen& screen = Make(4);
  screen.Show(true);
  struct Case {
    int steps;
    int id;
  };
  // With four portraits, -1 wraps to 3, 5 to 5 - 4 = 1, -9 to -9 + 12 = 3 and 8 to 0. A plain C++
  // remainder would give -1 for the first and for -9, which is no valid index.
  for (const Case& c : {Case{0, 0}, Case{-1, 3}, Case{5, 1}, Case{-9, 3}, Case{8, 0}}) {
    SCOPED_TRACE(c.steps);
    // Starting each case from 0 makes the steps equal to the position itself.
    screen.currentPosition = 0;
    screen.Scroll(c.steps);
    EXPECT_EQ(screen.normalizedPosition(), c.id);
    EXPECT_EQ(screen.heroNameText->text(), "hero " + std::to_string(c.id));
    EXPECT_EQ(screen.heroDescrText->text(), "hero desc " + std::to_string(c.id));
    std::vector<float> expected(4, 0.3f);
    expected[static_cast<std::size_t>(c.id)] = 1;
    EXPECT_EQ(MarkerAlphas(screen), expected);
  }
}

TEST_F(CharacterScreenTest, TheScrollButtonsStepBackAndForthAndSwipesRightGoBackLeftForwardUpNowhere) {
  CharacterScreen& screen = Make(3);
  screen.Show(true);
  Click(*screen.scrollButtons[1]);
  EXPECT_EQ(screen.normalizedPosition(), 1);
  Click(*screen.scrollButtons[0]);
  Click(*screen.scrollButtons[0]);
  // From 1, two steps back lead through 0 to -1, which wraps to the last of three portraits.
  EXPECT_EQ(screen.normalizedPosition(), 2);
  struct Case {
    int x, y, position;
  };
  screen.currentPosition = 0;
  // The cases build on each other: right goes from 0 to -1, two swipes left lead to 0 and then 1,
  // and the vertical ones leave it at 1. The raw position is compared here, so -1 is expected
  // unwrapped.
  for (const Case& c : {Case{1, 0, -1}, Case{-1, 0, 0}, Case{-1, 0, 1}, Case{0, 1, 1}, Case{0, -1, 1}}) {
    screen.SwipeDetector_OnSwipe(SwipeData{{c.x, c.y}});
    EXPECT_EQ(screen.currentPosition, c.position) << c.x << "," << c.y;
  }
}

TEST_F(CharacterScreenTest, FivePortraitsTwoHundredApartStayWithinHalfTheRowAroundTheSelectedOne) {
  // The offsets include fractions, as between two portraits, and values beyond one full round of
  // five in both directions.
  for (float offset : {0.0f, -1.0f, -3.0f, 2.0f, -7.5f, 11.25f}) {
    SCOPED_TRACE(offset);
    for (int i = 0; i < 5; ++i) {
      const float x = CharacterScreen::WrappedX(offset, i, 5, 200);
      // Five portraits at 200 make a row 1000 wide, so half of it lies on either side of the
      // middle.
      EXPECT_GE(x, -500);
      EXPECT_LE(x, 500);
    }
  }
  // The selected portrait sits in the middle: position 3 has the spring at -3, and portrait 3 at 0.
  EXPECT_FLOAT_EQ(CharacterScreen::WrappedX(-3, 3, 5, 200), 0);
  EXPECT_FLOAT_EQ(CharacterScreen::WrappedX(-3, 4, 5, 200), 200);
  // Portrait 0 would be at (0 - 3) * 200 = -600, outside the row; one row width further, it comes
  // in on the right at 400.
  EXPECT_FLOAT_EQ(CharacterScreen::WrappedX(-3, 0, 5, 200), 400);
}

TEST_F(CharacterScreenTest, TheRunningCarouselCentresTheSelectedPortraitOnTopOfTheOthers) {
  CharacterScreen& screen = Make(5);
  screen.Show(true);
  screen.Scroll(2);
  // The portraits travel to their places, so the check waits for them to settle and then allows
  // one unit of remaining movement.
  harness.RunFor(5);
  HeroSelectDrawer* selectedPortrait = screen.drawers[2].get();
  EXPECT_NEAR(selectedPortrait->gameObject().rectTransform()->anchoredPosition().x, 0, 1);
  const auto& siblings = *screen.characterDrawerContainerT;
  // Later siblings are drawn over earlier ones, so being the last child puts the selected portrait
  // on top.
  EXPECT_EQ(&siblings.GetChild(siblings.childCount() - 1), &selectedPortrait->transform())
      << "the centred portrait is drawn last";
}

TEST_F(CharacterScreenTest, AConfirmBeforeTheGameStartsIsHeldBackThenStoredOnceWithItsName) {
  CharacterScreen& screen = Make(3);
  screen.Show(true);
  // One step back from 0 wraps to portrait 2, which is the index stored and the number in the name
  // below.
  screen.Scroll(-1);
  Click(*screen.confirmButton);
  EXPECT_FALSE(screen.rootIsActive());
  EXPECT_TRUE(screen.HasPendingSelection());
  EXPECT_EQ(heroes->character, -1) << "nothing is stored while the game boots";
  EXPECT_THAT(selected, IsEmpty());

  // Applying the pending choice also empties it, so it can't be stored a second time.
  screen.EnableImmediateApply();
  EXPECT_EQ(heroes->character, 2);
  EXPECT_EQ(heroes->name, "hero 2");
  EXPECT_THAT(selected, ElementsAre("hero 2"));
  EXPECT_FALSE(screen.HasPendingSelection());

  // Another confirm, now stored at once, finds the hero set: skipped with its line.
  engine::LogCapture log;
  screen.Show(true);
  // One step on from portrait 2 wraps to 0, the selection named in the log line. The hero already
  // has character 2, so neither the storage nor the list of names changes.
  screen.Scroll(1);
  Click(*screen.confirmButton);
  EXPECT_EQ(heroes->character, 2);
  EXPECT_THAT(selected, ElementsAre("hero 2"));
  EXPECT_TRUE(log.ContainsPart("CharacterScreen: selection 0 skipped, hero already set to 2"));
}

TEST_F(CharacterScreenTest, AConfirmAfterTheGameStartedIsStoredAtOnceAndAnEmptyCarouselStaysOpen) {
  CharacterScreen& screen = Make(3);
  screen.EnableImmediateApply();
  screen.Show(true);
  screen.Scroll(1);
  Click(*screen.confirmButton);
  EXPECT_EQ(heroes->character, 1);
  EXPECT_THAT(selected, ElementsAre("hero 1"));

  CharacterScreen& empty = Make(1);
  // Cleared before Show, so the carousel is built without portraits. There is then nothing to
  // confirm, and closing would leave the player without a choice.
  empty.heroIcons.clear();
  empty.Show(true);
  Click(*empty.confirmButton);
  EXPECT_TRUE(empty.rootIsActive());
}

}  // namespace character_screen_tests

namespace character_screen_tests {

// The centred portrait bobs in whole pixels: its width on screen is a whole number on every frame, and it
// still grows and shrinks, holding each size over several frames rather than changing on every one.
TEST_F(CharacterScreenTest, TheBobSizesThePortraitsInWholePixelsAndHoldsEachSizeOverFrames) {
  CharacterScreen& screen = Make(3);
  screen.Show(true);
  // Lets the opening movement die down, so the widths sampled below change through the bob alone.
  harness.RunFor(3);
  const engine::RectTransform* centre = screen.drawers[0]->gameObject().rectTransform();
  std::vector<float> widths;
  for (int frame = 0; frame < 60; ++frame) {
    harness.RunFrames(1);
    const auto corners = centre->GetWorldCorners();
    // Corners 0 and 2 lie diagonally opposite, so their difference in x is the full width after
    // scaling.
    widths.push_back(corners[2].x - corners[0].x);
  }
  int changes = 0;
  for (std::size_t i = 0; i < widths.size(); ++i) {
    EXPECT_NEAR(widths[i], std::round(widths[i]), 1e-3) << "frame " << i;
    // Exact comparison is intended: a held size has to repeat the same float, and even a tiny
    // drift counts as a change.
    if (i > 0 && widths[i] != widths[i - 1]) ++changes;
  }
  EXPECT_GT(changes, 0) << "it still bobs";
  // Sixty frames give 59 comparisons, so fewer than 30 changes means that at least half the frames
  // kept the size before them.
  EXPECT_LT(changes, 30) << "a size is held over frames";
}

}  // namespace character_screen_tests
