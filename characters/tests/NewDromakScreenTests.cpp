/*
 * Drives the new-card screen by pressing its take button and reads back what it shows: the current
 * card, the new mark, the cards left and the colours of its layers. Each test builds its own
 * Scene, which binds stub providers, resolves the container, hands over a colour database and
 * registers the card views before it instantiates the screen. Cards made by the fixture go in
 * through Open, and every later step goes through Take. The colours compared are the ones put into
 * the database, keyed by rarity name.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "characters/DromakCard.h"
#include "characters/DromakRarityDetails.h"
#include "characters/IDromakCardPortraitProvider.h"
#include "characters/IDromakRarityDetailsProvider.h"
#include "characters/cards/DromakCardDrawer.h"
#include "characters/cards/DromakCardViews.h"
#include "characters/cards/NewDromakScreen.h"
#include "core/ServiceLocator.h"
#include "core/VezaDB.h"
#include "economy/currency/EconomyStorage.h"
#include "engine/Enum.h"
#include "engine/di/Container.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Task.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "tests/support/Harness.h"
#include "ui/MButton.h"

namespace new_dromak_screen_tests {

// The alpha below 1 lets the tests see the alpha channel blend as well: halfway it must read 0.5 +
// 0.5 * 0.5 = 0.75. The opaque Legendary colour alone could not show that.
const engine::Color CommonColor{0.6f, 0.6f, 0.6f, 0.5f};
const engine::Color LegendaryColor{1, 0.6f, 0.1f, 1};

// Every answer ignores the card and the rarity, so no difference between the cards on screen can
// come from here. GetCardData returns a reference to a member, which is valid only as long as this
// provider lives.
class Rarities final : public IDromakRarityDetailsProvider {
 public:
  const DromakRarityDetails& GetCardData(ERarity) const override { return details; }
  bool CanBeUpgraded(const DromakCard&) const override { return false; }
  std::int32_t GetMaxLevel(ERarity) const override { return 50; }
  std::int32_t GetMaxLevelForRank(const DromakCard&) const override { return 10; }
  std::int32_t GetMaxLevelForRank(std::int32_t, ERarity) const override { return 10; }
  std::int32_t GetMaxRank(ERarity) const override { return 5; }
  bool IsMaxLevel(const DromakCard&) const override { return false; }
  bool IsMaxRank(std::int32_t, ERarity) const override { return false; }
  std::int32_t CalculateLevelFromRank(const DromakCard&) const override { return 1; }
  std::int32_t GetRankFromLevel(std::int32_t, ERarity) const override { return 1; }
  CurrencyContainer CalculateUpgradeCost(std::int32_t, ERarity) const override { return {}; }
  bool CanBeMerged(const DromakCard&) const override { return false; }
  DromakRarityDetails details;
};

class Portraits final : public IDromakCardPortraitProvider {
 public:
  engine::Task<std::shared_ptr<engine::Sprite>> GetCardPortrait(std::int32_t) override {
    // The task is already complete when it is returned, so no frames have to pass before the
    // portrait is there.
    return engine::Task<std::shared_ptr<engine::Sprite>>::FromResult(engine::Sprites::Get("portrait"));
  }
  engine::Task<std::shared_ptr<const DromakSO>> GetCardSkin(std::int32_t) override {
    return engine::Task<std::shared_ptr<const DromakSO>>::FromResult(nullptr);
  }
};

// The shipped screen over the shipped card view, with the rarity colours of a Common and a Legendary card.
struct Scene {
  Scene() {
    h.Boot();
    container.Bind<IDromakRarityDetailsProvider>().To<Rarities>().AsSingle();
    container.Bind<IDromakCardPortraitProvider>().To<Portraits>().AsSingle();
    container.BindInterfacesTo<EconomyStorage>().AsSingle();
    container.Install<ServiceLocatorInstaller>();
    container.ResolveNonLazy();
    // The colours are filled in before TryInit takes the database, and just the two rarities that
    // the tests open have an entry.
    db->colors = {{"common", CommonColor}, {"legendary", LegendaryColor}};
    VezaDB::TryInit(db);
    DromakCardViews::Register();
    screen = engine::Instantiate(NewDromakScreen::MakeTemplate()).GetComponent<NewDromakScreen>();
  }
  // The destructor body runs before any member is destroyed, so the container is disposed while
  // the harness, declared first and destroyed last, still exists.
  ~Scene() { container.Dispose(); }

  DromakCard Card(std::int32_t id, ERarity rarity, bool isNew) const {
    auto info = std::make_shared<DromakInfoData>();
    info->Rarity = rarity;
    DromakCard card;
    card.ID = id;
    card.level = 1;
    card.rank = 1;
    card.isNew = isNew;
    card.SetDromakInfo(info);
    return card;
  }
  // Invokes the button's click event directly, then runs a frame so that work the press put off to
  // the next frame is done before the checks.
  void Take() {
    screen->takeButton->OnClickEvent.Invoke();
    h.RunFrames(1);
  }

  testing_support::Harness h;
  engine::di::Container container;
  std::shared_ptr<VezaDB> db = std::make_shared<VezaDB>();
  NewDromakScreen* screen = nullptr;
};

// Three cards: the opening shows the first, two presses of the take button the second and the third, the
// third press closes the screen; each card's own new mark shows.
TEST(NewDromakScreenTest, TheTakeButtonPresentsTheCardsInTurnAndClosesAfterTheLast) {
  Scene scene;
  ASSERT_TRUE(scene.screen && scene.screen->cardDrawer && scene.screen->takeButton && scene.screen->isNewText);
  EXPECT_FALSE(scene.screen->rootIsActive());
  scene.screen->Open({scene.Card(4, ERarity::Common, true), scene.Card(9, ERarity::Legendary, false),
                      scene.Card(12, ERarity::Common, true)});
  ASSERT_TRUE(scene.screen->rootIsActive());
  // `left` counts the cards still waiting, without the one on display: three are opened, so the
  // first leaves 2 and the last leaves 0.
  const struct {
    std::int32_t id;
    bool isNew;
    std::size_t left;
  } shown[] = {{4, true, 2}, {9, false, 1}, {12, true, 0}};
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE("card " + std::to_string(i));
    if (i > 0) scene.Take();
    EXPECT_TRUE(scene.screen->rootIsActive());
    EXPECT_EQ(scene.screen->cardDrawer->Card().ID, shown[i].id);
    EXPECT_EQ(scene.screen->isNewText->gameObject().activeSelf(), shown[i].isNew);
    EXPECT_EQ(scene.screen->CardsToOpen().size(), shown[i].left);
  }
  scene.Take();
  EXPECT_FALSE(scene.screen->rootIsActive());
}

// Layer i takes the rarity colour blended towards opaque black by 5 % a layer: layer 0 the pure colour,
// layer 20 and beyond opaque black; the spikes take the last layer's colour, the button's text and shadow
// layer 1's.
TEST(NewDromakScreenTest, TheLayersDarkenTheRarityColourTowardsOpaqueBlack) {
  Scene scene;
  // Index 21 is read below, so 22 layers are needed. At 5 % a layer, index 20 is the first to
  // reach the full blend and index 21 would come to 105 %, which must stay at black. The loop adds
  // just the layers that the screen lacks, before Open colours them.
  NewDromakScreen& screen = *scene.screen;
  // Layers as far back as the blend goes, and past it.
  while (screen.backgroundImages.size() < 22)
    screen.backgroundImages.emplace_back(
        &engine::GameObject::CreateUI("Layer", &screen.transform()).AddComponent<engine::ui::Image>());
  const auto expect = [](engine::Color actual, engine::Color wanted) {
    EXPECT_NEAR(actual.r, wanted.r, 1e-5f);
    EXPECT_NEAR(actual.g, wanted.g, 1e-5f);
    EXPECT_NEAR(actual.b, wanted.b, 1e-5f);
    EXPECT_NEAR(actual.a, wanted.a, 1e-5f);
  };
  const engine::Color black{0, 0, 0, 1};
  // Both rarities use the same screen, so the second pass also shows that an opening replaces the
  // colours left by the one before.
  for (const auto& [rarity, color] : {std::pair{ERarity::Common, CommonColor}, std::pair{ERarity::Legendary, LegendaryColor}}) {
    SCOPED_TRACE(engine::Enum::ToString(rarity));
    screen.Open({scene.Card(1, rarity, false)});
    expect(screen.backgroundImages[0]->color(), color);
    // Layer 10: halfway, the alpha halfway to opaque.
    expect(screen.backgroundImages[10]->color(),
           {color.r * 0.5f, color.g * 0.5f, color.b * 0.5f, color.a + (1 - color.a) * 0.5f});
    expect(screen.backgroundImages[20]->color(), black);
    expect(screen.backgroundImages[21]->color(), black);
    // The last layer here is index 21, past the full blend, hence black; with fewer than 21 layers
    // the spikes would keep some of the rarity colour.
    expect(screen.spikesImage->color(), black);
    // For the Common colour this is 0.6 * 0.95 = 0.57 in each channel, with alpha 0.5 + 0.5 * 0.05
    // = 0.525.
    const engine::Color second = screen.backgroundImages[1]->color();
    expect(second, {color.r * 0.95f, color.g * 0.95f, color.b * 0.95f, color.a + (1 - color.a) * 0.05f});
    expect(screen.buttonText->color(), second);
    expect(screen.buttonShadowImage->color(), second);
    scene.Take();
    EXPECT_FALSE(screen.rootIsActive());
  }
}

}  // namespace new_dromak_screen_tests
