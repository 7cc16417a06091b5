#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "characters/DromakCardSlot.h"
#include "characters/DromakRarityDetails.h"
#include "characters/DromakSO.h"
#include "characters/IDromakCardPortraitProvider.h"
#include "characters/IDromakRarityDetailsProvider.h"
#include "characters/ShardMozaicView.h"
#include "characters/cards/DetailedDromakCardDrawer.h"
#include "characters/cards/DromakCardDrawer.h"
#include "characters/cards/DromakCardViews.h"
#include "characters/cards/DromakShardsCardView.h"
#include "characters/cards/FightDromakCardDrawerWithHealth.h"
#include "characters/cards/UpgradableView.h"
#include "characters/shards/DromakRankUpResultView.h"
#include "characters/shards/DromakRankUpView.h"
#include "characters/shards/DromakShardsExchangeView.h"
#include "characters/shards/StarContainerView.h"
#include "core/ServiceLocator.h"
#include "core/VezaDB.h"
#include "economy/currency/EconomyStorage.h"
#include "engine/LogCapture.h"
#include "engine/di/Container.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/task/Task.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "tests/support/DromakCardDrawerParts.h"
#include "tests/support/Harness.h"
#include "ui/MButton.h"
#include "ui/components/HintTarget.h"
#include "ui/drawers/MDrawer.h"

namespace dromak_card_drawer_tests {

const engine::Color Light{0.9f, 0.9f, 0.8f, 1};
const engine::Color RareColor{0.2f, 0.4f, 1, 1};
const engine::Color BerserkColor{1, 0.3f, 0.1f, 1};

// Rare rows: highest rank 5, a level cap of 10 per rank, 30 seeds a level, copies 0, 2, 4 by rank.
class Rarities final : public IDromakRarityDetailsProvider {
 public:
  Rarities() {
    rare.Rarity = ERarity::Rare;
    rare.MaxRank = 5;
    rare.LevelPerRank = 10;
    rare.CardsForMergeRequiredByRank = {0, 2, 10, 4};
  }
  const DromakRarityDetails& GetCardData(ERarity) const override { return rare; }
  bool CanBeUpgraded(const DromakCard&) const override { return false; }
  std::int32_t GetMaxLevel(ERarity) const override { return 50; }
  std::int32_t GetMaxLevelForRank(const DromakCard& card) const override { return card.rank * 10; }
  std::int32_t GetMaxLevelForRank(std::int32_t rank, ERarity) const override { return rank * 10; }
  std::int32_t GetMaxRank(ERarity) const override { return rare.MaxRank; }
  bool IsMaxLevel(const DromakCard& card) const override { return card.level >= card.rank * 10; }
  bool IsMaxRank(std::int32_t rank, ERarity) const override { return rank >= rare.MaxRank; }
  std::int32_t CalculateLevelFromRank(const DromakCard& card) const override { return card.rank * 10; }
  std::int32_t GetRankFromLevel(std::int32_t, ERarity) const override { return 1; }
  CurrencyContainer CalculateUpgradeCost(std::int32_t, ERarity) const override {
    return CurrencyContainer::Seeds(30);
  }
  bool CanBeMerged(const DromakCard& card) const override { return card.count >= 2; }

  DromakRarityDetails rare;
};

class Portraits final : public IDromakCardPortraitProvider {
 public:
  engine::Task<std::shared_ptr<engine::Sprite>> GetCardPortrait(std::int32_t) override {
    return engine::Task<std::shared_ptr<engine::Sprite>>::FromResult(engine::Sprites::Get("portrait_7"));
  }
  engine::Task<std::shared_ptr<const DromakSO>> GetCardSkin(std::int32_t) override {
    auto skin = std::make_shared<DromakSO>();
    skin->FlipPortraitX = true;
    return engine::Task<std::shared_ptr<const DromakSO>>::FromResult(skin);
  }
};

// A booted scene with the rarity rules, balances, portraits and an art database holding two of the three
// abilities' looks.
struct Scene {
  Scene() {
    h.Boot();
    container.Bind<IDromakRarityDetailsProvider>().FromInstance(rarities);
    container.Bind<IDromakCardPortraitProvider>().To<Portraits>().AsSingle();
    container.BindInterfacesTo<EconomyStorage>().AsSingle();
    container.Install<ServiceLocatorInstaller>();
    container.ResolveNonLazy();
    db->colors = {{VezaDB::LIGHT, Light}, {"rare", RareColor}};
    db->abilityVisuals = {{engine::Sprites::Get("Berserk"), BerserkColor},
                          {engine::Sprites::Get("HealTarget"), {0.2f, 1, 0.2f, 1}}};
    VezaDB::TryInit(db);
    info->Rarity = ERarity::Rare;
    info->dromakClass = EDromakClass::Fighter;
    // BuffArmor has no look; HealTarget comes at level 5.
    info->abilities = {{EDromakAbilityType::HealTarget, 5},
                       {EDromakAbilityType::BuffArmor, 1},
                       {EDromakAbilityType::Berserk, 1}};
  }
  ~Scene() { container.Dispose(); }

  DromakCard Card(std::int32_t level, std::int32_t rank) const {
    DromakCard card;
    card.ID = 7;
    card.level = level;
    card.rank = rank;
    card.SetDromakInfo(info);
    return card;
  }

  // A card drawer with every part, its ability drawer template of three images under the card.
  template <class Drawer = DromakCardDrawer>
  Drawer& MakeDrawer(int rankIcons = 5) {
    return testing_support::MakeCardDrawer<Drawer>(rankIcons);
  }

  testing_support::Harness h;
  std::shared_ptr<Rarities> rarities = std::make_shared<Rarities>();
  engine::di::Container container;
  std::shared_ptr<VezaDB> db = std::make_shared<VezaDB>();
  std::shared_ptr<DromakInfoData> info = std::make_shared<DromakInfoData>();
};

DromakCardDrawerData Request(const DromakCard& card) {
  DromakCardDrawerData data;
  data.DromakCard = card;
  return data;
}

// The abilities in unlock order: a type without a look is logged and left out; one not reached at the card's
// level is a dim frame with its lock and no icon; a reached one shows its icon in its own colour, or in the
// rarity colour when asked, and answers taps only with hints on.
TEST(DromakCardDrawerTest, DrawsReachedAbilitiesLitAndUnreachedOnesLocked) {
  Scene scene;
  auto& drawer = scene.MakeDrawer();
  engine::LogCapture log;
  std::vector<EDromakAbilityType> tapped;
  drawer.SetAbilityHintCallback([&tapped](EDromakAbilityType type) { tapped.push_back(type); });
  DromakCardDrawerData data = Request(scene.Card(3, 1));
  data.hintsEnabled = true;
  drawer.Draw(data);
  EXPECT_TRUE(log.Contains(engine::LogType::Error,
                           "DromakCardDrawer: No ability visual in VezaDB for ID: BuffArmor!"))
      << log.Dump();
  ASSERT_EQ(drawer.AbilityDrawers().size(), 2u);
  const auto images = [&drawer](int i) {
    return drawer.AbilityDrawers()[static_cast<std::size_t>(i)]->imageArray;
  };
  // Berserk (level 1) first, reached.
  EXPECT_EQ(images(0)[0]->color(), Light);
  EXPECT_EQ(images(0)[1]->sprite()->name(), "Berserk");
  EXPECT_EQ(images(0)[1]->color(), BerserkColor);
  EXPECT_EQ(images(0)[2]->color().a, 0);
  // HealTarget (level 5) not reached at level 3.
  EXPECT_FLOAT_EQ(images(1)[0]->color().a, 0.2f);
  EXPECT_EQ(images(1)[1]->color(), (engine::Color{0, 0, 0, 0}));
  EXPECT_EQ(images(1)[2]->color(), Light);
  EXPECT_TRUE(drawer.AbilityDrawers()[0]->gameObject().activeSelf());

  auto* hint = drawer.AbilityDrawers()[0]->gameObject().GetComponent<HintTarget>();
  ASSERT_NE(hint, nullptr);
  hint->_clickCallback();
  EXPECT_EQ(tapped, std::vector<EDromakAbilityType>{EDromakAbilityType::Berserk});
  EXPECT_EQ(drawer.CurrentAbilityHintRect(), drawer.AbilityDrawers()[0]->rectTransform());
  EXPECT_EQ(drawer.AbilityDrawers()[1]->gameObject().GetComponent<HintTarget>(), nullptr);

  data.coloredAbilities = false;
  data.hintsEnabled = false;
  drawer.Draw(data);
  EXPECT_EQ(images(0)[1]->color(), RareColor);
  EXPECT_FALSE(hint->Enabled());
  // The pool keeps its drawers across draws.
  EXPECT_EQ(drawer.AbilityDrawers().size(), 2u);
}

// The card's face: rarity tint, level, experience, class icon, and the portrait loaded and mirrored as the
// skin asks.
TEST(DromakCardDrawerTest, DrawsTheFaceAndLoadsThePortrait) {
  Scene scene;
  auto& drawer = scene.MakeDrawer();
  drawer.Draw(Request(scene.Card(4, 1)));
  scene.h.RunFrames(1);
  EXPECT_EQ(drawer.DromakId(), "7");
  EXPECT_EQ(drawer.background->color(), RareColor);
  EXPECT_EQ(drawer.levelText->text(), "4");
  EXPECT_EQ(drawer.classIcon->sprite()->name(), "class_fighter");
  EXPECT_EQ(drawer.dromakImage->sprite()->name(), "portrait_7");
  EXPECT_LT(drawer.dromakImage->transform().localScale().x, 0);
  // No experience curve: the progress is not a number and fills nothing.
  EXPECT_EQ(drawer.experienceBar->fillAmount(), 0);

  engine::LogCapture log;
  scene.info->dromakClass = EDromakClass::Rat;
  drawer.UpdateView();
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Class icon sprite not set for class: Rat"));
  EXPECT_EQ(drawer.classIcon->sprite()->name(), "class_fighter");
}

// Rank icons: as many as the rarity's highest rank are shown, the reached ones in the available colour and
// the rest dimmed; too few icons for the rarity stay hidden with one information line.
TEST(DromakCardDrawerTest, RankIconsLightTheReachedRanks) {
  Scene scene;
  auto& drawer = scene.MakeDrawer(6);
  drawer.Draw(Request(scene.Card(1, 3)));
  std::string drawn;
  for (const auto& icon : drawer.rangIcons) {
    if (!icon->gameObject().activeSelf())
      drawn += '-';
    else
      drawn += icon->color() == drawer._availableRangColor ? 'A' : (icon->color().a == 0.2f ? 'd' : '?');
  }
  EXPECT_EQ(drawn, "AAAdd-");

  auto& few = scene.MakeDrawer(4);
  engine::LogCapture log;
  few.Draw(Request(scene.Card(1, 3)));
  EXPECT_EQ(log.Count("Rank icons not setted for Card"), 1u) << log.Dump();
  for (const auto& icon : few.rangIcons) EXPECT_FALSE(icon->gameObject().activeSelf());
}

// The seeds mark: shown for an owned card below its level cap with the seeds for the next level; never at the
// cap, short of seeds, or for a character not owned yet.
TEST(DromakCardDrawerTest, TheSeedsMarkNeedsSeedsRoomToGrowAndAnOwnedCard) {
  struct Case {
    std::int32_t level, seeds;
    bool locked, shown;
  };
  for (const Case c : {Case{5, 30, false, true}, Case{10, 500, false, false}, Case{5, 29, false, false},
                       Case{5, 30, true, false}}) {
    SCOPED_TRACE(::testing::Message() << c.level << " " << c.seeds << " " << c.locked);
    Scene scene;
    scene.container.Resolve<IEconomyStorage>()->SetCurrency({EItemType::Seeds, c.seeds});
    auto& drawer = scene.MakeDrawer();
    DromakCardDrawerData data = Request(scene.Card(c.level, 1));
    if (c.locked) data.RankProgress = DromakRankProgress{};
    drawer.Draw(data);
    EXPECT_EQ(drawer._canUpgradeSeedsIndicator->activeSelf(), c.shown);
  }
}

// The merge mark pulses every 1.3 s (0.5 s wait, 0.5 s grow to 1.4, 0.3 s back) with a rhomb burst of 0.5 s
// after each pulse; a card that cannot merge hides it.
TEST(DromakCardDrawerTest, TheMergeMarkPulsesAndBurstsItsRhomb) {
  Scene scene;
  auto& drawer = scene.MakeDrawer();
  auto& markObject = engine::GameObject::CreateUI("Merge", &drawer.transform());
  auto& romb =
      engine::GameObject::CreateUI("Romb", &markObject.transform()).AddComponent<engine::ui::Image>();
  auto& mark = markObject.AddComponent<UpgradableView>();
  mark._tweenedTransform = &markObject.transform();
  mark._rombEffect = &romb;
  mark._growingEase = mark._returnEase = engine::tween::Ease::Linear;
  drawer._mergeableGroup = &mark;
  scene.h.SetStep(0.05);

  DromakCardDrawerData data = Request(scene.Card(1, 1));
  data.DromakCard.count = 2;
  data.showUpgradeable = true;
  drawer.Draw(data);
  EXPECT_TRUE(markObject.activeSelf());
  EXPECT_FALSE(romb.gameObject().activeSelf());
  scene.h.RunFor(1.0);
  EXPECT_NEAR(markObject.transform().localScale().x, 1.4f, 0.05f);
  scene.h.RunFor(0.35);
  EXPECT_NEAR(markObject.transform().localScale().x, 1.0f, 0.2f);
  EXPECT_TRUE(romb.gameObject().activeSelf()) << "the burst follows the pulse";
  scene.h.RunFor(0.6);
  EXPECT_FALSE(romb.gameObject().activeSelf());
  EXPECT_EQ(romb.color().a, 1) << "the rhomb's colour is restored";

  data.DromakCard.count = 1;
  drawer.Draw(data);
  EXPECT_FALSE(markObject.activeSelf());
  EXPECT_FALSE(mark.IsPulsing());
}

// The detailed card shows the copies held over those the next rank needs, two digits each; a rank the merge
// list has no entry for shows "--", logged once per rarity.
TEST(DetailedDromakCardDrawerTest, ShowsTheCopiesAgainstTheNextMerge) {
  Scene scene;
  auto& drawer = scene.MakeDrawer<DetailedDromakCardDrawer>();
  drawer._cardsText =
      &engine::GameObject::CreateUI("Cards", &drawer.transform()).AddComponent<engine::ui::Text>();
  DromakCardDrawerData data = Request(scene.Card(1, 1));
  data.DromakCard.count = 3;
  drawer.Draw(data);
  EXPECT_EQ(drawer._cardsText->text(), "03 / 10");

  engine::LogCapture log;
  data.DromakCard.rank = 3;
  drawer.Draw(data);
  drawer.Draw(data);
  EXPECT_EQ(drawer._cardsText->text(), "03 / --");
  EXPECT_EQ(log.Count(engine::LogType::Warning), 1u) << log.Dump();

  drawer.AnimateRangStar(2);
  EXPECT_TRUE(drawer.IsRankStarPulsing());
  scene.h.RunFor(0.25);
  EXPECT_GT(drawer.rangIcons[1]->transform().localScale().x, 1.0f);
  drawer.StopRankStarPulseAnimation();
  EXPECT_EQ(drawer.rangIcons[1]->transform().localScale().x, 1.0f);
}

// The fight card with health: its buttons raise their events, the bar takes the health and the info button
// can be hidden.
TEST(FightDromakCardDrawerWithHealthTest, ButtonsRaiseTheirEventsAndTheBarTakesTheHealth) {
  Scene scene;
  auto& root = engine::GameObject::CreateUI("Fighter");
  root.SetActive(false);
  auto& drawer = root.AddComponent<FightDromakCardDrawerWithHealth>();
  drawer._healthBar =
      &engine::GameObject::CreateUI("Health", &root.transform()).AddComponent<engine::ui::Slider>();
  drawer._reviveButton =
      &engine::GameObject::CreateUI("Revive", &root.transform()).AddComponent<MButton_Click>();
  drawer._infoButton = &engine::GameObject::CreateUI("Info", &root.transform()).AddComponent<MButton_Click>();
  root.SetActive(true);
  int revived = 0, info = 0;
  drawer.OnReviveButtonClicked.Subscribe([&revived] { ++revived; });
  drawer.OnInfoButtonClicked.Subscribe([&info] { ++info; });
  drawer._reviveButton->OnClickEvent.Invoke();
  drawer._infoButton->OnClickEvent.Invoke();
  EXPECT_EQ(revived, 1);
  EXPECT_EQ(info, 1);
  drawer.SetHealthValue(0.25f);
  EXPECT_FLOAT_EQ(drawer._healthBar->value(), 0.25f);
  drawer.SetInfoButtonVisible(false);
  EXPECT_FALSE(drawer._infoButton->gameObject().activeSelf());
}

// The shipped templates carry the parts their views draw: the shards card its three class sprites, five rank
// icons, seeds and merge marks and a strip of five four-segment stars with a summon button; the panels their
// required parts. A shards card draws with all of them.
TEST(DromakCardViewsTest, TheShippedTemplatesCarryTheirParts) {
  Scene scene;
  DromakCardViews::Register();
  auto& card = *engine::Instantiate(engine::Templates::Get(DromakCardViews::ShardsCardTemplate))
                    .GetComponent<DromakCardDrawer>();
  EXPECT_TRUE(card.ratClassSprite && card.fighterClassSprite && card.toughguyClassSprite);
  EXPECT_EQ(card.rangIcons.size(), 5u);
  EXPECT_TRUE(card._canUpgradeSeedsIndicator && card._mergeableGroup && card._mergeableGroup->_rombEffect);
  ASSERT_TRUE(card._shardsView && card._shardsView->_starContainer && card._shardsView->_summonButton);
  ASSERT_EQ(card._shardsView->_starContainer->_stars.size(), 5u);
  for (const auto& star : card._shardsView->_starContainer->_stars) EXPECT_EQ(star->SegmentCapacity(), 4);
  DromakCardDrawerData data = Request(scene.Card(3, 2));
  DromakRankProgress progress;
  progress.IsUnlocked = true;
  progress.Rank = 2;
  progress.RankSegment = 3;
  progress.MaxRank = 6;
  data.RankProgress = progress;
  engine::LogCapture log;
  card.Draw(data);
  EXPECT_EQ(card.AbilityDrawers().size(), 2u);
  EXPECT_EQ(log.Count(engine::LogType::Warning), 0u) << log.Dump();

  EXPECT_FALSE(engine::Instantiate(engine::Templates::Get(DromakCardViews::CardTemplate))
                   .GetComponent<DromakCardDrawer>()
                   ->_shardsView);
  EXPECT_NE(engine::Instantiate(engine::Templates::Get(DromakCardViews::DetailedCardTemplate))
                .GetComponent<DetailedDromakCardDrawer>()
                ->_cardsText,
            nullptr);
  auto* rankUp = engine::Instantiate(engine::Templates::Get(DromakCardViews::RankUpTemplate))
                     .GetComponent<DromakRankUpView>();
  ASSERT_NE(rankUp, nullptr);
  EXPECT_TRUE(rankUp->_statItemPrefab.IsValid() && rankUp->_statsContainer && rankUp->_upgradeButton);
  auto* result = engine::Instantiate(engine::Templates::Get(DromakCardViews::RankUpResultTemplate))
                     .GetComponent<DromakRankUpResultView>();
  ASSERT_NE(result, nullptr);
  EXPECT_TRUE(result->_panel);
  auto* exchange = engine::Instantiate(engine::Templates::Get(DromakCardViews::ExchangeTemplate))
                       .GetComponent<DromakShardsExchangeView>();
  ASSERT_NE(exchange, nullptr);
  EXPECT_TRUE(exchange->_container && exchange->_confirmButton);
  for (const char* rarity : {"Common", "Rare", "Epic", "Legendary", "Boss"})
    EXPECT_NE(
        engine::Instantiate(engine::Templates::Get(std::string(DromakCardViews::ShardTilePrefix) + rarity))
            .GetComponent<ShardMozaicView>(),
        nullptr)
        << rarity;
}

}  // namespace dromak_card_drawer_tests
