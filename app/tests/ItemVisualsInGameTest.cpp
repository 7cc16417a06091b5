#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/tests/BootedGameRuns.h"
#include "engine/Application.h"
#include "engine/LogCapture.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "tests/support/ModalPopupInput.h"
#include "ui/IModalPopupController.h"
#include "economy/presentation/ItemAmountView.h"
#include "ui/modal/ModalSubview.h"

namespace {

using testing_support::ModalPopupInput;

// The whole game on the shipped data, with its item visuals installed app-wide.
class ItemVisualsInGameTest : public BootedGameRuns {};

TEST_F(ItemVisualsInGameTest, ADollarPurchaseConfirmationShowsTheAmountRowWithTheDollarIcon) {
  auto h = Boot(start);
  engine::LogCapture log;
  auto popups = h->AppContainer()->Resolve<IModalPopupController>();
  ModalPopupParams params;
  params.DescriptionText = "Buy the bakery?";
  params.ItemType = EItemType::USD;
  params.Amount = "250";
  params.SpriteKey = "gift";
  engine::Task<bool> answer =
      popups->ShowModal(params, EModalViewMode::HaveChoiceMode, EModalPopupSize::ImageAndDescription);
  ASSERT_TRUE(h->RunUntil([] { return ModalPopupInput::Shown() != nullptr; }, 120)) << log.Dump();
  ModalSubview& shown = *ModalPopupInput::Shown();
  ASSERT_TRUE(shown._itemAmountView);
  ItemAmountView& row = *shown._itemAmountView;
  EXPECT_TRUE(row.gameObject().activeInHierarchy());
  EXPECT_EQ(row._amountRange->text(), "250");
  ASSERT_TRUE(row._iconImage);
  ASSERT_NE(row._iconImage->sprite(), nullptr);
  EXPECT_EQ(row._iconImage->sprite()->name(), "icon_usd");
  EXPECT_FALSE(row._iconImage->sprite()->isPlaceholder) << "the shipped dollar art";
  ASSERT_TRUE(shown._iconImage);
  ASSERT_NE(shown._iconImage->sprite(), nullptr);
  EXPECT_EQ(shown._iconImage->sprite()->name(), "event_gift");
  EXPECT_EQ(log.Count(engine::LogType::Error), 0u) << log.Dump();
  popups->ForceClose();
  h->RunUntil([&] { return answer.IsCompleted(); }, 120);
  Quit(*h);
}

// The fast first launch warms the characters as a background process; a later, classic start as a
// guarded stage. With no hero chosen and only the hero's card there is nothing to warm.
TEST_F(ItemVisualsInGameTest, TheFirstLaunchWarmsCharactersInTheBackgroundAndLaterStartsAsAGuardedStage) {
  {
    engine::LogCapture log;
    auto h = Boot(start);
    Quit(*h);
    EXPECT_TRUE(log.ContainsPart("bg_dromak_prewarm_ok")) << log.Dump();
    EXPECT_FALSE(log.ContainsPart("dromak_visual_prewarm"));
  }
  engine::LogCapture log;
  auto h = Boot(start);
  Quit(*h);
  EXPECT_TRUE(log.ContainsPart("dromak_visual_prewarm")) << log.Dump();
  EXPECT_FALSE(log.ContainsPart("bg_dromak_prewarm"));
}

}  // namespace
