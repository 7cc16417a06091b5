/*
 * Boots the game at three screen sizes, opens the gang screen through the HUD and compares the
 * screen rectangles of its header parts. SetUp sets the screen size before the test body boots, so
 * the layout is built for that shape, and TearDown restores the default because the size is static
 * state that later tests would inherit. The title is measured by its drawn glyphs and the other
 * parts by their whole rects. Each part must miss the title and stay within the screen's width.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "app/tests/GangScreenRuns.h"
#include "characters/gang/GangScreen.h"
#include "characters/gang/GangScreenController.h"
#include "engine/LogCapture.h"
#include "engine/camera/Screen.h"
#include "engine/math/Rect.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "hud/GameUI.h"
#include "ui/IGangScreenController.h"
#include "ui/MButton.h"
#include "ui/ObservedButton.h"
#include "ui/ReadinessSource.h"

namespace gang_screen_header_in_game_test {

using engine::Rect;
using engine::ui::RectTransformUtility;

// The gang screen opened through the HUD's GANG button at each screen shape the screen tests use: the
// header's title, seeds balance, its add button, the shop and close buttons and the sort buttons stand
// clear of each other, so the title reads whole beside the seeds.
class GangScreenHeaderInGameTest : public GangScreenRuns, public ::testing::WithParamInterface<std::pair<int, int>> {
 protected:
  void SetUp() override { engine::Screen::SetSize(GetParam().first, GetParam().second); }
  void TearDown() override { engine::Screen::SetSize(engine::Screen::kDefaultWidth, engine::Screen::kDefaultHeight); }

  static std::string Describe(const Rect& r) {
    return "(" + std::to_string(r.xMin()) + ", " + std::to_string(r.yMin()) + ")-(" + std::to_string(r.xMax()) +
           ", " + std::to_string(r.yMax()) + ")";
  }
  // Where the glyphs of a centred one-line text stand on the screen: its rect narrowed to the text's width.
  static Rect DrawnText(const engine::ui::Text& text) {
    // The ratio of the on-screen width to the local width converts the text's preferred width to
    // screen units. A box 400 units wide that covers 200 on the screen gives 0.5, so text 120 wide
    // is drawn 60 wide; around a centre at 100 it spans 70 to 130. The local width divides, so it
    // must not be zero. The height stays that of the full box.
    const Rect box = RectTransformUtility::ScreenRectOf(text.rectTransform());
    const float scale = box.width / text.rectTransform().rect().width;
    const float width = text.preferredWidth() * scale;
    return Rect::MinMaxRect(box.center().x - width / 2, box.yMin(), box.center().x + width / 2, box.yMax());
  }
};

TEST_P(GangScreenHeaderInGameTest, TheTitleReadsWholeBesideTheSeedsAndTheHeaderButtons) {
  engine::LogCapture log;
  auto h = Boot(start);
  GangScreenController* gang = OpenGangFromTheHud(*h, log);
  // A null here has already been reported by OpenGangFromTheHud with the log; the assert only ends
  // the test before the pointer is used.
  ASSERT_TRUE(gang);
  h->RunFor(1);
  GangScreen& screen = *gang->Gang();

  const engine::Transform* titleT = screen.contentRootT->Find("TopPanel/Title");
  ASSERT_NE(titleT, nullptr);
  const auto* title = titleT->gameObject().GetComponent<engine::ui::Text>();
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->text(), "GANG");
  ASSERT_TRUE(screen._seedsCurrencyView.text);
  EXPECT_FALSE(screen._seedsCurrencyView.text->text().empty()) << "the seeds balance shows";
  const engine::Transform* seedsT = screen.contentRootT->Find("TopPanel/Seeds");
  ASSERT_NE(seedsT, nullptr);

  const Rect titleRect = DrawnText(*title);
  // Order matters: the pair loop at the end takes indices 0 to 2 as the seeds group and the rest
  // as the parts it must stay clear of. A new seeds part needs that bound raised.
  const std::vector<std::pair<const char*, const engine::Component*>> parts = {
      {"the seeds plate", seedsT->gameObject().rectTransform()},
      {"the seeds amount", screen._seedsCurrencyView.text.get()},
      {"the seeds' add button", screen._addDromakButton.get()},
      {"the shop button", screen._openShopButton.get()},
      {"the close button", screen.backButton.get()},
      {"a sort button", screen._sortByRarityButton.get()},
      {"a sort button", screen._sortByPowerButton.get()},
      {"a sort button", screen._sortByNewestButton.get()}};
  const float screenWidth = static_cast<float>(engine::Screen::width());
  EXPECT_GE(titleRect.xMin(), 0.f);
  EXPECT_LE(titleRect.xMax(), screenWidth);
  for (const auto& [name, part] : parts) {
    // Ends the test on a missing part, which is why the pair loop below can dereference the same
    // entries without a check.
    ASSERT_TRUE(part && part->gameObject().rectTransform()) << name;
    const Rect r = RectTransformUtility::ScreenRectOf(*part->gameObject().rectTransform());
    // Compared with the glyphs and not the title's full box, so a part may reach into the empty
    // margin beside the word.
    EXPECT_FALSE(r.Overlaps(titleRect)) << name << " " << Describe(r) << " covers the title " << Describe(titleRect);
    EXPECT_GE(r.xMin(), 0.f) << name << " " << Describe(r);
    EXPECT_LE(r.xMax(), screenWidth) << name << " " << Describe(r);
  }
  // The balance and its add button stand clear of the shop button, and of the sorts below them.
  for (std::size_t i = 0; i < 3; ++i)
    for (std::size_t j = 3; j < parts.size(); ++j) {
      // Three seeds parts against five others make 15 pairs. Parts within the same group are not
      // compared with each other.
      const Rect a = RectTransformUtility::ScreenRectOf(*parts[i].second->gameObject().rectTransform());
      const Rect b = RectTransformUtility::ScreenRectOf(*parts[j].second->gameObject().rectTransform());
      EXPECT_FALSE(a.Overlaps(b)) << parts[i].first << " " << Describe(a) << " and " << parts[j].first << " "
                                  << Describe(b);
    }
  Quit(*h);
}

INSTANTIATE_TEST_SUITE_P(ScreenShapes, GangScreenHeaderInGameTest,
                         ::testing::Values(std::pair{540, 960}, std::pair{444, 962}, std::pair{720, 960}),
                         [](const auto& info) {
                           // Yields names such as "540x960". GoogleTest accepts only letters,
                           // digits and underscores here, and the names must be unique.
                           return std::to_string(info.param.first) + "x" + std::to_string(info.param.second);
                         });

}  // namespace gang_screen_header_in_game_test
