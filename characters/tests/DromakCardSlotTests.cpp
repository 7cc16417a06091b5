#include "characters/DromakCardSlot.h"

#include <gtest/gtest.h>

#include <memory>

#include "characters/DromakCardDrawerData.h"
#include "characters/shards/DromakShardsActiveMarker.h"
#include "core/ServiceLocator.h"
#include "engine/di/Container.h"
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
        drawer.dromakImage = &engine::GameObject::CreateUI("Portrait", &root.transform()).AddComponent<engine::ui::Image>();
        drawer.levelText = &engine::GameObject::CreateUI("Level", &root.transform()).AddComponent<engine::ui::Text>();
      },
      true);
}

// The slot makes its drawer once, from the normal template outside shards mode, and the drawer shows
// portrait and level.
TEST(DromakCardSlotTest, MakesItsDrawerOnceFromTheTemplateOfItsMode) {
  testing_support::Harness h;
  h.Boot();
  auto& slot = engine::GameObject::CreateUI("Slot").AddComponent<DromakCardSlot>();
  slot._prefab = DrawerTemplate("CardDrawer");
  DromakCardDrawer* drawer = slot.Drawer();
  ASSERT_NE(drawer, nullptr);
  EXPECT_EQ(slot.Drawer(), drawer);
  EXPECT_EQ(drawer->transform().parent(), &slot.transform());

  DromakCardDrawerData data;
  data.DromakCard.level = 7;
  drawer->Draw(data);
  EXPECT_EQ(drawer->levelText->text(), "7");
  EXPECT_EQ(slot.GetDrawer<DromakCardDrawer>(), drawer);
}

// A slot that comes from a template with its card template set has its drawer as soon as it exists.
TEST(DromakCardSlotTest, ASlotFromATemplateMakesItsDrawerWhenItIsMade) {
  testing_support::Harness h;
  h.Boot();
  const engine::Template holder(
      "SlotHolder",
      [](engine::GameObject& root) { root.AddComponent<DromakCardSlot>()._prefab = DrawerTemplate("CardDrawer"); },
      true);
  engine::GameObject& made = engine::Instantiate(holder);
  EXPECT_EQ(made.transform().childCount(), 1);
  auto* slot = made.GetComponent<DromakCardSlot>();
  ASSERT_NE(slot->Drawer(), nullptr);
  EXPECT_EQ(slot->Drawer()->transform().parent(), &made.transform());
}

class OtherDrawer final : public DromakCardDrawer {};

// With the shards-mode marker in the service locator the slot takes the shards template; a mode whose
// template is unset gives no drawer and an error naming that template and the slot.
TEST(DromakCardSlotTest, PicksTheTemplateOfTheModeAndNamesAnUnsetOne) {
  struct Case {
    bool shardsMode;
    bool normalSet, shardsSet;
    const char* expectedName;  // The made drawer's template, or none.
    const char* error;
  };
  const Case cases[] = {
      {false, true, true, "CardDrawer", nullptr},
      {true, true, true, "ShardsCardDrawer", nullptr},
      {true, true, false, nullptr, "[DromakCardSlot] Не назначен префаб карточки (_shardsPrefab) в слоте Slot"},
      {false, false, true, nullptr, "[DromakCardSlot] Не назначен префаб карточки (_prefab) в слоте Slot"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.shardsMode << c.normalSet << c.shardsSet);
    testing_support::Harness h;
    h.Boot();
    engine::di::Container container;
    if (c.shardsMode) container.BindInterfacesTo<DromakShardsActiveMarker>().AsSingle();
    container.Install<ServiceLocatorInstaller>();
    container.ResolveNonLazy();
    EXPECT_EQ(DromakCardSlot::IsShardsActive(), c.shardsMode);
    EXPECT_EQ(DromakCardSlot::Pick(1, 2), c.shardsMode ? 2 : 1);

    auto& slot = engine::GameObject::CreateUI("Slot").AddComponent<DromakCardSlot>();
    if (c.normalSet) slot._prefab = DrawerTemplate("CardDrawer");
    if (c.shardsSet) slot._shardsPrefab = DrawerTemplate("ShardsCardDrawer");
    engine::LogCapture log;
    DromakCardDrawer* drawer = slot.Drawer();
    if (c.expectedName) {
      ASSERT_NE(drawer, nullptr);
      EXPECT_EQ(drawer->gameObject().name().rfind(c.expectedName, 0), 0u) << drawer->gameObject().name();
      EXPECT_EQ(slot.GetDrawer<OtherDrawer>(), nullptr);
      EXPECT_TRUE(log.ContainsPart("is of another class")) << log.Dump();
    } else {
      EXPECT_EQ(drawer, nullptr);
      EXPECT_TRUE(log.Contains(engine::LogType::Error, c.error)) << log.Dump();
      EXPECT_EQ(slot.GetDrawer<DromakCardDrawer>(), nullptr);
    }
    container.Dispose();
  }
}

}  // namespace dromak_card_slot_tests
