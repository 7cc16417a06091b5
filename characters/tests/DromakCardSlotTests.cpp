#include "characters/DromakCardSlot.h"

#include <gtest/gtest.h>

#include <memory>

#include "characters/DromakCardDrawerData.h"
#include "engine/LogCapture.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "tests/support/Harness.h"

namespace dromak_card_slot_tests {

engine::Template DrawerTemplate(const char* name) {
  return engine::Template(
      name,
      [](engine::GameObject& root) {
        auto& drawer = root.AddComponent<DromakCardDrawer>();
        drawer.portrait = &engine::GameObject::CreateUI("Portrait", &root.transform()).AddComponent<engine::ui::Image>();
        drawer.level = &engine::GameObject::CreateUI("Level", &root.transform()).AddComponent<engine::ui::Text>();
      },
      true);
}

// The slot makes its drawer once, from the template of its mode, and the drawer shows portrait and level;
// a mode without a template gives none with an error.
TEST(DromakCardSlotTest, MakesItsDrawerOnceFromTheTemplateOfItsMode) {
  testing_support::Harness h;
  h.Boot();
  auto& slot = engine::GameObject::CreateUI("Slot").AddComponent<DromakCardSlot>();
  slot._drawerPrefab = DrawerTemplate("CardDrawer");
  DromakCardDrawer* drawer = slot.Drawer();
  ASSERT_NE(drawer, nullptr);
  EXPECT_EQ(slot.Drawer(), drawer);
  EXPECT_EQ(drawer->transform().parent(), &slot.transform());

  DromakCardDrawerData data;
  data.DromakCard.level = 7;
  data.DromakSprite = engine::Sprites::Get("portrait");
  drawer->Draw(data);
  EXPECT_EQ(drawer->level->text(), "7");
  EXPECT_EQ(drawer->portrait->sprite(), data.DromakSprite);

  auto& shards = engine::GameObject::CreateUI("ShardsSlot").AddComponent<DromakCardSlot>();
  shards.shardsMode = true;
  shards._drawerPrefab = DrawerTemplate("CardDrawer");
  engine::LogCapture log;
  EXPECT_EQ(shards.Drawer(), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "[DromakCardSlot] No card drawer template for the shards mode"));
}

}  // namespace dromak_card_slot_tests
