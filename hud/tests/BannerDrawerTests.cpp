/*
 * Runs a drawer against a banner source that records its requests, so a test decides when and with
 * what each one is answered. Draw leaves a request behind, the test completes it by hand, and the
 * loop then runs until the draw's task is done. The sprites on the two live images show whether
 * the answer was applied, while the log capture, alive as long as the fixture, shows what was
 * reported.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/LogCapture.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Task.h"
#include "engine/ui/Graphic.h"
#include "board/windows/BannerDrawer.h"
#include "hud/tests/TilePanelTestWorld.h"

namespace banner_drawer_tests {

// A drawer with two images (and one that is gone), each showing an old picture.
class BannerDrawerTest : public tile_panel_testing::PanelWorld {
 protected:
  BannerDrawerTest() {
    auto& object = engine::GameObject::CreateUI("Banner");
    drawer = &object.AddComponent<BannerDrawer>();
    for (auto* image : {&first, &second}) {
      *image = &engine::GameObject::CreateUI("Image", &object.transform()).AddComponent<engine::ui::Image>();
      (*image)->SetSprite(old);
      drawer->images.push_back(*image);
    }
    // The null slot makes every draw pass over an image that is gone; the first test also expects
    // no error or warning for it.
    drawer->images.push_back(nullptr);
  }

  BannerDrawer* drawer = nullptr;
  engine::ui::Image* first = nullptr;
  engine::ui::Image* second = nullptr;
  std::shared_ptr<engine::Sprite> old = engine::Sprites::Get("banner_old");
  std::shared_ptr<engine::Sprite> fresh = engine::Sprites::Get("banner_fresh");
  engine::LogCapture log;
};

TEST_F(BannerDrawerTest, EachBuildingKindAsksForItsItemTypeAndEveryImageTakesTheBanner) {
  struct Case {
    ETileType tile;
    EItemType item;
  } cases[] = {{ETileType::Trade, EItemType::Kiosk},
               {ETileType::Business, EItemType::Business},
               {ETileType::Store, EItemType::Store}};
  for (const auto& c : cases) {
    // The previous case left the fresh picture here, so without this reset the check before the
    // answer would fail.
    first->SetSprite(old);
    second->SetSprite(old);
    auto draw = drawer->Draw(4, c.tile);
    ASSERT_EQ(banners->requests.size(), 1u);
    EXPECT_EQ(banners->requests[0].id, 4);
    EXPECT_EQ(banners->requests[0].type, c.item);
    // The pictures change only when the art arrives.
    EXPECT_EQ(first->sprite(), old);
    banners->requests[0].answer.TrySetResult(fresh);
    h.RunUntil([&] { return draw.IsCompleted(); });
    EXPECT_EQ(first->sprite(), fresh) << engine::Enum::ToString(c.tile);
    EXPECT_EQ(second->sprite(), fresh);
    // The next case again expects exactly one request, at index 0.
    banners->requests.clear();
  }
  EXPECT_EQ(log.Count(engine::LogType::Error) + log.Count(engine::LogType::Warning), 0u) << log.Dump();
}

TEST_F(BannerDrawerTest, ATileWithoutBuildingsLogsAndAMissingBannerWarnsLeavingThePictures) {
  auto jail = drawer->Draw(2, ETileType::Jail);
  // No frame has run: a tile with no item type ends the draw at once, before a banner is asked
  // for.
  EXPECT_TRUE(jail.IsCompleted());
  EXPECT_TRUE(banners->requests.empty());
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "BannerDrawer: itemTypeFromTileType is None. TileType: Jail."))
      << log.Dump();

  auto missing = drawer->Draw(5, ETileType::Business);
  // A null sprite is a completed answer without art. It is request 0 because the jail draw left
  // none.
  banners->requests.at(0).answer.TrySetResult(nullptr);
  h.RunUntil([&] { return missing.IsCompleted(); });
  EXPECT_TRUE(log.Contains(engine::LogType::Warning,
                           "BannerDrawer: banner not available yet (offline / not loaded) — Index: 5, ItemType: "
                           "Business."))
      << log.Dump();
  EXPECT_EQ(first->sprite(), old);
  EXPECT_EQ(second->sprite(), old);
}

TEST_F(BannerDrawerTest, ABannerArrivingAfterTheDrawerWentIsDropped) {
  auto draw = drawer->Draw(1, ETileType::Trade);
  // The images are children of the drawer's object and go with it, so the late answer resumes a
  // draw that has nothing left to paint. It must still complete, and not as a failure.
  engine::Object::DestroyImmediate(&drawer->gameObject());
  banners->requests.at(0).answer.TrySetResult(fresh);
  h.RunUntil([&] { return draw.IsCompleted(); });
  EXPECT_FALSE(draw.IsFailed());
}

}  // namespace banner_drawer_tests
