#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/tests/BootedGameRuns.h"
#include "characters/IDromaksStorage.h"
#include "characters/cards/DromakCardDrawer.h"
#include "characters/cards/DromakShardsCardView.h"
#include "characters/gang/GangScreen.h"
#include "characters/gang/GangScreenController.h"
#include "core/ServiceLocator.h"
#include "engine/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "hud/GameUI.h"
#include "ui/IGangScreenController.h"
#include "ui/MButton.h"
#include "ui/ObservedButton.h"

namespace gang_in_game_test {

// The HUD's GANG button opens the shards gang screen over the board.
class GangInGameTest : public BootedGameRuns {
 protected:
  static std::vector<std::int32_t> Ids(const GangScreen& screen) {
    std::vector<std::int32_t> ids;
    for (const auto& drawer : screen.Drawers()) ids.push_back(drawer->Card().ID);
    return ids;
  }
};

TEST_F(GangInGameTest, TheGangButtonOpensTheShardsScreenWithTheHerosCardFirstAndTheSortButtonsReorder) {
  engine::LogCapture log;
  auto h = Boot(start);
  GameUI* hud = GameUI::inst();
  ASSERT_NE(hud, nullptr);
  const auto gang = ServiceLocator::Instance()->Get<IGangScreenController>();
  ASSERT_TRUE(h->PumpRealTime([&] { return dynamic_cast<IReadinessSource&>(*gang).IsReady(); }, 60))
      << log.Dump();
  ASSERT_TRUE(h->PumpRealTime([&] { return hud->gangButton->interactable(); }, 30)) << log.Dump();

  h->RunFor(1);
  Tap(*h, *hud->gangButton);
  ASSERT_TRUE(h->PumpRealTime([&] { return gang->IsGangVisible(); }, 30)) << log.Dump();
  auto* screen = dynamic_cast<GangScreen_Shards*>(dynamic_cast<GangScreenController&>(*gang).Gang());
  ASSERT_NE(screen, nullptr) << "shards mode is on in the shipped game";
  ASSERT_TRUE(h->RunUntil([&] { return screen->CompletedDraws() > 0; }, 200));
  const auto roster = ServiceLocator::Instance()->Get<IDromaksStorage>();
  const std::size_t owned = roster->DromakCards().size();
  ASSERT_GE(owned, 1u);
  ASSERT_GT(screen->Drawers().size(), owned) << "the friendly characters not owned follow";
  EXPECT_EQ(screen->Drawers()[0]->Card().ID, -1) << "the hero's card first";
  EXPECT_EQ(screen->Drawers()[0]->ShardsView()->_lockedGroup->alpha, 1.0f);
  for (std::size_t i = owned; i < screen->Drawers().size(); ++i) {
    const DromakShardsCardView* strip = screen->Drawers()[i]->ShardsView();
    EXPECT_FLOAT_EQ(strip->_lockedGroup->alpha, strip->_lockedAlpha) << "dimmed: " << i;
  }

  // A second, newer card: Newest puts it first.
  DromakCard recruit = screen->Cards()[owned];
  roster->AddOrReplaceCard(recruit);
  gang->DrawGang();
  h->RunFrames(3);
  Tap(*h, *screen->_sortByNewestButton);
  h->RunFrames(3);
  EXPECT_EQ(screen->CurrentSortType(), EDromakSortType::Newest);
  EXPECT_EQ(Ids(*screen)[0], recruit.ID);
  EXPECT_EQ(Ids(*screen)[1], -1);
  Tap(*h, *screen->_sortByRarityButton);
  h->RunFrames(3);
  EXPECT_EQ(screen->CurrentSortType(), EDromakSortType::Rarity);
  screen->Show(false);
  EXPECT_FALSE(gang->IsGangVisible());
  Quit(*h);
}

}  // namespace gang_in_game_test
