#include <gtest/gtest.h>

#include <string>

#include "app/tests/BootedGameRuns.h"
#include "core/ITimeProvider.h"
#include "core/ServiceLocator.h"
#include "engine/DateTime.h"
#include "engine/LogCapture.h"
#include "engine/input/Input.h"
#include "engine/math/Rect.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "features/shop/IShopUiController.h"
#include "features/shop/ShopUiController.h"
#include "features/shop/ui/ShopCategorySectionView.h"
#include "features/shop/ui/ShopOfferView.h"
#include "features/shop/ui/ShopScreenView.h"
#include "hud/GameUI.h"
#include "ui/ObservedButton.h"

namespace shop_header_in_game_test {

using engine::Rect;
using engine::ui::RectTransformUtility;

using ShopHeaderInGameTest = BootedGameRuns;

ShopUiController* Shop() { return dynamic_cast<ShopUiController*>(ServiceLocator::Instance()->Get<IShopUiController>().get()); }

Rect ScreenRectOf(const engine::Transform& part) { return RectTransformUtility::ScreenRectOf(*part.gameObject().rectTransform()); }

std::string Describe(const Rect& r) {
  return "(" + std::to_string(r.yMin()) + ".." + std::to_string(r.yMax()) + ")";
}

// The shop opened from the HUD's SHOP button: the daily and weekly offers count down to the end of their
// day and week, not to the end of their years-long lifetime; the product list is clipped under the title
// and the offer strip, before and after it is scrolled.
TEST_F(ShopHeaderInGameTest, RepeatingOffersCountDownTheirPeriodAndTheScrolledListStaysUnderTheHeader) {
  engine::LogCapture log;
  auto h = Boot(start);
  ASSERT_TRUE(Shop() && GameUI::inst() && GameUI::inst()->storeButton);
  Tap(*h, *GameUI::inst()->storeButton);
  ASSERT_TRUE(h->RunUntil([] { return Shop()->IsReady() && Shop()->View() && Shop()->View()->IsShown(); }, 1200))
      << log.Dump();
  h->RunFrames(3);
  ShopScreenView& screen = *Shop()->View();

  // Both offers started on 2025-01-01 00:00 UTC (a Wednesday), and the clock reads Tuesday 2026-03-10 12:00:
  // half a day is left of the day, and of the week.
  const auto time = ServiceLocator::Instance()->Get<ITimeProvider>();
  ASSERT_TRUE(time);
  const auto halfADayOrJustUnder = [&](const std::string& text) {
    for (int seconds = 0; seconds <= 120; ++seconds)
      if (text == time->FormatTimerString(engine::TimeSpan::FromSeconds(12 * 3600.0 - seconds))) return true;
    return false;
  };
  int counted = 0;
  for (ShopOfferView* offer : screen.OfferViews()) {
    if (!offer || (offer->OfferId() != "daily_energy_offer" && offer->OfferId() != "weekly_case_offer")) continue;
    ASSERT_TRUE(offer->_timerText);
    EXPECT_TRUE(halfADayOrJustUnder(offer->_timerText->text()))
        << offer->OfferId() << " counts down " << offer->_timerText->text();
    ++counted;
  }
  EXPECT_EQ(counted, 2) << "both offers show in the strip";

  // The products' viewport, which clips the list, starts under the title and the offer strip.
  const engine::Transform* window = screen.transform().Find("Window");
  ASSERT_TRUE(window);
  const engine::Transform* title = window->Find("Title");
  const engine::Transform* offers = window->Find("OffersPanel");
  const engine::Transform* products = window->Find("Products");
  ASSERT_TRUE(title && offers && products);
  ASSERT_TRUE(offers->gameObject().activeInHierarchy());
  const Rect viewport = ScreenRectOf(*products);
  EXPECT_LE(viewport.yMax(), ScreenRectOf(*title).yMin() + 0.5f)
      << "viewport " << Describe(viewport) << " under the title " << Describe(ScreenRectOf(*title));
  EXPECT_LE(viewport.yMax(), ScreenRectOf(*offers).yMin() + 0.5f)
      << "viewport " << Describe(viewport) << " under the offer strip " << Describe(ScreenRectOf(*offers));
  const auto* mask = products->gameObject().GetComponent<engine::ui::Mask>();
  ASSERT_TRUE(mask);
  // The first section's title shows whole at the top of the list, under the strip.
  ASSERT_FALSE(screen.CategoryViews().empty());
  const auto& first = *screen.CategoryViews().front();
  ASSERT_TRUE(first._sectionTitleText);
  const Rect firstTitle = RectTransformUtility::ScreenRectOf(first._sectionTitleText->rectTransform());
  EXPECT_TRUE(viewport.Contains(firstTitle.min()) && viewport.Contains(firstTitle.max() - engine::Vector2{1, 1}))
      << "the first title " << Describe(firstTitle) << " shows in " << Describe(viewport);

  // Scrolled to the end by a finger's upward strokes across the list, the first section's title has left the
  // viewport: the mask draws none of it over the header.
  auto* scroll = products->gameObject().GetComponent<engine::ui::ScrollRect>();
  ASSERT_TRUE(scroll);
  const engine::Vector2 low{viewport.center().x, viewport.yMin() + 0.2f * viewport.height};
  const float stroke = 0.6f * viewport.height;
  for (int strokes = 0; strokes < 30 && scroll->verticalNormalizedPosition() > 0.001f; ++strokes) {
    engine::Input::QueueMouseButton(0, true, low);
    h->RunFrames(1);
    for (int step = 1; step <= 6; ++step) {
      engine::Input::QueueMouseMove({low.x, low.y + stroke * static_cast<float>(step) / 6});
      h->RunFrames(1);
    }
    engine::Input::QueueMouseButton(0, false, {low.x, low.y + stroke});
    h->RunFor(0.5);
  }
  // The list springs back from past its end and its slide stops.
  h->RunFor(2);
  EXPECT_LE(scroll->verticalNormalizedPosition(), 0.001f) << "the strokes scrolled the list to its end";
  const Rect scrolledTitle = RectTransformUtility::ScreenRectOf(first._sectionTitleText->rectTransform());
  EXPECT_GT(scrolledTitle.yMin(), viewport.yMax()) << "the list moved up past the viewport's top";
  EXPECT_FALSE(mask->Contains(scrolledTitle.center())) << "and is clipped there";
  EXPECT_EQ(ScreenRectOf(*products), viewport) << "the viewport stays where it is";
  Quit(*h);
}

}  // namespace shop_header_in_game_test
