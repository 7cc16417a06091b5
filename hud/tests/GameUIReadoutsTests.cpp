/*
 * Checks what the HUD's readouts display: the level and experience bar, power, energy, authority,
 * portrait, goods drawers and dice. A typical test puts values into the fakes or into BoardHud's
 * fields, calls Start to hand them to the HUD, changes something and reads the text, fill or
 * sprite straight from the widget. A change reaches the HUD either through an event that a fake
 * raises or by a plain field write that shows up at a later redraw. The widgets come from the
 * built HUD template, while the data behind them is fake. Values needed at the first draw must be
 * set before Start.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "board/GoodsManager.h"
#include "board/IHeroController.h"
#include "board/IHeroStorage.h"
#include "characters/DromakCardDrawerData.h"
#include "characters/DromakManager.h"
#include "core/MFormat.h"
#include "core/VezaDB.h"
#include "economy/currency/GoodInfo.h"
#include "economy/currency/IEnergyController.h"
#include "economy/currency/IGoodsController.h"
#include "economy/visuals/DromakVisual.h"
#include "economy/visuals/IDromakVisualProvider.h"
#include "engine/LogCapture.h"
#include "engine/render/Sprite.h"
#include "engine/rx/Subject.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/task/Task.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "features/shop/IPremiumService.h"
#include "player/IAuthorityController.h"
#include "player/IPlayerExperienceController.h"
#include "tests/support/FakeLocalization.h"
#include "tests/support/FlatCardRules.h"
#include "tests/support/Harness.h"
#include "tests/support/HeroStorageStub.h"
#include "ui/drawers/MDrawer.h"
#include "hud/GameHud.h"
#include "hud/GameUI.h"
#include "hud/UIGoodsContainer.h"
#include "hud/drawers/DiceUI.h"
#include "tests/support/ShopStubs.h"

namespace game_ui_readouts_tests {

using Sprite = std::shared_ptr<engine::Sprite>;

// The tests compare sprites as shared pointers, so they rely on a repeated name giving back the
// same sprite object: the portrait test stores Art("portrait_4") in a fake and later expects an
// equal pointer from the widget.
Sprite Art(const std::string& name) { return engine::Sprites::Get(name); }

// Level rows by level: {level, experience required, maximum energy}.
class FakeHero final : public IHeroController {
 public:
  std::vector<HeroLevelInfoData> rows;
  // Writing this field raises no event, so a test that changes the level must also trigger a
  // redraw, for example through the experience event.
  std::int32_t level = 0;

  void Init() override {}
  std::int32_t GetCurrentHeroLevel() const override { return level; }
  // Searches by the row's Level, so the rows need no particular order; a level without a row gets
  // a default-built record. With the fixture's rows, level 2 yields a required experience of 100
  // and a maximum energy of 30.
  HeroLevelInfoData GetHeroInfo(std::int32_t wanted) const override {
    for (const auto& row : rows)
      if (row.Level == wanted) return row;
    return {};
  }
  HeroLevelInfoData GetCurrentHeroInfo() const override { return GetHeroInfo(level); }
  std::int32_t GetHeroLevelsCount() const override { return static_cast<std::int32_t>(rows.size()); }
};

class FakeExperience final : public IPlayerExperienceController {
 public:
  std::int32_t experience = 0;
  engine::Event<std::int32_t, std::int32_t> changed;
  // No method of this fake raises it. The tests change the level in FakeHero and let the
  // experience event bring the redraw.
  engine::Event<std::int32_t> levelChanged;

  engine::Event<std::int32_t, std::int32_t>& OnExperienceChangedEvent() override { return changed; }
  engine::Event<std::int32_t>& PlayerLevelChanged() override { return levelChanged; }
  std::int32_t Experience() const override { return experience; }
  void AddExperience(std::int32_t value) override { SetExperience(experience + value); }
  // Stores the new value before raising, so a listener that reads Experience() during the event
  // already sees it. Nothing filters out an unchanged value: setting the same number twice raises
  // twice.
  void SetExperience(std::int32_t value) override {
    const std::int32_t old = std::exchange(experience, value);
    changed.Raise(old, value);
  }
};

// Holds the energy number and announces it through just one of its two events: SetEnergy and
// AddEnergy raise the plain one, while details only satisfies the interface.
class FakeEnergy final : public IEnergyController {
 public:
  std::int32_t energy = 0;
  engine::Event<const Analytics::Data::EnergyDetails&> details;
  engine::Event<std::int32_t> changed;

  engine::Event<const Analytics::Data::EnergyDetails&>& OnEnergyChanged() override { return details; }
  engine::Event<std::int32_t>& OnEnergyChangedEvent() override { return changed; }
  std::int32_t Energy() override { return energy; }
  float EnergyCarrySeconds() const override { return 0; }
  void SetEnergyCarrySeconds(float) override {}
  void SetEnergyWithoutNotify(std::int32_t value) override { energy = value; }
  void SetEnergy(std::int32_t value, const Analytics::Data::EnergyDetails*) override {
    energy = value;
    changed.Raise(value);
  }
  void AddEnergy(std::int32_t value, const CurrencyOpArgs*) override { SetEnergy(energy + value, nullptr); }
};

class FakeAuthority final : public IAuthorityController {
 public:
  std::int32_t authority = 0;
  // A shared pointer keeps the subject usable from the const getter below, since constness stops
  // at the pointer.
  std::shared_ptr<engine::rx::Subject<std::pair<std::int32_t, std::int32_t>>> changed =
      std::make_shared<engine::rx::Subject<std::pair<std::int32_t, std::int32_t>>>();

  engine::rx::Observable<std::pair<std::int32_t, std::int32_t>> OnAuthorityChanged() const override {
    return changed->AsObservable();
  }
  std::int32_t Authority() const override { return authority; }
  void Init() override {}
  // Emits the pair as {old, new}: going from 12 to 40 sends {12, 40}. The field is already updated
  // when the listeners run.
  void SetAuthority(std::int32_t value) override {
    const std::int32_t old = std::exchange(authority, value);
    changed->OnNext({old, value});
  }
  void AddAuthority(std::int32_t value) override { SetAuthority(authority + value); }
  float GetProfitPercent() const override { return 1; }
  std::int32_t GetFightAuthority(float, EFightResult) const override { return 0; }
  std::int32_t GetStartingAuthority() const override { return 0; }
};

// Answers a portrait and a skin for the ids it knows; counts the portrait requests.
class FakeVisuals final : public IDromakVisualProvider {
 public:
  // Keyed by the id as text, while flips is keyed by the number. The two lookups are independent,
  // so a character can have a portrait without a skin or the other way round; a missing entry
  // answers null.
  std::map<std::string, Sprite> portraits;
  std::map<std::int32_t, bool> flips;
  int portraitRequests = 0;

  engine::Task<CommonRef> GetRandomDromakVisualData(ERarity) override { co_return nullptr; }
  engine::Task<CommonRef> GetRandomDromakVisualData(std::shared_ptr<const RewardContainer>) override {
    co_return nullptr;
  }
  engine::Task<DromakVisualRef> GetConcreteDromakVisualData(std::shared_ptr<const RewardContainer>) override {
    co_return nullptr;
  }
  // Turns the number into text and takes the path of the string overload, so 4 looks up "4" and
  // the request is counted once.
  engine::Task<DromakVisualRef> GetConcreteDromakVisualData(std::int32_t id) override {
    return GetConcreteDromakVisualData(std::to_string(id));
  }
  engine::Task<DromakVisualRef> GetConcreteDromakVisualData(const std::string& id) override {
    // Counted before the lookup, so a request for an unknown id counts as well, and a count of
    // zero means that nothing was asked for at all.
    ++portraitRequests;
    const auto found = portraits.find(id);
    if (found == portraits.end()) co_return nullptr;
    auto data = std::make_shared<DromakCardDrawerData>();
    data->DromakSprite = found->second;
    co_return std::make_shared<DromakVisual>(data);
  }
  engine::Task<DromakVisualRef> GetHeroDromakVisualData() override { co_return nullptr; }
  // Fills in nothing but the mirror setting and leaves portraitRequests alone. An id without an
  // entry gives no skin, which is a different answer from a skin whose flag is false.
  engine::Task<DromakSORef> GetDromakVisualData(std::int32_t id) override {
    const auto found = flips.find(id);
    if (found == flips.end()) co_return nullptr;
    auto skin = std::make_shared<DromakSO>();
    skin->FlipPortraitX = found->second;
    co_return skin;
  }
  engine::Task<DromakSORef> GetDromakVisualData(const std::string&) override { co_return nullptr; }
  engine::Task<DromakSORef> GetHeroSO(std::int32_t) override { co_return nullptr; }
  engine::Task<SpriteRef> GetCharacterSprite(std::string) override { co_return nullptr; }
  engine::Task<EnemyProfileVisual> GetEnemyProfileVisual(std::vector<DromakCard>) override { co_return {}; }
  engine::Task<SpriteRef> GetEnemyPortrait(std::shared_ptr<const MobData>) override { co_return nullptr; }
  engine::Task<> PrewarmCacheForAlliedDromaksAsync() override { co_return; }
  engine::Task<> PreloadNeededSkinsAsync() override { co_return; }
  engine::Task<> PreloadFighterSkinsAsync(std::vector<std::shared_ptr<const DromakCard>>) override { co_return; }
};

class FakePremium final : public PremiumServiceStub {
 public:
  // Switching this announces nothing, so the portrait test calls DrawAvatar itself afterwards.
  bool active = false;
  bool IsActive() const override { return active; }
};

class FakeGoodsRows final : public IGoodsController {
 public:
  // The transparent comparator std::less<> lets find take a string_view directly, without building
  // a std::string for each lookup.
  std::map<std::string, std::shared_ptr<GoodInfo>, std::less<>> rows;

  // An unknown id gives null and leaves the map as it is, since find, unlike operator[], does not
  // insert.
  std::shared_ptr<const GoodInfo> GetGood(std::string_view id) const override {
    const auto found = rows.find(id);
    return found == rows.end() ? nullptr : found->second;
  }
  std::shared_ptr<const GoodInfo> GetRandomGood() const override { return nullptr; }
  GoodInfoList GetMapGoodInfos(std::int32_t) const override { return {}; }
  GoodInfoList GetMapGoodInfos() const override { return {}; }
};

// The HUD over a board the test describes: its squad eDPS, its goods and their kiosk capacities.
class BoardHud : public GameUI {
 public:
  std::int64_t edps = 0;
  // Reads the squad's eDPS from the character manager, as the game's HUD does.
  bool measured = false;
  // The order of this list matters: the strip is expected to show its drawers in the same order.
  std::vector<MapGoods> goods;
  std::map<std::string, std::int32_t, std::less<>> capacities;

 protected:
  // Chooses the source of the power: the fixed edps by default, so that a test needs neither
  // roster nor character manager, or the base class's own calculation once measured is set.
  std::int64_t MaxPlayerEDPS() const override { return measured ? GameUI::MaxPlayerEDPS() : edps; }
  std::vector<MapGoods> MapGoodsList() const override { return goods; }
  // Takes the first entry with this id. A goods that is not listed counts as zero, the same as one
  // listed with an empty stock.
  std::int32_t MapGoodsCount(const std::string& id) const override {
    for (const MapGoods& listed : goods)
      if (listed.goodsID == id) return listed.count;
    return 0;
  }
  // A goods without an entry has capacity zero, the case in which stock cannot be divided by
  // capacity.
  std::int32_t GoodsCapacity(std::string_view id) const override {
    const auto found = capacities.find(id);
    return found == capacities.end() ? 0 : found->second;
  }
};

// The built HUD template with a BoardHud in place of its GameUI, given the fakes at Init.
class ReadoutsTest : public ::testing::Test {
 protected:
  // Prepares the database, the level table and two goods, then builds the template and swaps its
  // GameUI for a BoardHud. The HUD is not started here, so a test can still set stock, energy or
  // avatar before the first draw.
  ReadoutsTest() {
    // Two icons make 0 and 1 the valid icon ids; the goods with icon 7 further down is out of
    // range on purpose.
    db->goodIcons = {Art("Good_0"), Art("Good_1")};
    db->colors = {{VezaDB::Fresh, {0, 0.8f, 0.2f, 1}}};
    // The database is not among the arguments in Start, so it has to be registered here before
    // goods are drawn.
    VezaDB::TryInit(db);
    // A row's experience figure is where its level begins: level 2 runs from 100 up to the 200 of
    // level 3.
    hero->rows = {{1, 0, 20}, {2, 100, 30}, {3, 200, 40}, {4, 300, 50}};
    hero->level = 2;
    AddGood("good_kvass", 0);
    AddGood("good_seeds", 1);

    // The template's readouts moved onto a test HUD: the built GameUI hands its references over.
    auto& built = *GameHud::Build(root.transform()).gameObject().GetComponent<GameUI>();
    hud = &built.gameObject().AddComponent<BoardHud>();
    hud->expBarImage = built.expBarImage;
    hud->levelText = built.levelText;
    hud->energyText = built.energyText;
    hud->powerText = built.powerText;
    hud->authorityText = built.authorityText;
    hud->profilePortrait = built.profilePortrait;
    hud->profileButtonImage = built.profileButtonImage;
    hud->premiumFade = built.premiumFade;
    // Set to a known name instead of being copied, so that the portrait test can recognise it on
    // the button.
    hud->premiumPortraitBackground = Art("premium_background");
    hud->goodsContainer = built.goodsContainer;
    hud->goodsDrawerTemplate = built.goodsDrawerTemplate;
    hud->diceUI = built.diceUI;
    // Must come after the last copied reference, because built dangles from here on. Removing it
    // keeps two HUD components from driving the same widgets.
    engine::Object::DestroyImmediate(&built);
  }
  // A destructor's body runs before the members are destroyed, so the HUD is disposed while the
  // fakes it listens to still exist. Tests that dispose the HUD themselves come through here too,
  // so Dispose has to bear a second call.
  ~ReadoutsTest() override {
    if (hud) hud->Dispose();
  }

  // Adding an id that is already there replaces its row, so a test can redefine a goods.
  void AddGood(const std::string& id, std::int32_t icon) {
    auto good = std::make_shared<GoodInfo>();
    good->goodID = id;
    good->iconID = icon;
    goodsRows->rows[id] = good;
  }

  // Hands over the dependencies, Construct before Init. Both argument lists are positional: each
  // fake must keep its place among the nulls, and a parameter added to either signature shifts
  // those behind it.
  void Start() {
    hud->Construct(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                   nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, premium, nullptr);
    hud->Init(nullptr, nullptr, energy, nullptr, hero, heroStorage, experience, nullptr, goodsRows, nullptr, nullptr,
              nullptr, nullptr, nullptr, authority, nullptr, nullptr, visuals, localization, nullptr, nullptr);
  }

  // The pointer is borrowed from the HUD's map and goes stale when the drawers are rebuilt, so
  // look it up again after a DrawGoods.
  MDrawer* Drawer(const std::string& id) const {
    const auto found = hud->goodsDrawers.find(id);
    return found == hud->goodsDrawers.end() ? nullptr : found->second.get();
  }
  // Needs the drawer to exist, as the result of Drawer is used unchecked; assert on Drawer(id)
  // first where it may be missing.
  std::string CountText(const std::string& id) const { return Drawer(id)->textArray[0]->text(); }

  // Declared first, so it is built before the other members, the scene root among them, and
  // destroyed after them.
  testing_support::Harness harness{0.02};
  std::shared_ptr<VezaDB> db = std::make_shared<VezaDB>();
  std::shared_ptr<FakeHero> hero = std::make_shared<FakeHero>();
  std::shared_ptr<FakeExperience> experience = std::make_shared<FakeExperience>();
  std::shared_ptr<FakeEnergy> energy = std::make_shared<FakeEnergy>();
  std::shared_ptr<FakeAuthority> authority = std::make_shared<FakeAuthority>();
  std::shared_ptr<testing_support::HeroStorageStub> heroStorage = std::make_shared<testing_support::HeroStorageStub>();
  std::shared_ptr<FakeVisuals> visuals = std::make_shared<FakeVisuals>();
  std::shared_ptr<FakePremium> premium = std::make_shared<FakePremium>();
  std::shared_ptr<FakeGoodsRows> goodsRows = std::make_shared<FakeGoodsRows>();
  std::shared_ptr<FakeLocalization> localization = std::make_shared<FakeLocalization>();
  engine::GameObject& root = engine::GameObject::Create("root");
  BoardHud* hud = nullptr;
};

// The fill is the share of the current level that is done: at level 2 with 150 points, (150 - 100)
// / (200 - 100) = 0.5. In the last case start and end are both 200, which leaves nothing to divide
// by, and the bar is expected full.
TEST_F(ReadoutsTest, TheLevelNumberShowsAndTheExperienceBarFillsWithTheLevelsShareAndStandsFullAtTheLast) {
  struct Case {
    const char* name;
    std::int32_t level;
    std::int32_t experience;
    GameUI::ExpInfo info;
    float fill;
  };
  const Case cases[] = {
      {"half of level 2", 2, 150, {2, 150, 100, 200}, 0.5f},
      {"the start of level 1", 1, 0, {1, 0, 0, 100}, 0},
      // The table's count bounds the next level: from level 3 of four rows there is none.
      {"the last level, past its start", 3, 260, {3, 260, 200, 200}, 1},
  };
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The level goes first, silently. The experience event on the next line causes the redraw,
    // which must already find the new level.
    hero->level = c.level;
    experience->SetExperience(c.experience);
    const GameUI::ExpInfo info = hud->GetExpInfo();
    EXPECT_EQ(info.currentLevel, c.info.currentLevel);
    EXPECT_EQ(info.currentExp, c.info.currentExp);
    EXPECT_EQ(info.startExp, c.info.startExp);
    EXPECT_EQ(info.endExp, c.info.endExp);
    EXPECT_FLOAT_EQ(hud->expBarImage->fillAmount(), c.fill);
    EXPECT_EQ(hud->levelText->text(), std::to_string(c.level));
  }
}

// The squad is the five cards with the highest second number, and their third numbers are added
// up. Here 500, 400, 300, 200 and 100 get in, giving 400 + 300 + 200 + 100 + 50 = 1050, while the
// 5000 and 4000 of cards 1 and 5 stay out.
TEST_F(ReadoutsTest, ThePowerShowsTheManagersSquadEDPSAndFollowsTheRoster) {
  testing_support::FlatCardRules rules;
  rules.Locate();
  // Seven cards: the two weakest hit hardest and stay out of the five strongest.
  rules.roster->cards = {rules.Card(1, 10, 5000), rules.Card(2, 500, 400), rules.Card(3, 400, 300),
                         rules.Card(4, 300, 200), rules.Card(5, 20, 4000), rules.Card(6, 200, 100),
                         rules.Card(7, 100, 50)};
  hud->measured = true;
  Start();
  EXPECT_EQ(hud->powerText->text(), "0") << "no manager yet";

  auto& manager = root.AddComponent<DromakManager>();
  engine::Task<> init = manager.Init();
  // The manager has to be ready without a frame being run, since the power is read right after
  // this.
  ASSERT_TRUE(init.IsCompleted());
  // The manager appeared only after Start, so the redraw is asked for by hand.
  hud->RedrawAll();
  EXPECT_EQ(hud->powerText->text(), MFormat::SplitThousands(1050, true));
  // A stronger card joins: it pushes the weakest of the five out.
  rules.roster->cards.push_back(rules.Card(8, 1000, 2000));
  // The squad is now 1000, 500, 400, 300 and 200, without card 7: 2000 + 400 + 300 + 200 + 100 =
  // 3000. No redraw is called, so the roster's event alone must bring the new number.
  rules.roster->changed.Raise();
  EXPECT_EQ(hud->powerText->text(), MFormat::SplitThousands(3000, true));

  hud->Dispose();
  // An empty roster has no squad to add up, so a HUD that still listened would lose its 3000.
  rules.roster->cards.clear();
  rules.roster->changed.Raise();
  EXPECT_EQ(hud->powerText->text(), MFormat::SplitThousands(3000, true)) << "disposed, the HUD no longer listens";
  // The rules end with this test body while the scene lives on in the fixture, so the manager is
  // destroyed here before it can outlive them.
  engine::Object::DestroyImmediate(&manager);
}

TEST_F(ReadoutsTest, TheTextsShowEnergyAgainstTheLevelMaximumPowerAndAuthorityAndFollowTheirChanges) {
  energy->energy = 7;
  authority->authority = 12;
  hud->edps = 999;
  Start();
  EXPECT_EQ(hud->energyText->text(), "7/30");
  EXPECT_EQ(hud->powerText->text(), "999");
  EXPECT_EQ(hud->authorityText->text(), "12 %");

  energy->SetEnergy(9, nullptr);
  EXPECT_EQ(hud->energyText->text(), "9/30");
  authority->SetAuthority(40);
  EXPECT_EQ(hud->authorityText->text(), "40 %");
  // A level-up raises the maximum: the experience change redraws the energy too.
  hero->level = 3;
  experience->SetExperience(210);
  EXPECT_EQ(hud->energyText->text(), "9/40");

  // This field has no event, so the HUD is sent to another state and back to get the power
  // redrawn.
  hud->edps = 1500;
  hud->SetGameUIState(GameUI::EGameUIState::Tile);
  hud->SetGameUIState(GameUI::EGameUIState::Vovurido);
  EXPECT_EQ(hud->powerText->text(), MFormat::SplitThousands(1500, true));
  // The grouped text must differ from the plain digits, otherwise a formatter that does nothing
  // would pass the line above.
  EXPECT_NE(hud->powerText->text(), "1500");

  // Disposed, the HUD no longer listens.
  hud->Dispose();
  energy->SetEnergy(3, nullptr);
  EXPECT_EQ(hud->energyText->text(), "9/40");
}

TEST_F(ReadoutsTest, ThePortraitIsTheAvatarsCardPortraitMirroredByItsSkinAndSkippedWithoutACharacter) {
  visuals->portraits = {{"4", Art("portrait_4")}};
  visuals->flips = {{4, true}};
  heroStorage->avatar = 4;
  const Sprite before = hud->profilePortrait->sprite();
  Start();
  // The visuals arrive through tasks, so some frames are run before looking; a check made at once
  // could find zero requests merely because it came too early.
  harness.RunFrames(2);
  EXPECT_EQ(visuals->portraitRequests, 0) << "no character chosen";
  EXPECT_EQ(hud->profilePortrait->sprite(), before);

  heroStorage->character = 1;
  heroStorage->updated.Raise();
  harness.RunFrames(2);
  EXPECT_EQ(visuals->portraitRequests, 1);
  EXPECT_EQ(hud->profilePortrait->sprite(), Art("portrait_4"));
  // A negative horizontal scale is the mirroring, asked for by the true entry in flips.
  EXPECT_LT(hud->profilePortrait->transform().localScale().x, 0);
  EXPECT_FALSE(hud->premiumFade->activeSelf());

  // Another avatar without a portrait or a skin: no sprite, not mirrored; premium marks the button.
  heroStorage->avatar = 5;
  premium->active = true;
  hud->DrawAvatar();
  harness.RunFrames(2);
  // The picture has to be cleared and the mirroring undone, or avatar 5 would keep what was drawn
  // for avatar 4.
  EXPECT_EQ(hud->profilePortrait->sprite(), nullptr);
  EXPECT_GT(hud->profilePortrait->transform().localScale().x, 0);
  EXPECT_EQ(hud->profileButtonImage->sprite(), Art("premium_background"));
  EXPECT_TRUE(hud->premiumFade->activeSelf());
}

TEST_F(ReadoutsTest, EachGoodsHasADrawerFilledByItsStockOverTheKioskCapacityAndShownOnlyWhenFilled) {
  struct Case {
    const char* id;
    std::int32_t count;
    std::int32_t capacity;
    float fill;
    bool shown;
  };
  // Without capacity there is nothing to divide by: full while goods are held, else empty.
  const Case cases[] = {
      {"good_half", 5, 10, 0.5f, true},
      {"good_empty", 0, 10, 0, false},
      {"good_nocap_held", 3, 0, 1, true},
      {"good_nocap_none", 0, 0, 0, false},
  };
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // Each case registers its own goods and then makes it the only one on the board, so the drawer
    // of the case before has to disappear.
    AddGood(c.id, 0);
    hud->goods = {{c.id, c.count}};
    hud->capacities = {{c.id, c.capacity}};
    hud->DrawGoods();
    ASSERT_EQ(hud->goodsDrawers.size(), 1u) << "the last drawers are gone";
    MDrawer* drawer = Drawer(c.id);
    ASSERT_NE(drawer, nullptr);
    EXPECT_EQ(&drawer->transform().parent()->gameObject(), &hud->goodsContainer->gameObject());
    EXPECT_EQ(CountText(c.id), std::to_string(c.count));
    EXPECT_EQ(drawer->imageArray[0]->sprite(), Art("Good_0"));
    EXPECT_FLOAT_EQ(drawer->_progressbarImage->fillAmount(), c.fill);
    EXPECT_EQ(drawer->_progressbarImage->color(), (engine::Color{0, 0.8f, 0.2f, 1}));
    EXPECT_EQ(drawer->gameObject().activeSelf(), c.shown);
  }

  // Several goods keep the district's order, in front of the strip's own arrow and divider.
  hud->goods = {{"good_seeds", 1}, {"good_kvass", 2}};
  hud->DrawGoods();
  const engine::Transform& strip = hud->goodsContainer->transform();
  // Two drawers plus the strip's own two children; a drawer left over from the loop would make it
  // five.
  ASSERT_EQ(strip.childCount(), 4);
  EXPECT_EQ(&strip.GetChild(0), &Drawer("good_seeds")->transform());
  EXPECT_EQ(&strip.GetChild(1), &Drawer("good_kvass")->transform());
  EXPECT_EQ(strip.GetChild(3).gameObject().name(), "Divider");
}

TEST_F(ReadoutsTest, AGoodsChangeRedrawsItsDrawerPunchingItWhenTheCountFellOrStayedAndRebuildsForAnUnknownId) {
  hud->goods = {{"good_kvass", 4}};
  hud->capacities = {{"good_kvass", 8}};
  Start();
  hud->DrawGoods();
  MDrawer* kvass = Drawer("good_kvass");
  ASSERT_NE(kvass, nullptr);
  hud->goodsContainer->SetWideState(true);
  struct Case {
    std::int32_t before;
    std::int32_t after;
    bool punched;
  };
  // The counts chain, each case starting from the stock where the last one ended. Over a capacity
  // of 8 the fills are 6/8 = 0.75 and then 3/8 = 0.375 twice.
  for (const Case c : {Case{4, 6, false}, Case{6, 3, true}, Case{3, 3, true}}) {
    SCOPED_TRACE(std::to_string(c.before) + " to " + std::to_string(c.after));
    // The board's stock is updated before the event is raised, so the two agree whichever one the
    // HUD reads.
    hud->goods = {{"good_kvass", c.after}};
    GoodsManager::OnGoodsChanged.Raise("good_kvass", c.before, c.after);
    EXPECT_EQ(Drawer("good_kvass"), kvass) << "the same drawer, redrawn";
    EXPECT_EQ(CountText("good_kvass"), std::to_string(c.after));
    EXPECT_FLOAT_EQ(kvass->_progressbarImage->fillAmount(), c.after / 8.0f);
    // Killing the drawer's tweens counts the punch, and clears it for the next case.
    EXPECT_EQ(engine::tween::Kill(*kvass->rootT) > 0, c.punched);
  }

  // A goods the strip has no drawer for rebuilds every drawer.
  hud->goods = {{"good_kvass", 3}, {"good_seeds", 2}};
  hud->capacities["good_seeds"] = 4;
  GoodsManager::OnGoodsChanged.Raise("good_seeds", 0, 2);
  ASSERT_NE(Drawer("good_seeds"), nullptr);
  // The old pointer is only compared as an address here and must not be followed after the
  // rebuild.
  EXPECT_NE(Drawer("good_kvass"), kvass);
  EXPECT_EQ(CountText("good_seeds"), "2");
  EXPECT_EQ(Drawer("good_seeds")->imageArray[0]->sprite(), Art("Good_1"));
}

TEST_F(ReadoutsTest, AGoodsIconOutsideTheDatabaseLeavesTheDrawerWithoutIconAndLogsTheDatabasesError) {
  AddGood("good_broken", 7);
  hud->goods = {{"good_broken", 2}};
  hud->capacities = {{"good_broken", 4}};
  Start();
  // Opened after Start, so that it holds what drawing the goods logs and nothing from the setup.
  engine::LogCapture log;
  hud->DrawGoods();
  MDrawer* drawer = Drawer("good_broken");
  ASSERT_NE(drawer, nullptr);
  // A bad icon id costs only the picture: the drawer is still made and shows its count.
  EXPECT_EQ(drawer->imageArray[0]->sprite(), nullptr);
  EXPECT_EQ(CountText("good_broken"), "2");
  EXPECT_TRUE(log.Contains(engine::LogType::Error,
                           "VezaDB.GetGoodIconSprite(): Invalid iconID: 7. List index out of range. GoodID: good_broken"))
      << log.Dump();
}

TEST_F(ReadoutsTest, EverythingIsRedrawnShortlyAfterInitAndOnALanguageChange) {
  hud->goods = {{"good_kvass", 2}};
  hud->capacities = {{"good_kvass", 4}};
  Start();
  EXPECT_TRUE(hud->goodsDrawers.empty()) << "the goods wait for the first redraw";
  harness.RunFor(0.3);
  ASSERT_NE(Drawer("good_kvass"), nullptr);
  EXPECT_EQ(CountText("good_kvass"), "2");

  // Drawn directly, without a change event: only a full redraw shows the new stock.
  hud->goods = {{"good_kvass", 3}};
  energy->energy = 6;
  // Long enough for a repeating redraw to give itself away by showing 3.
  harness.RunFor(1);
  EXPECT_EQ(CountText("good_kvass"), "2") << "redrawn once only";
  localization->Switch(DeviceLanguage::Russian);
  // No frame is run after the switch, so the redraw has to happen within the language change
  // itself.
  EXPECT_EQ(CountText("good_kvass"), "3");
  EXPECT_EQ(hud->energyText->text(), "6/30");
}

TEST_F(ReadoutsTest, TheDiceReadoutShowsBothDiceOrHides) {
  Start();

  // Two different numbers are used so that swapped dice would be noticed.
  hud->DrawDice(3, 5, true);
  EXPECT_TRUE(hud->diceUI->gameObject().activeSelf());
  EXPECT_EQ(hud->diceUI->dieAText->text(), "3");
  EXPECT_EQ(hud->diceUI->dieBText->text(), "5");
  hud->DrawDice(1, 2, false);
  EXPECT_FALSE(hud->diceUI->gameObject().activeSelf());
}

}  // namespace game_ui_readouts_tests
