#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <tuple>

#include "app/tests/GangScreenRuns.h"
#include "characters/cards/DromakCardDrawer.h"
#include "characters/gang/GangScreen.h"
#include "characters/gang/GangScreenController.h"
#include "characters/windows/DromakWindowView_Shards.h"
#include "engine/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "hud/GameUI.h"
#include "ui/IGangScreenController.h"
#include "ui/MButton.h"
#include "ui/ObservedButton.h"
#include "ui/ReadinessSource.h"

namespace character_window_legible_in_game_test {

class CharacterWindowLegibleInGameTest : public GangScreenRuns {
 protected:
  // How far apart two colours are, by the channel that differs most.
  static float Apart(engine::Color a, engine::Color b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
  }
};

// The hero's window, opened through GANG and the hero's card: both tabs read STATS and SKILLS in a colour
// apart from their own tab's, chosen or not, and LEVEL UP's price stands on a backing its colour reads on,
// also while the player is short of seeds.
TEST_F(CharacterWindowLegibleInGameTest, TheTabsAreLabelledAndTheLevelUpPriceReadsOnItsBacking) {
  engine::LogCapture log;
  auto h = Boot(start);
  GangScreenController* gang = OpenGangFromTheHud(*h, log);
  ASSERT_TRUE(gang);
  ASSERT_TRUE(h->RunUntil([&] { return gang->Gang()->CompletedDraws() > 0; }, 200));
  h->RunFor(1);
  Tap(*h, *gang->Gang()->Drawers()[0]->mainButton);
  const auto window = [&] { return dynamic_cast<DromakWindowView_Shards*>(gang->Dromak()); };
  ASSERT_TRUE(h->PumpRealTime([&] { return window() && window()->IsRootActive() && !window()->IsSliding(); }, 30));
  DromakWindowView_Shards& shown = *window();

  const auto expectLabelled = [&](const char* when) {
    for (const auto& [tab, label, text] : {std::tuple{shown._statsTabButton, shown._statsTabText, "STATS"},
                                           std::tuple{shown._skillsTabButton, shown._skillsTabText, "SKILLS"}}) {
      ASSERT_TRUE(tab && label) << when;
      EXPECT_EQ(label->text(), text) << when;
      const auto* face = tab->gameObject().GetComponent<engine::ui::Image>();
      ASSERT_NE(face, nullptr);
      EXPECT_GE(Apart(label->color(), face->color()), 0.3f) << when << ": " << text << " reads on its tab";
    }
  };
  expectLabelled("the stats tab chosen");
  Tap(*h, *shown._skillsTabButton);
  h->RunFrames(3);
  expectLabelled("the skills tab chosen");

  ASSERT_TRUE(shown._upgradePriceText && shown._upgradePriceText->gameObject().activeInHierarchy());
  const engine::Transform* strip = shown._upgradePriceText->transform().parent()->Find("PriceStrip");
  ASSERT_NE(strip, nullptr);
  const auto* backing = strip->gameObject().GetComponent<engine::ui::Image>();
  ASSERT_TRUE(backing && backing->gameObject().activeInHierarchy());
  EXPECT_FALSE(shown._upgradePriceText->text().empty());
  EXPECT_GE(Apart(shown._upgradePriceText->color(), backing->color() * backing->color().a), 0.3f);
  EXPECT_GE(Apart(shown._upgradeUnavailableColor, backing->color() * backing->color().a), 0.3f)
      << "the price reads while the player is short";
  Quit(*h);
}

}  // namespace character_window_legible_in_game_test
