/*
 * Checks how the star row and the shards card turn progress numbers into visible parts. Views are
 * built by hand from bare game objects, with their fields wired directly, so a harness has to be
 * booted before the first object is created. Each test draws into a view and reads the result back
 * as a short string. One view is drawn several times in a row, so the checks also cover state left
 * over from the previous draw.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "characters/cards/DromakShardsCardView.h"
#include "characters/shards/StarContainerView.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "tests/support/Harness.h"
#include "ui/MButton.h"

namespace shards_card_view_tests {

// A row of five stars of four segments each, with its arrow.
StarContainerView& StarRow(engine::Transform* parent) {
  auto& row = engine::GameObject::CreateUI("Stars", parent).AddComponent<StarContainerView>();
  for (int s = 0; s < 5; ++s) {
    auto& star = engine::GameObject::CreateUI("Star" + std::to_string(s), &row.transform()).AddComponent<StarView>();
    for (int g = 0; g < 4; ++g) star._segments.push_back(&engine::GameObject::CreateUI("Segment", &star.transform()));
    row._stars.push_back(&star);
  }
  row._upgradeArrow = &engine::GameObject::CreateUI("Arrow", &row.transform());
  return row;
}

// Each star as its lit segments, "-" for a hidden star.
std::string Stars(const StarContainerView& row) {
  std::string out;
  for (const auto& star : row._stars) {
    if (!star->gameObject().activeSelf()) {
      out += '-';
      continue;
    }
    // Only the number of lit segments is kept, not which ones, so a star never takes more than one
    // character here.
    int lit = 0;
    for (const auto& segment : star->_segments) lit += segment->activeSelf() ? 1 : 0;
    out += std::to_string(lit);
  }
  return out;
}

TEST(StarContainerViewTest, ShowsAStarPerRankAboveTheFirstFilledUpToTheCurrentSegment) {
  testing_support::Harness h;
  h.Boot();
  StarContainerView& row = StarRow(nullptr);
  struct Case {
    int rank, segment, maxRank;
    const char* stars;
  };
  // Rank r fills r - 1 stars and the segment lights part of the next: rank 3, segment 2 gives 4,
  // 4, 2. The highest rank sets how many stars show, so 4 leaves three. Segment 9 stops at the
  // four a star has, and a highest rank of 9 stops at the five stars of the row.
  for (const Case& c : {Case{1, 0, 6, "00000"}, Case{1, 3, 6, "30000"}, Case{3, 2, 6, "44200"},
                        Case{6, 0, 6, "44444"}, Case{2, 9, 4, "440--"}, Case{1, 0, 0, "-----"},
                        Case{4, 0, 9, "44400"}}) {
    row.Draw(c.rank, c.segment, c.maxRank, false);
    EXPECT_EQ(Stars(row), c.stars) << c.rank << " " << c.segment << " of " << c.maxRank;
  }
  row.Draw(1, 0, 6, true);
  EXPECT_TRUE(row._upgradeArrow->activeSelf());
  row.Draw(1, 0, 6, false);
  EXPECT_FALSE(row._upgradeArrow->activeSelf());
}

// A card with its parts wired up. The harness is a member, so it exists before the constructor
// body boots it and creates objects.
struct Strip {
  Strip() {
    h.Boot();
    auto& root = engine::GameObject::CreateUI("Strip");
    view = &root.AddComponent<DromakShardsCardView>();
    view->_lockedGroup = &root.AddComponent<engine::ui::CanvasGroup>();
    view->_starContainer = &StarRow(&root.transform());
    view->_powerRoot = &engine::GameObject::CreateUI("Power", &root.transform());
    view->_progressRoot = &engine::GameObject::CreateUI("Progress", &root.transform());
    view->_progressSlider =
        &engine::GameObject::CreateUI("Slider", &view->_progressRoot->transform()).AddComponent<engine::ui::Slider>();
    view->_progressText =
        &engine::GameObject::CreateUI("Text", &view->_progressRoot->transform()).AddComponent<engine::ui::Text>();
    view->_summonButton = &engine::GameObject::CreateUI("Summon", &root.transform()).AddComponent<MButton_Click>();
  }
  // Alpha, then which parts show: power, stars, summon, progress.
  std::string Parts() const {
    auto on = [](bool b) { return b ? '1' : '0'; };
    // The first three characters of "0.800000" give "0.8". The chain starts with a string, so the
    // '0' and '1' characters are appended instead of being added as integers.
    return std::to_string(view->_lockedGroup->alpha).substr(0, 3) + " " + on(view->_powerRoot->activeSelf()) +
           on(view->_starContainer->gameObject().activeSelf()) + on(view->_summonButton->gameObject().activeSelf()) +
           on(view->_progressRoot->activeSelf());
  }
  testing_support::Harness h;
  DromakShardsCardView* view = nullptr;
};

TEST(DromakShardsCardViewTest, ALockedCardIsDimmedWithItsSummonOrItsShardsAgainstTheCost) {
  Strip strip;
  DromakRankProgress locked{false, 1, 0, 6, 3, 0, 10, false, false};
  strip.view->Draw(locked);
  EXPECT_EQ(strip.Parts(), "0.8 0001");
  EXPECT_EQ(strip.view->_progressText->text(), "3/10");
  EXPECT_EQ(strip.view->_progressSlider->maxValue(), 10);
  EXPECT_EQ(strip.view->_progressSlider->value(), 3);

  // Only the flag changes and the shards stay at 3 of 10, so the summon button follows the flag
  // and not a sum made by the view.
  locked.CanUpgrade = true;
  strip.view->Draw(locked);
  EXPECT_EQ(strip.Parts(), "0.8 0010");

  const DromakRankProgress owned{true, 2, 3, 6, 40, 0, 12, false, true};
  strip.view->Draw(owned);
  EXPECT_EQ(strip.Parts(), "1.0 1100");
  EXPECT_EQ(Stars(*strip.view->_starContainer), "43000");
  EXPECT_TRUE(strip.view->_starContainer->_upgradeArrow->activeSelf());

  // Drawn over the owned card, so the stars shown before must be hidden again.
  strip.view->Draw(std::nullopt);
  EXPECT_EQ(strip.Parts(), "1.0 1000");
}

}  // namespace shards_card_view_tests
