#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "app/tests/GangScreenRuns.h"
#include "board/Game.h"
#include "characters/IDromakTemplatesProvider.h"
#include "characters/IDromaksStorage.h"
#include "characters/IShardsController.h"
#include "core/ServiceLocator.h"
#include "economy/currency/CurrencyContainer.h"
#include "economy/currency/Economy.h"
#include "engine/LogCapture.h"
#include "engine/console/DebugConsole.h"
#include "engine/json/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Controls.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "features/fuse/DromakFuseScreenController.h"
#include "features/fuse/IDromakFuseController.h"
#include "features/fuse/IDromakFuseScreenController.h"
#include "features/fuse/ui/DromakCardsMiniView.h"
#include "features/fuse/ui/DromakFuseConfirmationView.h"
#include "features/fuse/ui/DromakFuseRarityView.h"
#include "features/fuse/ui/DromakFuseView.h"
#include "goals/IQuestScreenController.h"
#include "hud/GameUI.h"
#include "tests/support/ModalPopupInput.h"
#include "ui/IGangScreenController.h"

namespace fuse_in_game_test {

using FuseInGameTest = GangScreenRuns;

// The objects a tap at the point reaches, topmost first, for failure messages.
std::string TopHits(engine::Vector2 point) {
  std::vector<engine::ui::RaycastResult> hits;
  engine::ui::EventSystem::RaycastAll(point, hits);
  std::string names;
  for (std::size_t i = 0; i < hits.size() && i < 4; ++i)
    names += (i ? ", " : "") + (hits[i].gameObject ? hits[i].gameObject->name() : std::string("?"));
  return names;
}

// Once district 1 is reached and the hero has own shards, the gang screen's fuse button opens the fuse
// screen on Legendary. Common is chosen, auto-select takes the hero's 8 shards (8 of Common's 10 points), the
// same button then clears them and takes them again; exchange opens the confirmation, whose confirm asks for
// the 2 missing points' 5 dollars, pays them, spends the shards and grants one shard of another common
// character, all of it in the saves.
TEST_F(FuseInGameTest, TheGangsFuseButtonOpensTheFuseScreenWhoseExchangeSpendsTheShardsAndGrantsACommonShard) {
  engine::LogCapture log;
  std::int32_t heroId = 0, dollarsBefore = 0;
  bool heroGotItBack = false;
  {
    auto h = Boot(start);
    auto console = Service<engine::console::DebugConsole>();
    ASSERT_TRUE(console);
    bool changed = false;
    Game::inst->MapChanged.Subscribe([&] { changed = true; });
    ASSERT_TRUE(console->Execute("map_change 1").ok);
    ASSERT_TRUE(h->RunUntil([&] { return changed; }, 600));
    // The district greets the player with its first quest's dialogue and, after the camera's flight, its
    // quest window; both are put away as a player does, until the board takes taps again.
    const auto questScreen = Service<IQuestScreenController>();
    GameUI* hud = GameUI::inst();
    ASSERT_TRUE(questScreen && hud);
    int settledFrames = 0;
    ASSERT_TRUE(h->RunUntil(
        [&] {
          TapThroughDialogues(*h);
          if (questScreen->IsVisible()) questScreen->Hide();
          const bool settled = hud->state == EGameUIState::Vovurido && !questScreen->IsVisible();
          settledFrames = settled ? settledFrames + 1 : 0;
          return settledFrames > 120;
        },
        60 * 60))
        << log.Dump();

    const auto fuse = Service<IDromakFuseController>();
    const auto roster = Service<IDromaksStorage>();
    ASSERT_TRUE(fuse && roster && !roster->DromakCards().empty());
    EXPECT_TRUE(fuse->IsFuseUnlockConditionCompleted()) << "district 1 unlocks fusion";
    const DromakCard hero = roster->DromakCards().front();
    heroId = hero.ID;
    ASSERT_EQ(hero.Rarity(), ERarity::Common) << "a common shard is worth one point";

    auto* gang = dynamic_cast<GangScreenController*>(Service<IGangScreenController>().get());
    ASSERT_TRUE(gang);
    ASSERT_TRUE(h->PumpRealTime([&] { return gang->IsReady() && hud->gangButton->interactable(); }, 60));
    h->RunFor(1);
    Tap(*h, *hud->gangButton);
    ASSERT_TRUE(h->PumpRealTime([&] { return gang->IsGangVisible(); }, 30))
        << "GANG opens no gang screen; under the tap: " << TopHits(ScreenPointOf(*hud->gangButton))
        << " state " << engine::Enum::ToString(hud->state);
    const engine::Ref<engine::ui::Button> button = gang->DromakFuseButton();
    ASSERT_TRUE(button);
    h->RunFrames(3);
    EXPECT_FALSE(button->gameObject().activeSelf()) << "no shards, nothing to fuse";
    Service<IShardsController>()->AddDromakShards(heroId, 8, EMechanicDetail::ByPlayer, "test");
    h->RunFrames(1);
    ASSERT_TRUE(button->gameObject().activeSelf()) << "shards show the fuse button";

    Tap(*h, *button);
    auto* screen = dynamic_cast<DromakFuseScreenController*>(Service<IDromakFuseScreenController>().get());
    ASSERT_TRUE(screen);
    ASSERT_TRUE(h->PumpRealTime([&] { return screen->FuseView() && screen->FuseView()->IsShown(); }, 30))
        << log.Dump();
    h->RunFrames(3);
    DromakFuseView& view = *screen->FuseView();
    EXPECT_TRUE(view.RarityButton(ERarity::Legendary)->IsChosen());
    EXPECT_EQ(view._sliderText->text(), "0/200");
    ASSERT_EQ(view.ShownCards().size(), 1u);
    EXPECT_EQ(view.MiniViewOf(heroId)->_counterText->text(), "0/8");

    Tap(*h, *view.RarityButton(ERarity::Common)->_button);
    EXPECT_EQ(view._sliderText->text(), "0/10");
    Tap(*h, *view.MiniViewOf(heroId)->_selectButton);
    EXPECT_EQ(view._sliderText->text(), "1/10");
    EXPECT_EQ(view.MiniViewOf(heroId)->_counterText->text(), "1/8");
    // A re-sort keeps the selection; the direction outlives closing and reopening, the selection does not.
    Tap(*h, *view._sortButton);
    EXPECT_FALSE(screen->IsSortAscending());
    EXPECT_FLOAT_EQ(view._sortButtonImage->transform().localScale().y, -1);
    EXPECT_EQ(view.MiniViewOf(heroId)->_counterText->text(), "1/8");
    EXPECT_EQ(view._sliderText->text(), "1/10");
    // The developer command fills the selection through the same path as the taps: another target clears
    // it, a limit takes the hero's shards up to it, and a closed screen is refused.
    ASSERT_TRUE(console->Execute("fuse_select rare 0").ok);
    EXPECT_TRUE(view.RarityButton(ERarity::Rare)->IsChosen());
    EXPECT_EQ(view.MiniViewOf(heroId)->_counterText->text(), "0/8");
    ASSERT_TRUE(console->Execute("fuse_select Common 6").ok);
    EXPECT_TRUE(view.RarityButton(ERarity::Common)->IsChosen());
    EXPECT_EQ(view._sliderText->text(), "6/10");
    EXPECT_EQ(view.MiniViewOf(heroId)->_counterText->text(), "6/8");
    EXPECT_TRUE(log.ContainsPart("[DromakFuseCheats] цель=Common, очков=6 из 6, ")) << log.Dump();
    Tap(*h, *view._closeButton);
    ASSERT_FALSE(view.IsShown());
    const engine::console::DebugConsole::Result closed = console->Execute("fuse_select Common 6");
    ASSERT_EQ(closed.lines.size(), 1u);
    EXPECT_EQ(closed.lines[0], "Error: InvalidOperationException: окно фьюза не открыто");
    Tap(*h, *button);
    ASSERT_TRUE(h->PumpRealTime([&] { return view.IsShown(); }, 30));
    h->RunFrames(3);
    EXPECT_FALSE(screen->IsSortAscending());
    EXPECT_FLOAT_EQ(view._sortButtonImage->transform().localScale().y, -1);
    EXPECT_EQ(view._sliderText->text(), "0/200");
    Tap(*h, *view.RarityButton(ERarity::Common)->_button);
    Tap(*h, *view.MiniViewOf(heroId)->_selectButton);
    Tap(*h, *view.MiniViewOf(heroId)->_decreaseButton);
    EXPECT_EQ(view._sliderText->text(), "0/10");
    Tap(*h, *view._autoSelectButton);
    EXPECT_EQ(view._sliderText->text(), "8/10");
    EXPECT_EQ(view._autoSelectButtonText->text(), "UNSELECT");
    Tap(*h, *view._autoSelectButton);
    EXPECT_EQ(view._sliderText->text(), "0/10") << "the same button clears the selection";
    Tap(*h, *view._autoSelectButton);
    ASSERT_EQ(view._sliderText->text(), "8/10");
    EXPECT_EQ(view._exchangeButtonText->text(), "EXCHANGE FOR 5");

    Economy::Add(CurrencyContainer::USD(10));
    dollarsBefore = Economy::Get(EItemType::USD).amount;
    Tap(*h, *view._exchangeButton);
    DromakFuseConfirmationView* confirmation = screen->ConfirmationView();
    ASSERT_TRUE(confirmation && confirmation->IsShown()) << log.Dump();
    EXPECT_EQ(confirmation->_confirmButtonText->text(), "EXCHANGE FOR 5");
    const std::string underConfirm = TopHits(ScreenPointOf(*confirmation->_confirmButton));
    Tap(*h, *confirmation->_confirmButton);
    testing_support::ModalPopupInput modal(*h);
    ASSERT_TRUE(modal.Tap(testing_support::ModalPopupInput::Which::Ok) ||
                modal.Tap(testing_support::ModalPopupInput::Which::Confirm))
        << "under the confirm tap: " << underConfirm << "; popup shown: " << (modal.Shown() != nullptr);
    ASSERT_TRUE(h->RunUntil([&] { return roster->GetDromakShards(heroId) < 8; }, 300)) << log.Dump();
    h->RunFrames(5);
    EXPECT_EQ(Economy::Get(EItemType::USD).amount, dollarsBefore - 5);
    // The hero's eight shards are spent; the shard granted is of a random common character, which may be the
    // hero again.
    std::int32_t granted = 0;
    for (const auto& [id, count] : roster->DromakShards()) {
      const auto info = Service<IDromakTemplatesProvider>()->FindAnyDromakTemplate(id);
      if (info && info->Rarity == ERarity::Common) granted += count;
    }
    EXPECT_EQ(granted, 1) << "one shard of a common character";
    heroGotItBack = roster->GetDromakShards(heroId) == 1;
    EXPECT_EQ(roster->GetDromakShards(heroId), heroGotItBack ? 1 : 0);
    EXPECT_FALSE(confirmation->IsShown());
    EXPECT_TRUE(view.RarityButton(ERarity::Common)->IsChosen()) << "the target stays after the exchange";
    if (!heroGotItBack) {
      EXPECT_TRUE(view.ShownCards().empty()) << "the hero's shards are all spent";
    }

    if (!heroGotItBack) {
      EXPECT_FALSE(button->gameObject().activeSelf()) << "nothing left to fuse";
    }
    Tap(*h, *view._closeButton);
    EXPECT_FALSE(view.IsShown());
    h->RunFrames(3);
    Quit(*h);
  }
  const engine::Json dromaks = ReadSave("DromaksModel");
  if (!heroGotItBack) {
    EXPECT_EQ(engine::json::Write(dromaks["DromakShards"]).find("\"" + std::to_string(heroId) + "\""),
              std::string::npos)
        << engine::json::Write(dromaks["DromakShards"]);
  }
  EXPECT_FALSE(dromaks["DromakShards"].empty()) << "the granted shard is saved";
  EXPECT_EQ(SavedAmount(ReadSave("EconomyModel"), EItemType::USD), dollarsBefore - 5);
}

}  // namespace fuse_in_game_test
