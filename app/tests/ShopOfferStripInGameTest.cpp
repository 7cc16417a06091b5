#include <gtest/gtest.h>

#include <cmath>

#include "app/tests/BootedGameRuns.h"
#include "core/ServiceLocator.h"
#include "engine/LogCapture.h"
#include "engine/input/Input.h"
#include "engine/scene/RectTransform.h"
#include "features/shop/IShopUiController.h"
#include "features/shop/ShopUiController.h"
#include "features/shop/ui/ShopScreenView.h"
#include "hud/GameUI.h"
#include "ui/ObservedButton.h"
#include "ui/components/PagedScrollRect.h"

namespace shop_offer_strip_in_game_test {

using ShopOfferStripInGameTest = BootedGameRuns;

ShopUiController* Shop() { return dynamic_cast<ShopUiController*>(ServiceLocator::Instance()->Get<IShopUiController>().get()); }

// A finger stroke across the screen from `from`, `dx` pixels sideways, over a few frames.
void Drag(testing_support::Harness& h, engine::Vector2 from, float dx) {
  engine::Input::QueueMouseButton(0, true, from);
  h.RunFrames(1);
  for (int step = 1; step <= 4; ++step) {
    engine::Input::QueueMouseMove({from.x + dx * static_cast<float>(step) / 4, from.y});
    h.RunFrames(1);
  }
  engine::Input::QueueMouseButton(0, false, {from.x + dx, from.y});
  h.RunFrames(1);
}

// The shipped shop's two dated offers stand one a page in the strip: it turns by itself every three seconds
// and by a finger's drag, the dots following the page.
TEST_F(ShopOfferStripInGameTest, TheOfferStripPagesByItselfAndByADragWithItsDots) {
  engine::LogCapture log;
  auto h = Boot(start);
  ASSERT_TRUE(Shop());
  GameUI* hud = GameUI::inst();
  ASSERT_TRUE(hud && hud->storeButton);
  Tap(*h, *hud->storeButton);
  ASSERT_TRUE(h->RunUntil([] { return Shop()->IsReady() && Shop()->View() && Shop()->View()->IsShown(); }, 1200))
      << log.Dump();
  PagedScrollRect& strip = *Shop()->View()->_pagedScrollRect;
  ASSERT_TRUE(h->RunUntil([&] { return strip._pageIndicators.size() == 2; }, 120)) << log.Dump();
  EXPECT_EQ(strip.PageCount(), 2);
  const auto activeDot = [&strip] {
    for (std::size_t i = 0; i < strip._pageIndicators.size(); ++i)
      if (strip._pageIndicators[i]->color() == strip._activeColor) return static_cast<int>(i);
    return -1;
  };
  const int first = strip._currentPage;
  EXPECT_EQ(activeDot(), first);

  // It turns by itself within the interval.
  ASSERT_TRUE(h->RunUntil([&] { return strip._currentPage != first; }, 4 * 60));
  const int second = strip._currentPage;
  EXPECT_EQ(activeDot(), second);
  ASSERT_TRUE(h->RunUntil([&] { return !strip._isLerping; }, 120));
  EXPECT_NEAR(strip._content->anchoredPosition().x, -strip._pageWidth * static_cast<float>(second), 0.06f);

  // A drag towards the other page turns it back at once, and the wait starts over.
  const engine::Vector2 at = ScreenPointOf(*strip._viewport);
  Drag(*h, at, second == 1 ? 200.0f : -200.0f);
  EXPECT_EQ(strip._currentPage, first);
  EXPECT_EQ(activeDot(), first);
  h->RunFor(2);
  EXPECT_EQ(strip._currentPage, first);
}

}  // namespace shop_offer_strip_in_game_test
