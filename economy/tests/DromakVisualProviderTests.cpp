/*
 * Checks how character ids, skin ids, reward payloads and rarities are turned into card visuals,
 * skins, portraits and icons. The fixture connects one provider to fakes that record what they are
 * asked, so a test can tell a cached answer from a new lookup by counting the recorded calls.
 * Skins come from FakeAggregator, the two icon sets from ScriptedAssets, and the hero's skin
 * number from FakeHero. Many tests change a fake between two requests, so the order of their steps
 * matters: what the provider has already cached must not change, and what it could not find must
 * be asked for again.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "board/IHeroStorage.h"
#include "characters/DromakCardDrawerData.h"
#include "characters/IDromakBundleAggregator.h"
#include "characters/IDromakLocalizationProvider.h"
#include "tests/support/DromakNamesStub.h"
#include "characters/IDromakTemplatesProvider.h"
#include "characters/IDromaksStorage.h"
#include "core/RewardContainer.h"
#include "economy/tests/VisualTestSupport.h"
#include "economy/visuals/DromakVisual.h"
#include "economy/visuals/DromakVisualProvider.h"
#include "engine/LogCapture.h"
#include "core/ServiceLocator.h"
#include "engine/di/Container.h"
#include "engine/json/Json.h"
#include "engine/render/Sprite.h"
#include "engine/task/Task.h"
#include "fight/MobData.h"
#include "tests/support/DromakTemplatesStub.h"
#include "tests/support/DromaksStorageStub.h"
#include "tests/support/FakeLocalization.h"
#include "tests/support/Harness.h"

namespace dromak_visual_provider_tests {

using VisualTests::ScriptedAssets;
using Outcome = ScriptedAssets::Outcome;

// The set of random characters has no entry for Common, which a test uses as the rarity without a
// visual. The character icon names an asset reference instead of a sprite, so resolving it takes a
// further step.
constexpr const char* kBundles = R"({
  "bundles": [
    {"name": "CharacterIcons", "kind": "DromakVisualDataBundle", "icons": [{"id": "2", "reference": "icon_two"}]},
    {"name": "RandomCharacters", "kind": "AbstractDromakIconBundle", "visual": [
      {"rarity": "Rare", "sprite": "random_rare", "nameKey": "Characters/random.name.rare"},
      {"rarity": "Epic", "sprite": "random_epic", "nameKey": "Characters/random.name.epic"}
    ]}
  ]
})";

// The id names the portrait sprite and need not equal the key under which a test stores the skin:
// the skin stored as "hero_2" has the portrait "portrait_hero2". Without an icon the skin exists
// but has no portrait.
DromakSORef Skin(const std::string& id, bool flip = false, bool icon = true) {
  auto skin = std::make_shared<DromakSO>();
  skin->VisualId = id;
  if (icon) skin->Icon = engine::Sprites::Get("portrait_" + id);
  skin->FlipPortraitX = flip;
  return skin;
}

// Skins by skin id; a character's skins are its template's list; every lookup is recorded.
class FakeAggregator final : public IDromakBundleAggregator {
 public:
  // The request is recorded before the search, so lookups that find nothing are counted as well.
  // Tests use this to prove that a miss was not cached.
  engine::Task<DromakSORef> GetDromakSkin(std::string skinId) override {
    bySkinId.push_back(skinId);
    auto it = skins.find(skinId);
    return engine::Task<DromakSORef>::FromResult(it == skins.end() ? nullptr : it->second);
  }
  engine::Task<DromakSORef> GetDromakSkin(std::int32_t characterId, std::int32_t skinNumber) override {
    byCharacter.push_back({characterId, skinNumber});
    auto it = skins.find(SkinId(characterId, skinNumber));
    return engine::Task<DromakSORef>::FromResult(it == skins.end() ? nullptr : it->second);
  }
  // Passes through the lookup by character, so a hero request appears in byCharacter as -1 with
  // the skin number.
  engine::Task<DromakSORef> GetHeroSkin(std::int32_t skinNumber) override {
    return GetDromakSkin(-1, skinNumber);
  }
  bool IsSkinAvailable(const std::string&) const override { return false; }
  const std::vector<std::string>& SkinsPlayerAlreadyNeed() const override { return noSkins_; }
  // The preload methods add to one list in the order they are called, which lets a test check
  // their sequence.
  engine::Task<> PreloadHeroSkinAsync(std::int32_t skinNumber) override {
    calls.push_back("hero " + std::to_string(skinNumber));
    return engine::CompletedTask();
  }
  engine::Task<> PreloadNeededSkinsAsync() override {
    calls.push_back("needed");
    return engine::CompletedTask();
  }
  engine::Task<> PreloadSkinsAsync(std::vector<std::string> skinIds) override {
    preloaded = std::move(skinIds);
    calls.push_back("skins");
    return engine::CompletedTask();
  }

  // Character -1 is the hero: (-1, 2) gives "hero_2" and (12, 0) gives "dromak12_0". The templates
  // use the same function, so their skin lists match the keys of the skins map.
  static std::string SkinId(std::int32_t characterId, std::int32_t skinNumber) {
    return (characterId == -1 ? "hero_" : "dromak" + std::to_string(characterId) + "_") +
           std::to_string(skinNumber);
  }

  std::map<std::string, DromakSORef> skins;
  std::vector<std::string> bySkinId;
  std::vector<std::pair<std::int32_t, std::int32_t>> byCharacter;
  std::vector<std::string> calls;
  std::vector<std::string> preloaded;
  std::vector<std::string> noSkins_;
};

class FakeTemplates final : public testing_support::DromakTemplatesStub {
 public:
  // Id 40 plays the character without a template. The hero gets three skins, hero_0 to hero_2, and
  // any other id gets one with the number 0.
  std::shared_ptr<const DromakInfoData> FindAnyDromakTemplate(std::int32_t id) const override {
    if (id == 40) return nullptr;
    auto info = std::make_shared<DromakInfoData>();
    info->dromakID = id;
    for (int i = 0; i < (id == -1 ? 3 : 1); ++i) info->DromakSkins.push_back(FakeAggregator::SkinId(id, i));
    return info;
  }
  std::shared_ptr<const DromakTemplateList> GetAvailableDromaks(bool) const override { return nullptr; }
  std::shared_ptr<const DromakTemplateList> FriendlyAvailableDromaks() const override { return nullptr; }
};

// The setters raise no events, and tests also write character directly. A provider passes these
// tests when it reads the current hero at each request.
class FakeHero final : public IHeroStorage {
 public:
  engine::Event<>& OnModelUpdated() override { return updated; }
  engine::Event<std::int32_t>& OnHeroCharacterChanged() override { return intChanged; }
  engine::Event<const std::string&>& OnHeroNameChanged() override { return nameChanged; }
  engine::Event<bool>& OnCustomNameChanged() override { return boolChanged; }
  engine::Event<std::int32_t>& OnHeroAvatarChanged() override { return intChanged; }
  std::int32_t HeroCharacter() const override { return character; }
  const std::string& HeroName() const override { return name; }
  bool IsCustomName() const override { return false; }
  std::int32_t HeroAvatar() const override { return -1; }
  void SetHeroCharacter(std::int32_t value) override { character = value; }
  void SetHeroName(const std::string& value) override { name = value; }
  void SetCustomName(bool) override {}
  void SetHeroAvatar(std::int32_t) override {}

  std::int32_t character = -1;
  std::string name;
  engine::Event<> updated;
  engine::Event<std::int32_t> intChanged;
  engine::Event<const std::string&> nameChanged;
  engine::Event<bool> boolChanged;
};

using FakeRoster = testing_support::DromaksStorageStub;

class FakeNames final : public testing_support::DromakNamesStub {
 public:
  // The name is made from the id, so "name 5" in a visual shows both that this provider was used
  // and which id it was given.
  std::string GetDromakNameLocalizedById(std::int32_t id) override { return "name " + std::to_string(id); }
};

// Sets just the id and the side; level and rank keep the defaults of DromakCard.
DromakCard Card(std::int32_t id, bool enemy = false) {
  DromakCard card;
  card.ID = id;
  card.isEnemy = enemy;
  return card;
}

// Wraps the text entries of a reward, such as a character id or the name of a rarity, with the
// amount fixed at 1.
std::shared_ptr<const RewardContainer> Payload(std::vector<std::string> payload, EItemType type) {
  return std::make_shared<RewardContainer>("r", std::move(payload), type, std::nullopt, 1, 1, 0, "", "");
}

class DromakVisualTest : public ::testing::Test {
 protected:
  DromakVisualTest() {
    harness.Boot();
    assets->names = {{"character_icons", "CharacterIcons"}, {"random_characters", "RandomCharacters"}};
    localization->terms[DeviceLanguage::English] = {{"Characters/random.name.epic", "Random epic"}};
    provider = Make("character_icons", "random_characters");
    // This is the content behind the reference icon_two of the character icon set, and it leads on
    // to the sprite dromak_two.
    assets->data["icon_two"] = engine::Json{{"sprite", "dromak_two"}};
    // The asset manager is bound before the locator is built on the container.
    container.Bind<IRemoteAssetsManager>().FromInstance(assets);
    locator = std::make_unique<ServiceLocator>(container);
  }

  // The factories read the fixture's members when they are resolved, so the fixture has to outlive
  // the provider. Each call gives a provider with empty caches, and the two keys let a test pick a
  // missing or failing icon set.
  std::shared_ptr<DromakVisualProvider> Make(const std::string& icons, const std::string& randoms) {
    return std::make_shared<DromakVisualProvider>(
        engine::di::Lazy<ILocalization>([this] { return localization; }),
        engine::di::Lazy<IDromakBundleAggregator>([this] { return aggregator; }),
        engine::di::Lazy<IDromakTemplatesProvider>([this] { return templates; }),
        engine::di::Lazy<IDromakLocalizationProvider>([this] { return names; }), AssetReference(icons),
        AssetReference(randoms), assets, hero, roster, bundles);
  }

  template <class T>
  T Await(engine::Task<T> task) {
    harness.RunUntil([&task] { return task.IsCompleted(); });
    return task.Result();
  }
  // Reading the result matters even without a value, because it brings a failure of the task into
  // the test.
  void Await(engine::Task<> task) {
    harness.RunUntil([&task] { return task.IsCompleted(); });
    task.Result();
  }

  testing_support::Harness harness;
  engine::LogCapture log;
  std::shared_ptr<ScriptedAssets> assets = std::make_shared<ScriptedAssets>();
  std::shared_ptr<FakeLocalization> localization = std::make_shared<FakeLocalization>();
  std::shared_ptr<FakeAggregator> aggregator = std::make_shared<FakeAggregator>();
  std::shared_ptr<FakeTemplates> templates = std::make_shared<FakeTemplates>();
  std::shared_ptr<FakeNames> names = std::make_shared<FakeNames>();
  std::shared_ptr<FakeHero> hero = std::make_shared<FakeHero>();
  std::shared_ptr<FakeRoster> roster = std::make_shared<FakeRoster>();
  std::shared_ptr<ItemVisualBundles> bundles = VisualTests::Bundles(kBundles);
  std::shared_ptr<DromakVisualProvider> provider;
  // Declared before the locator, so it is destroyed after the locator that was built from it.
  engine::di::Container container;
  std::unique_ptr<ServiceLocator> locator;
};

// Id 0 is included because it is a valid character, and a check for ids above zero would leave it
// out of the cache.
TEST_F(DromakVisualTest, CardVisualsOfIdsFromZeroAreCachedWithTheirDrawRequest) {
  for (std::int32_t id : {0, 5}) aggregator->skins[FakeAggregator::SkinId(id, 0)] = Skin(std::to_string(id));
  for (std::int32_t id : {0, 5}) {
    SCOPED_TRACE(id);
    auto first = Await(provider->GetConcreteDromakVisualData(id));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->LocalizedName, "name " + std::to_string(id));
    EXPECT_EQ(first->ItemType, EItemType::ConcreteDromak);
    const DromakCardDrawerData& draw = *first->CardDrawerData;
    // A card requested by id alone is drawn as an allied card of level 1 and rank 1.
    EXPECT_EQ(draw.DromakCard.ID, id);
    EXPECT_EQ(draw.DromakCard.level, 1);
    EXPECT_EQ(draw.DromakCard.rank, 1);
    EXPECT_FALSE(draw.DromakCard.isEnemy);
    EXPECT_EQ(draw.DromakSprite, engine::Sprites::Get("portrait_" + std::to_string(id)));
    EXPECT_TRUE(draw.coloredAbilities);
    EXPECT_FALSE(draw.hintsEnabled);
    // The same pointer comes back, so the visual was kept and not merely rebuilt with equal
    // contents.
    EXPECT_EQ(Await(provider->GetConcreteDromakVisualData(id)), first);
  }
  EXPECT_EQ(aggregator->byCharacter.size(), 2u);
  // The text "5" is parsed and leads to the cached visual of the number 5, so the lookup count
  // stays at 2.
  EXPECT_NE(Await(provider->GetConcreteDromakVisualData(std::string("5"))), nullptr);
  EXPECT_EQ(aggregator->byCharacter.size(), 2u);
}

TEST_F(DromakVisualTest, ACardWithoutPortraitIsShownButNotKeptUntilItsPortraitArrives) {
  // No skin is stored for 7 yet. The card is still returned without its sprite, and the error is
  // logged.
  auto missing = Await(provider->GetConcreteDromakVisualData(7));
  ASSERT_NE(missing, nullptr);
  EXPECT_EQ(missing->CardDrawerData->DromakSprite, nullptr);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Concrete dromak visual not found for id 7"));
  aggregator->skins[FakeAggregator::SkinId(7, 0)] = Skin("7");
  auto found = Await(provider->GetConcreteDromakVisualData(7));
  EXPECT_EQ(found->CardDrawerData->DromakSprite, engine::Sprites::Get("portrait_7"));
  EXPECT_EQ(Await(provider->GetConcreteDromakVisualData(7)), found);
  // Three requests made two lookups: the miss, then the one that found the portrait. The third was
  // answered from the cache.
  EXPECT_EQ(aggregator->byCharacter.size(), 2u);
}

TEST_F(DromakVisualTest, SkinAssetsAreCachedOnlyWhenFound) {
  // Unlike a card visual, a skin that is not found gives null.
  EXPECT_EQ(Await(provider->GetDromakVisualData(7)), nullptr);
  aggregator->skins[FakeAggregator::SkinId(7, 0)] = Skin("7");
  auto skin = Await(provider->GetDromakVisualData(7));
  EXPECT_EQ(skin, aggregator->skins[FakeAggregator::SkinId(7, 0)]);
  // With the aggregator emptied, the same skin can come only from the provider's own cache.
  aggregator->skins.clear();
  EXPECT_EQ(Await(provider->GetDromakVisualData(7)), skin);
  EXPECT_EQ(aggregator->byCharacter.size(), 2u);
  // By skin id nothing is kept.
  aggregator->skins["pvp_avatar"] = Skin("pvp");
  // Two requests for one skin id lead to two lookups, whereas a second request by character number
  // leads to none.
  for (int i = 0; i < 2; ++i)
    EXPECT_NE(Await(provider->GetDromakVisualData(std::string("pvp_avatar"))), nullptr);
  EXPECT_EQ(aggregator->bySkinId.size(), 2u);
}

TEST_F(DromakVisualTest, HeroVisualsAreBuiltAnewFromTheChosenHeroSkin) {
  // Without a skin the hero visual is null, whereas a card visual would be returned without a
  // sprite.
  EXPECT_EQ(Await(provider->GetHeroDromakVisualData()), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Hero dromak visual not found for id -1"));
  hero->character = 2;
  // The chosen hero character serves as the skin number, so 2 selects "hero_2".
  aggregator->skins[FakeAggregator::SkinId(-1, 2)] = Skin("hero2");
  auto visual = Await(provider->GetHeroDromakVisualData());
  ASSERT_NE(visual, nullptr);
  // The hero visual leaves the name empty; the card visual for id -1 further down takes it from
  // the names provider.
  EXPECT_EQ(visual->LocalizedName, "");
  EXPECT_EQ(visual->CardDrawerData->DromakCard.ID, -1);
  EXPECT_EQ(visual->CardDrawerData->DromakSprite, engine::Sprites::Get("portrait_hero2"));
  auto card = Await(provider->GetConcreteDromakVisualData(-1));
  EXPECT_EQ(card->LocalizedName, "name -1");
  EXPECT_EQ(card->CardDrawerData->DromakSprite, engine::Sprites::Get("portrait_hero2"));
  // Neither hero visual is cached. The id stays -1 while the chosen skin can change, so a kept
  // visual could show the previous hero.
  EXPECT_NE(Await(provider->GetConcreteDromakVisualData(-1)), card);
  EXPECT_NE(Await(provider->GetHeroDromakVisualData()), visual);
  EXPECT_EQ(Await(provider->GetHeroSO(2)), aggregator->skins[FakeAggregator::SkinId(-1, 2)]);
}

TEST_F(DromakVisualTest, RandomCharactersShowTheirRaritysEntryAndTheSetLoadsOnce) {
  // Both requests are started before either is awaited, so the second has to join the load of the
  // first; the count below is 1.
  auto first = provider->GetRandomDromakVisualData(ERarity::Epic);
  auto second = provider->GetRandomDromakVisualData(Payload({"Epic"}, EItemType::RandomDromak));
  auto epic = Await(std::move(first));
  ASSERT_NE(epic, nullptr);
  EXPECT_EQ(epic->LocalizedName, "Random epic");
  EXPECT_EQ(epic->Amount, "1");
  EXPECT_EQ(*epic->Icons, (IconMap{{EItemSize::Default, engine::Sprites::Get("random_epic")}}));
  EXPECT_EQ(epic->ItemType, EItemType::RandomDromak);
  EXPECT_EQ(epic->RarityIcon, nullptr);
  EXPECT_EQ(Await(std::move(second))->LocalizedName, "Random epic");
  EXPECT_EQ(assets->loads["random_characters"], 1);
  // The set is loaded but has no entry for Common, so the answer is null.
  EXPECT_EQ(Await(provider->GetRandomDromakVisualData(ERarity::Common)), nullptr);

  // These payloads throw during the call itself, before there is a task to await. An empty payload
  // names no rarity, and "epic" does not match Epic because of its case.
  for (auto payload : {std::vector<std::string>{}, std::vector<std::string>{"epic"}}) {
    EXPECT_ANY_THROW((void)provider->GetRandomDromakVisualData(Payload(payload, EItemType::RandomDromak)));
  }
  // An empty payload throws, but an id that is not a number is logged and answered with null. The
  // whole text must be numeric, so "12x" fails just as "abc" does.
  EXPECT_ANY_THROW((void)provider->GetConcreteDromakVisualData(Payload({}, EItemType::ConcreteDromak)));
  EXPECT_EQ(Await(provider->GetConcreteDromakVisualData(Payload({"abc"}, EItemType::ConcreteDromak))),
            nullptr);
  EXPECT_EQ(Await(provider->GetConcreteDromakVisualData(std::string("12x"))), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Can't parse dromak id: abc"));
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Can't parse dromak id: 12x"));
}

// A set whose load yields nothing answers none at once until the back-off has passed; an unconfigured one
// logs on every request.
TEST_F(DromakVisualTest, AnIconSetLoadWithoutAssetIsTriedAgainAfterTheBackOff) {
  // The first load fails at 0 s. The request at 0.5 s is answered without loading, and the one at
  // 1.1 s loads again and succeeds.
  assets->scripts["random_characters"] = {Outcome::Fail, Outcome::Load};
  EXPECT_EQ(Await(provider->GetRandomDromakVisualData(ERarity::Epic)), nullptr);
  harness.RunFor(0.5);
  EXPECT_EQ(Await(provider->GetRandomDromakVisualData(ERarity::Epic)), nullptr);
  EXPECT_EQ(assets->loads["random_characters"], 1);
  // Both requests that got nothing are logged, although there was just one load by then.
  EXPECT_EQ(log.Count("DromakVisualProvider: failed to load AbstractDromakIconBundle."), 2u);
  harness.RunFor(0.6);
  EXPECT_NE(Await(provider->GetRandomDromakVisualData(ERarity::Epic)), nullptr);
  EXPECT_EQ(assets->loads["random_characters"], 2);

  auto unset = Make("", "");
  // Two rounds ask for each of the two sets once, which gives two messages per set.
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(Await(unset->GetRandomDromakVisualData(ERarity::Epic)), nullptr);
    EXPECT_EQ(Await(unset->GetCharacterSprite("2")), nullptr);
  }
  EXPECT_EQ(log.Count("DromakVisualProvider: _abstractDromakIconBundleReference is not configured."), 2u);
  EXPECT_EQ(log.Count("DromakVisualProvider: _dromakVisualDataBundleReference is not configured."), 2u);
}

TEST_F(DromakVisualTest, CharacterIconsByNameComeFromTheCharacterIconSet) {
  // The name "2" leads to the reference icon_two, whose data names the sprite dromak_two.
  EXPECT_EQ(Await(provider->GetCharacterSprite("2")), engine::Sprites::Get("dromak_two"));
  EXPECT_EQ(Await(provider->GetCharacterSprite("hint")), nullptr);
  EXPECT_EQ(Await(provider->GetCharacterSprite("zz")), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "CharacterIcons: Character icon for zz doesnt exist."));
  // Uses a separate provider whose icon set fails to load, so the set the fixture's provider
  // already uses cannot answer.
  assets->scripts["other_icons"] = {Outcome::Fail};
  EXPECT_EQ(Await(Make("other_icons", "random_characters")->GetCharacterSprite("2")), nullptr);
  EXPECT_TRUE(
      log.Contains(engine::LogType::Error, "DromakVisualProvider: failed to load DromakVisualDataBundle."));
}

TEST_F(DromakVisualTest, TheGangLeaderIsTheFirstBossElseTheFirstCard) {
  aggregator->skins[FakeAggregator::SkinId(1003, 0)] = Skin("1003", true);
  aggregator->skins[FakeAggregator::SkinId(12, 0)] = Skin("12");
  // Card 12 stands first, but 1003 is a boss and takes precedence, and the later boss 1007 is
  // ignored. The flip is copied from the skin, which was made with it switched on.
  auto boss = Await(provider->GetEnemyProfileVisual({Card(12), Card(1003), Card(1007)}));
  EXPECT_EQ(boss.Sprite, engine::Sprites::Get("portrait_1003"));
  EXPECT_TRUE(boss.FlipX);
  // There is no boss in this gang, so the first card leads. Card 40, which has no template, plays
  // no part.
  auto plain = Await(provider->GetEnemyProfileVisual({Card(12), Card(40)}));
  EXPECT_EQ(plain.Sprite, engine::Sprites::Get("portrait_12"));
  EXPECT_FALSE(plain.FlipX);
  // A leader without a skin gives an empty portrait without a flip and an error, not an exception.
  auto unknown = Await(provider->GetEnemyProfileVisual({Card(77)}));
  EXPECT_EQ(unknown.Sprite, nullptr);
  EXPECT_FALSE(unknown.FlipX);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "Can't find dromak visual for id 77"));
  EXPECT_EQ(Await(provider->GetEnemyProfileVisual({})).Sprite, nullptr);

  auto gang = std::make_shared<MobData>();
  gang->mobsters = {Card(12)};
  gang->enemyAvatarSkinId = "pvp_avatar";
  aggregator->skins["pvp_avatar"] = Skin("pvp");
  // Remembered so that the check below can show that the avatar skin makes a lookup by character
  // unnecessary.
  const std::size_t lookups = aggregator->byCharacter.size();
  EXPECT_EQ(Await(provider->GetEnemyPortrait(gang)), engine::Sprites::Get("portrait_pvp"));
  EXPECT_EQ(aggregator->byCharacter.size(), lookups);
  // The avatar skin is found this time but has no icon, so the portrait falls back to the gang's
  // leader, as it does for an empty skin id further down.
  aggregator->skins["pvp_avatar"] = Skin("pvp", false, false);
  EXPECT_EQ(Await(provider->GetEnemyPortrait(gang)), engine::Sprites::Get("portrait_12"));
  gang->enemyAvatarSkinId.clear();
  EXPECT_EQ(Await(provider->GetEnemyPortrait(gang)), engine::Sprites::Get("portrait_12"));
  EXPECT_EQ(Await(provider->GetEnemyPortrait(nullptr)), nullptr);
}

TEST_F(DromakVisualTest, TheWarmUpLoadsThePlayersOwnCharactersOnceAndTheHeroWhenChosen) {
  // The roster holds a duplicate, an enemy and the hero. The warm-up should handle 3 once, skip 9,
  // leave -1 to the step for the chosen hero, and still reach 4.
  roster->cards = {Card(3), Card(3), Card(9, true), Card(-1), Card(4)};
  aggregator->skins[FakeAggregator::SkinId(3, 0)] = Skin("3");
  Await(provider->PrewarmCacheForAlliedDromaksAsync());
  // Character 3 for its card visual and its skin; 4 has no skin, so both are asked; no hero is chosen.
  const std::vector<std::pair<std::int32_t, std::int32_t>> first = {{3, 0}, {3, 0}, {4, 0}, {4, 0}};
  EXPECT_EQ(aggregator->byCharacter, first);

  aggregator->byCharacter.clear();
  hero->character = 1;
  Await(provider->PrewarmCacheForAlliedDromaksAsync());
  // Character 3 is now cached both as a card and as a skin, so it is not asked for. Character 4
  // was not found and is tried twice again, and the hero is looked up with skin number 1.
  const std::vector<std::pair<std::int32_t, std::int32_t>> second = {{4, 0}, {4, 0}, {-1, 1}};
  EXPECT_EQ(aggregator->byCharacter, second);
}

TEST_F(DromakVisualTest, PreloadsForwardToTheAggregatorWithTheFightersSkinIds) {
  // The hero character is still -1, so no hero skin is preloaded.
  Await(provider->PreloadNeededSkinsAsync());
  EXPECT_EQ(aggregator->calls, std::vector<std::string>{"needed"});
  hero->character = 2;
  aggregator->calls.clear();
  Await(provider->PreloadNeededSkinsAsync());
  // The needed skins are requested first and the hero's skin after them.
  EXPECT_EQ(aggregator->calls, (std::vector<std::string>{"needed", "hero 2"}));

  auto card = [](std::int32_t id) { return std::make_shared<const DromakCard>(Card(id)); };
  // The hero takes entry 2 of its template's skins and card 12 the first of its own. The null card
  // and card 40, which has no template, are dropped; the duplicate stays, and the order follows
  // the input.
  Await(provider->PreloadFighterSkinsAsync({card(-1), card(12), nullptr, card(40), card(12)}));
  EXPECT_EQ(aggregator->preloaded, (std::vector<std::string>{"hero_2", "dromak12_0", "dromak12_0"}));
  // The valid positions are 0 to 2, so 5 selects nothing. The aggregator is still called, with an
  // empty list, which replaces the three ids recorded before.
  hero->character = 5;  // past the hero template's three skins
  Await(provider->PreloadFighterSkinsAsync({card(-1)}));
  EXPECT_TRUE(aggregator->preloaded.empty());
}

}  // namespace dromak_visual_provider_tests
