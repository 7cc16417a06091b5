#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/tests/BootedGameRuns.h"
#include "economy/presentation/ComplexItemView.h"
#include "economy/presentation/ItemFlexView.h"
#include "economy/presentation/ItemViewTemplates.h"
#include "economy/presentation/LootboxInfoView.h"
#include "economy/rewards/ILootboxDataProvider.h"
#include "economy/visuals/IItemVisualProvider.h"
#include "economy/visuals/LootboxVisual.h"
#include "engine/Application.h"
#include "engine/LogCapture.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "tests/support/ModalPopupInput.h"
#include "ui/IModalPopupController.h"
#include "ui/items/ItemAmountView.h"
#include "ui/ObservedButton.h"
#include "ui/modal/ModalSubview.h"

namespace item_visuals_in_game_test {

using testing_support::ModalPopupInput;

// The whole game on the shipped data, with its item visuals installed app-wide.
class ItemVisualsInGameTest : public BootedGameRuns {};

// Whether two rectangles overlap on screen.
bool Overlap(const engine::RectTransform& a, const engine::RectTransform& b) {
  const auto p = a.GetWorldCorners();
  const auto q = b.GetWorldCorners();
  return p[0].x < q[2].x && q[0].x < p[2].x && p[0].y < q[2].y && q[0].y < p[2].y;
}

// A dollar price asked in every size of the confirmation: the amount row shows the dollar art and the sum,
// clear of the buttons and of the description.
TEST_F(ItemVisualsInGameTest, ADollarPurchaseConfirmationShowsTheAmountRowWithTheDollarIcon) {
  auto h = Boot(start);
  engine::LogCapture log;
  auto popups = h->AppContainer()->Resolve<IModalPopupController>();
  for (const EModalPopupSize size : {EModalPopupSize::OnlyDescription, EModalPopupSize::TitleAndDescription,
                                     EModalPopupSize::ImageAndDescription, EModalPopupSize::WithProgressBar}) {
    SCOPED_TRACE(static_cast<int>(size));
    ModalPopupParams params;
    params.DescriptionText = "Buy the bakery?";
    params.ItemType = EItemType::USD;
    params.Amount = "250";
    params.SpriteKey = "gift";
    engine::Task<bool> answer = popups->ShowModal(params, EModalViewMode::HaveChoiceMode, size);
    ASSERT_TRUE(h->RunUntil([] { return ModalPopupInput::Shown() != nullptr && ModalPopupInput::Settled(); }, 120))
        << log.Dump();
    ModalSubview& shown = *ModalPopupInput::Shown();
    ASSERT_TRUE(shown._itemAmountView);
    ItemAmountView& row = *shown._itemAmountView;
    EXPECT_TRUE(row.gameObject().activeInHierarchy());
    EXPECT_EQ(row._amountRange->text(), "250");
    ASSERT_TRUE(row._iconImage);
    ASSERT_NE(row._iconImage->sprite(), nullptr);
    EXPECT_EQ(row._iconImage->sprite()->name(), "icon_usd");
    EXPECT_FALSE(row._iconImage->sprite()->isPlaceholder) << "the shipped dollar art";
    const engine::RectTransform& rowRect = *row.gameObject().rectTransform();
    for (ObservedButton* button : {shown.ButtonOk(), shown.ButtonCancel()}) {
      ASSERT_TRUE(button);
      EXPECT_FALSE(Overlap(rowRect, *button->gameObject().rectTransform())) << button->gameObject().name();
    }
    ASSERT_TRUE(shown._description);
    EXPECT_FALSE(Overlap(rowRect, *shown._description->gameObject().rectTransform()));
    if (size == EModalPopupSize::ImageAndDescription) {
      ASSERT_TRUE(shown._iconImage);
      ASSERT_NE(shown._iconImage->sprite(), nullptr);
      EXPECT_EQ(shown._iconImage->sprite()->name(), "event_gift");
    }
    popups->ForceClose();
    ASSERT_TRUE(h->RunUntil([&] { return answer.IsCompleted() && !ModalPopupInput::Shown(); }, 120));
  }
  EXPECT_EQ(log.Count(engine::LogType::Error), 0u) << log.Dump();
  Quit(*h);
}

// The shipped common case through the installed providers: the look of its icon id, one record per content
// in payload order with the table's weights as chances, the shipped names; then drawn in the details panel.
TEST_F(ItemVisualsInGameTest, TheShippedCommonCaseBecomesItsRecordAndFillsTheLootboxPanel) {
  auto h = Boot(start);
  engine::LogCapture log;
  auto* app = h->AppContainer();
  auto box = app->Resolve<ILootboxDataProvider>()->WithId("Common_Case_1");
  ASSERT_NE(box, nullptr);
  auto made = app->Resolve<IItemVisualProvider>()->CreateVisual<LootboxVisual>(box);
  ASSERT_TRUE(h->RunUntil([&made] { return made.IsCompleted(); }, 300));
  std::shared_ptr<const LootboxVisual> visual = made.Result();
  ASSERT_NE(visual, nullptr) << log.Dump();
  EXPECT_EQ(visual->LocalizedName, "Common case");
  ASSERT_NE(visual->VisualSizedData, nullptr);
  EXPECT_EQ(visual->VisualSizedData->Id(), "case_common");
  EXPECT_EQ(visual->Icons->at(EItemSize::Default)->name(), "lootbox_case_common");
  EXPECT_FALSE(visual->Icons->at(EItemSize::Default)->isPlaceholder) << "the shipped art";
  // Character shards are in use, so the case keeps its random shards.
  ASSERT_EQ(visual->items->size(), 8u);
  for (const auto& item : *visual->items) EXPECT_NE(item, nullptr);
  EXPECT_EQ((*visual->items)[0]->ItemType, EItemType::RUB);
  EXPECT_EQ((*visual->items)[6]->ItemType, EItemType::RandomDromakShards);
  EXPECT_EQ((*visual->items)[7]->ItemType, EItemType::RandomDromak);
  // Weights 30, 15, 20, 15, 10, 5, 4, 1 of 100.
  EXPECT_EQ(*visual->chances, (std::vector<std::int32_t>{30, 15, 20, 15, 10, 5, 4, 1}));
  EXPECT_TRUE(visual->HasDropChances);

  engine::GameObject& canvas = engine::GameObject::CreateUI("LootboxPanelCanvas");
  canvas.AddComponent<engine::ui::Canvas>().sortingOrder = 50;
  auto& scaler = canvas.AddComponent<engine::ui::CanvasScaler>();
  scaler.uiScaleMode = engine::ui::CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler.referenceResolution = {1080, 1920};
  auto* panel = app->InstantiateTemplate<LootboxInfoView>(
      engine::Templates::Get(ItemViewTemplates::LootboxPanel), &canvas.transform());
  ASSERT_NE(panel, nullptr);
  auto price = app->Resolve<IItemVisualProvider>()->CreateCurrencyVisual(EItemType::USD, "250");
  ASSERT_TRUE(h->RunUntil([&price] { return price.IsCompleted(); }, 300));
  panel->Show(visual, price.Result());
  h->RunFrames(2);
  EXPECT_EQ(panel->_rewardsText->text(), "Two random rewards: money, seeds, energy, experience or a common dromak.");
  const auto tiles = panel->_boxDetailsComplex->ItemTransforms();
  ASSERT_EQ(tiles.size(), 8u);
  EXPECT_EQ(tiles[0]->gameObject().GetComponent<ItemFlexView>()->_chanceView->_chance->text(), "30%");
  EXPECT_EQ(panel->_lootboxDetailsItemFlexView->_priceView->_amountRange->text(), "250");
  EXPECT_EQ(log.Count(engine::LogType::Error), 0u) << log.Dump();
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

}  // namespace item_visuals_in_game_test
