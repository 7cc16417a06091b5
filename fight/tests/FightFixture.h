/*
 * Builds a fight around a real FightManager with fake services, so that tests can run it frame by
 * frame on a virtual clock. A test describes cards with Stats, Card registers their templates, and
 * Data sorts them into the gang and the player's side. Start then hands the data to the manager
 * and waits for the start to finish, after which Run and RunUntil advance frames and tick it. The
 * fakes are shared pointers held by the fixture, so a test can change their public fields at any
 * time and later calls see the change. Static switches and the global random source outlive a
 * fixture, so its destructor puts them back.
 */
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "board/IHeroController.h"
#include "board/IHeroStorage.h"
#include "characters/DromakInfoData.h"
#include "characters/DromakManager.h"
#include "characters/IDromakAbilityDataProvider.h"
#include "characters/model/ICharacterModel.h"
#include "core/MEvent.h"
#include "core/ServiceLocator.h"
#include "core/playevents/PlayEvent.h"
#include "characters/DromakCardDrawerData.h"
#include "economy/visuals/DromakVisual.h"
#include "economy/visuals/IDromakVisualProvider.h"
#include "engine/render/Sprite.h"
#include "engine/LogCapture.h"
#include "engine/math/Vector2Int.h"
#include "engine/di/Container.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/Transform.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "fight/AllySelectionController.h"
#include "fight/BattleInfoData.h"
#include "fight/FightAllyResultsController.h"
#include "fight/FightManager.h"
#include "fight/FighterAbilities.h"
#include "fight/Fighter.h"
#include "fight/FighterTemplates.h"
#include "fight/IFightDataProvider.h"
#include "fight/IFightEndController.h"
#include "fight/IFightingExperienceDataProvider.h"
#include "tests/support/DromakRarityDetailsStub.h"
#include "tests/support/DromakTemplatesStub.h"
#include "tests/support/DromaksStorageStub.h"
#include "tests/support/Harness.h"
#include "tests/support/HeroStorageStub.h"
#include "ui/StatContainers.h"

namespace fight_fixture {

// A character model that records what the fighter asks of it. An attack's hit lands when the test calls
// Land(), or by itself at the model's next update when autoLand is set.
class FakeModel final : public engine::Component, public ICharacterModel {
 public:
  void Init() override { ++inits; }
  engine::Transform& Transform() override { return transform(); }
  engine::Transform& InfoTransform() override { return transform(); }
  float ScaleFactor() const override { return 1; }
  float RangeFactor() const override { return rangeFactor; }
  void SetState(std::int32_t s) override { state = s; }
  // Keeps the last value for a name. The name is copied into a string because a view does not own
  // its text.
  void SetInteger(std::string_view name, std::int32_t value) override { integers[std::string(name)] = value; }
  void SetMoveSpeed(float speed) override { moveSpeed = speed; }
  void SetClass(EDromakClass) override {}
  void SetStartAnimOffset(float value) override { startOffset = value; }
  void SetIdleVariant() override {}
  void Animate(DromakAnimationType type) override { animated.push_back(type); }
  void SetAnimSpeed(DromakAnimationType type, float speed) override { speeds[type] = speed; }
  // The callback and the pending mark are stored before landAtOnce is looked at, because Land uses
  // both. With landAtOnce set, the callback runs before this call returns, so the attacking code
  // must already be in a state to receive it.
  void AnimateAttack(std::int32_t type, HitCallback onHitLanded) override {
    attacks.push_back(type);
    hit = std::move(onHitLanded);
    pending = true;
    if (landAtOnce) Land();
  }
  void AnimateDodge() override { ++dodges; }
  void AnimateGetHit(HitLimb) override { ++getHits; }
  void AnimateDie() override { ++deaths; }
  void CritEffectEvent(HitLimb, std::int32_t) override { ++critEffects; }
  void SuperpunchEffectEvent(HitLimb, std::int32_t) override { ++superpunchEffects; }
  engine::Vector3 GetEffectPosition(HitLimb, std::int32_t) const override { return {}; }
  engine::Event<std::int32_t>& OnFootStepEvent() override { return footsteps; }
  // Without a source the animator counts as ready at once. With one, the caller waits until the
  // test completes it.
  engine::Task<> EnsureFightAnimatorAsync() override {
    return animatorReady ? animatorReady->Task() : engine::CompletedTask();
  }

  // Clearing the mark stops the next Update from landing the same hit again. The callback itself
  // is kept, so another call to Land repeats the last hit; before the first attack it is empty and
  // nothing happens. The limb is Hand whatever the attack type was.
  void Land() {
    pending = false;
    if (hit) hit(HitLimb::Hand, 0);
  }

  // Static because models are made by a template during the fight, before a test has an instance
  // to set up. The setting applies to every model at once.
  static inline bool autoLand = false;
  // Lands every hit inside the attack call itself, as no animation would; for timing the tick alone.
  static inline bool landAtOnce = false;
  // When set, every new model's animator is ready only once the test completes it.
  static inline std::shared_ptr<engine::TaskCompletionSource<>> nextAnimator;
  // Read when the model is constructed, so changing nextAnimator later does not affect models that
  // exist already. Models made under the same source become ready together.
  std::shared_ptr<engine::TaskCompletionSource<>> animatorReady = nextAnimator;

  float rangeFactor = 1.5f;
  // Stays at -1 until SetState is called, so a test can tell an untouched model from one put in
  // state 0.
  std::int32_t state = -1;
  std::map<std::string, std::int32_t> integers;
  float moveSpeed = 0;
  float startOffset = -1;
  // Holds the latest speed per type, unlike the two lists below, which keep every call in order.
  std::map<DromakAnimationType, float> speeds;
  std::vector<DromakAnimationType> animated;
  std::vector<std::int32_t> attacks;
  HitCallback hit;
  bool pending = false;
  int inits = 0, dodges = 0, getHits = 0, deaths = 0, critEffects = 0, superpunchEffects = 0;
  engine::Event<std::int32_t> footsteps;

 protected:
  // The pending mark limits this to one landing per attack, at the first update after it began.
  void Update() override {
    if (autoLand && pending) Land();
  }
};

// The builder puts the component on the root it is given, which is what later lets ModelOf cast a
// fighter's model back to FakeModel.
inline engine::Template ModelTemplate() {
  return engine::Template("FakeModel", [](engine::GameObject& root) { root.AddComponent<FakeModel>(); });
}

// Skins "skin_<id>" with the fake model; ids in `missing` have none.
class FakeVisuals final : public IDromakVisualProvider {
 public:
  engine::Task<DromakSORef> GetDromakVisualData(const std::string& skinId) override {
    // Noted before the lookup, so `asked` also holds ids that turn out to have no skin. Such an id
    // gives a completed task with null, not an exception.
    asked.push_back(skinId);
    if (missing.contains(skinId)) return engine::Task<DromakSORef>::FromResult(nullptr);
    return engine::Task<DromakSORef>::FromResult(std::make_shared<const DromakSO>(DromakSO{skinId, ModelTemplate(), nullptr}));
  }
  // The requests that throw have no prepared answer: a fight that starts using one stops with a
  // logic_error instead of running on made-up data.
  engine::Task<DromakSORef> GetDromakVisualData(std::int32_t) override { throw std::logic_error("unused"); }
  engine::Task<CommonRef> GetRandomDromakVisualData(ERarity) override { throw std::logic_error("unused"); }
  engine::Task<CommonRef> GetRandomDromakVisualData(std::shared_ptr<const RewardContainer>) override {
    throw std::logic_error("unused");
  }
  engine::Task<DromakVisualRef> GetConcreteDromakVisualData(std::shared_ptr<const RewardContainer>) override {
    throw std::logic_error("unused");
  }
  engine::Task<DromakVisualRef> GetConcreteDromakVisualData(std::int32_t) override { throw std::logic_error("unused"); }
  // A card portrait "portrait_<id>" for every id but those in `missing`.
  engine::Task<DromakVisualRef> GetConcreteDromakVisualData(const std::string& id) override {
    askedPortraits.push_back(id);
    // The same set serves skins and portraits and is matched on the exact text. An entry "skin_5"
    // therefore hides that skin but not a portrait asked for as "5".
    if (missing.contains(id)) return engine::Task<DromakVisualRef>::FromResult(nullptr);
    auto data = std::make_shared<DromakCardDrawerData>();
    data->DromakSprite = PortraitOf(id);
    return engine::Task<DromakVisualRef>::FromResult(std::make_shared<const DromakVisual>(data));
  }
  engine::Task<DromakVisualRef> GetHeroDromakVisualData() override { throw std::logic_error("unused"); }
  engine::Task<DromakSORef> GetHeroSO(std::int32_t) override { throw std::logic_error("unused"); }
  engine::Task<SpriteRef> GetCharacterSprite(std::string) override { throw std::logic_error("unused"); }
  engine::Task<EnemyProfileVisual> GetEnemyProfileVisual(std::vector<DromakCard>) override {
    // The cards passed in are ignored; a test sets the profile it wants beforehand.
    return engine::Task<EnemyProfileVisual>::FromResult(enemyProfile);
  }
  engine::Task<SpriteRef> GetEnemyPortrait(std::shared_ptr<const MobData>) override {
    return engine::Task<SpriteRef>::FromResult(enemyPortrait);
  }
  engine::Task<> PrewarmCacheForAlliedDromaksAsync() override { return engine::CompletedTask(); }
  engine::Task<> PreloadNeededSkinsAsync() override { return engine::CompletedTask(); }
  engine::Task<> PreloadFighterSkinsAsync(std::vector<std::shared_ptr<const DromakCard>>) override {
    return engine::CompletedTask();
  }

  // One sprite per id, so a test can tell whose portrait an image shows.
  SpriteRef PortraitOf(const std::string& id) {
    // A new id gets a null entry first, and the reference then stores the created sprite in the
    // map. Later calls return the same pointer, so tests can compare pointers.
    auto& sprite = portraits[id];
    if (!sprite) sprite = engine::Sprite::Create(nullptr, engine::Rect{0, 0, 1, 1});
    return sprite;
  }

  std::set<std::string> missing;
  std::vector<std::string> asked;
  std::vector<std::string> askedPortraits;
  std::map<std::string, SpriteRef> portraits;
  SpriteRef enemyPortrait;
  EnemyProfileVisual enemyProfile;
};

class Templates final : public testing_support::DromakTemplatesStub {
 public:
  // Looks up by id alone, so an owned card and an enemy with the same id share one template. The
  // caller gets the stored object itself, and edits made through byId show up there.
  std::shared_ptr<const DromakInfoData> FindAnyDromakTemplate(std::int32_t id) const override {
    const auto it = byId.find(id);
    return it == byId.end() ? nullptr : it->second;
  }
  std::map<std::int32_t, std::shared_ptr<DromakInfoData>> byId;
};

// Rows of the skills table by type.
class AbilityValues final : public IDromakAbilityDataProvider {
 public:
  // The table starts empty, so an ability has no values until a test adds its row.
  std::optional<std::array<float, 3>> GetValues(EDromakAbilityType type) override {
    const auto it = rows.find(type);
    return it == rows.end() ? std::nullopt : std::optional(it->second);
  }
  std::string GetAbilityDescriptionLocalized(EDromakAbilityType) override { return {}; }
  std::map<EDromakAbilityType, std::array<float, 3>> rows;
};

class Roster final : public testing_support::DromaksStorageStub {
 public:
  void AddOrReplaceCard(const DromakCard& card) override {
    // The id and the side must both match, so enemy 5 does not overwrite owned card 5. Replacing
    // in place keeps the card's position in the roster.
    for (auto& c : cards)
      if (c.ID == card.ID && c.isEnemy == card.isEnemy) {
        c = card;
        return;
      }
    cards.push_back(card);
  }
};

// Every card may reach level 10, but the ids in `capped` are at their cap already.
class Rarity final : public testing_support::DromakRarityDetailsStub {
 public:
  // A capped card's limit is its own level: at level 4 it gets 4, where an uncapped card gets 10.
  // This has to agree with IsMaxLevel, which is true for the first and false for the second.
  std::int32_t GetMaxLevelForRank(const DromakCard& card) const override {
    return capped.contains(card.ID) ? card.level : 10;
  }
  bool IsMaxLevel(const DromakCard& card) const override { return capped.contains(card.ID) || card.level >= 10; }
  std::set<std::int32_t> capped;
};

class Experience final : public IFightingExperienceDataProvider {
 public:
  // The level is echoed back, while the experience and loss factor are the same for every level
  // unless a test changes the fields.
  FightingExperienceData GetData(std::int32_t level) override { return {level, exp, lossFactor}; }
  std::int32_t exp = 100;
  float lossFactor = 0.5f;
};

class BattleRows final : public IFightDataProvider {
 public:
  std::shared_ptr<const BattleInfoData> GetBattleInfo(std::int32_t mapId, EFightType type) const override {
    // The map id is recorded but plays no part in the lookup, which goes by fight type. A type
    // without a row gives null. The list is mutable because this method is const.
    asked.emplace_back(mapId, type);
    const auto it = rows.find(type);
    return it == rows.end() ? nullptr : it->second;
  }
  // Sets the type, damage and health and leaves every other value at zero, so a test states just
  // what it checks.
  static std::shared_ptr<const BattleInfoData> Row(EFightType type, engine::Vector2 damage, engine::Vector2 health) {
    return std::make_shared<BattleInfoData>(type, 0, 0.0f, engine::Vector2{}, engine::Vector2{}, engine::Vector2Int{}, 0,
                                            0, engine::Vector2{}, engine::Vector2{}, damage, health);
  }
  std::map<EFightType, std::shared_ptr<const BattleInfoData>> rows;
  mutable std::vector<std::pair<std::int32_t, EFightType>> asked;
};

class HeroLevel final : public IHeroController {
 public:
  void Init() override {}
  // Fixed at level 3 of 10, with default level details, so results that depend on the hero's level
  // can be worked out in advance.
  std::int32_t GetCurrentHeroLevel() const override { return 3; }
  HeroLevelInfoData GetHeroInfo(std::int32_t) const override { return {}; }
  HeroLevelInfoData GetCurrentHeroInfo() const override { return {}; }
  std::int32_t GetHeroLevelsCount() const override { return 10; }
};

class EndRecorder final : public IFightEndController {
 public:
  void OutFightTransition(FightData& data, const Analytics::Data::FightDetails& details) override {
    // Stores a copy, so later changes to the caller's data do not reach the record. The events are
    // not raised from here; a test that needs one raises it itself.
    ended.push_back(data);
    lastDetails = details;
  }
  engine::Event<>& OnFightTransitionEnded() override { return transitionEnded; }
  engine::Event<const Analytics::Data::FightDetails&>& OnFightEnded() override { return fightEnded; }
  bool IsResultShowing() const override { return false; }
  void LeaveFight(FightData& data) override { left.push_back(data); }
  engine::Task<> HidePopup() override { return engine::CompletedTask(); }
  engine::Event<> transitionEnded;
  engine::Event<const Analytics::Data::FightDetails&> fightEnded;
  std::vector<FightData> ended;
  std::vector<FightData> left;
  Analytics::Data::FightDetails lastDetails;
};

// Stats of one card template, all whole numbers but the chances and the crit factor.
struct Stats {
  std::int32_t hp = 100;
  std::int32_t damage = 10;
  std::int32_t cooldownMs = 1000;
  std::int32_t armor = 0;
  // The chances start at zero, so a test that wants crits, misses or evasions sets them itself.
  float crit = 0, critFactor = 2, miss = 0, evade = 0;
  std::vector<std::pair<EDromakAbilityType, std::int32_t>> abilities{};
};

// A booted player with the fight's services behind the service locator, a character manager, and a fight
// manager built as the fight scene builds it, injected with fakes. Random draws are scripted when a test
// says so, else seeded. `Runner` runs the player's frames on a virtual clock: the tests' harness, or a
// runner without the test framework where that is not linked.
template <class Runner>
class BasicFightFixture {
 public:
  BasicFightFixture() {
    // Seeded before anything else, so draws made while the scene is being built are repeatable
    // too.
    engine::Random::Seed(7);
    harness.Boot();
    container.Bind<IDromakTemplatesProvider>().FromInstance(templates);
    container.Bind<IDromakVisualProvider>().FromInstance(visuals);
    container.Bind<IHeroStorage>().FromInstance(hero);
    container.Bind<IDromakAbilityDataProvider>().FromInstance(abilityValues);
    container.Bind<IDromaksStorage>().FromInstance(roster);
    // Created once the five services above are bound to the container it is given.
    locator = std::make_unique<ServiceLocator>(container);
    auto& game = engine::GameObject::Create("Game");
    characters = &game.AddComponent<DromakManager>();
    characters->abilitiesSO = FighterAbilities::MakeAssets();
    DromakManager::inst = characters;
    auto& root = engine::GameObject::Create("FightSceneRoot");
    manager = &FighterTemplates::AddManager(root);
    using engine::di::Optional;
    // Arguments go by position, and bare braces pass a default-constructed one. The roster is the
    // same object that was bound above, so the manager and the locator's users see one set of
    // cards.
    manager->Construct({}, {}, Optional<IAllySelectionController>(selection), {},
                       Optional<IFightAllyResultsController>(results), {},
                       Optional<IHeroController>(std::make_shared<HeroLevel>()), Optional<IDromaksStorage>(roster), {},
                       {}, Optional<IFightingExperienceDataProvider>(experience),
                       Optional<IFightDataProvider>(battleRows), Optional<IDromakRarityDetailsProvider>(rarity), {},
                       Optional<IFightEndController>(end));
    manager->maxStartDelay = 0.1f;
    // The fixture's address is the subscription key that the destructor uses. The handler writes
    // to a member, so it must not stay subscribed after the fixture is gone.
    MEvent::Subscribe<PlayEvent_EnemyDefeat>(this, [this](const PlayEvent_EnemyDefeat& e) {
      defeatedTypes.push_back(e.battleType);
    });
  }
  // Everything here is global and would otherwise carry over into the next test, for example a
  // landing mode, or an animator source that nobody completes.
  ~BasicFightFixture() {
    MEvent::Unsubscribe<PlayEvent_EnemyDefeat>(this);
    FakeModel::autoLand = false;
    FakeModel::landAtOnce = false;
    FakeModel::nextAnimator.reset();
    DromakManager::inst.Reset();
    engine::Random::Seed(1);
  }

  // The next draws of the global random source.
  static void Script(std::initializer_list<double> draws) {
    // The source is global, so draws from any code use up the list in call order, and one extra
    // draw shifts all later ones. Call this after the fixture is built, because the constructor
    // reseeds.
    engine::Random::SetSource(std::make_shared<engine::ScriptedRandomSource>(draws));
  }

  // Registers the template, replacing an earlier one with the same id. The returned reference
  // allows further edits, but do not keep it past the next registration of that id, which drops
  // the map's hold on the object.
  DromakInfoData& Template(std::int32_t id, const Stats& s, ERarity rarity = ERarity::Common) {
    auto info = std::make_shared<DromakInfoData>(id, rarity, std::vector<std::string>{"skin_" + std::to_string(id),
                                                                                    "skin_" + std::to_string(id) + "_b"});
    auto list = std::make_shared<DromakStatList>();
    auto add = [&list](EStatType type, auto value) {
      using V = decltype(value);
      // The container type follows the argument: hp makes an integer curve and crit a float one.
      // Changing a field's type in Stats therefore changes the kind of curve stored.
      auto curve = std::make_shared<StatContainer<V>>(type);
      // A curve gets a single entry, so a stat is given once and not level by level.
      curve->values.push_back({value});
      list->push_back(curve);
    };
    add(EStatType::HP, s.hp);
    add(EStatType::Damage, s.damage);
    add(EStatType::AttackCooldown, s.cooldownMs);
    add(EStatType::Armor, s.armor);
    add(EStatType::AttackCritChance, s.crit);
    add(EStatType::AttackCritFactor, s.critFactor);
    add(EStatType::MissChance, s.miss);
    add(EStatType::EvadeChance, s.evade);
    add(EStatType::ExpRequired, std::int32_t{100});
    info->stats = list;
    info->abilities = s.abilities;
    templates->byId[id] = info;
    return *info;
  }

  DromakCard Card(std::int32_t id, const Stats& s, bool enemy, std::int32_t level = 1,
                  ERarity rarity = ERarity::Common) {
    // The last call for an id wins on both sides. Making owned card 5 with 100 hp and then enemy 5
    // with 50 leaves both on the 50 hp template, so give cards with different stats different ids.
    Template(id, s, rarity);
    DromakCard card;
    card.ID = id;
    card.level = level;
    card.rank = 1;
    card.isEnemy = enemy;
    return card;
  }

  // Owned cards go to the roster and the selection; the rest make the gang.
  FightData Data(const std::vector<DromakCard>& enemies, const std::vector<DromakCard>& allies,
                 EFightType type = EFightType::Attack) {
    FightData data;
    data.mobData.type = type;
    // The side flag is not set here; it must already be right from the call to Card.
    data.mobData.mobsters = enemies;
    for (const DromakCard& card : allies) {
      // The fight data carries ids alone for the player's side, so the card has to be in the
      // roster under that id. Passing the same card again replaces it there.
      roster->AddOrReplaceCard(card);
      data.SelectedAllies.push_back(card.ID);
    }
    return data;
  }

  // Init, then the fighters' initialisation and start, on the virtual clock.
  void Start(const FightData& data) {
    // StartFight takes no data, so Init has to come first. While the start is pending only the
    // harness runs frames; the manager's first tick from this fixture comes with Run or RunUntil.
    manager->Init(data);
    engine::Task<> start = manager->StartFight();
    harness.RunUntil([&start] { return start.IsCompleted(); });
  }

  // Frames of `step` seconds, the manager ticked in each as the game root ticks it.
  void Run(double seconds) {
    // Adding 0.5 rounds to the nearest frame. With a step of 0.02, half a second is 25 frames even
    // if the division gives 24.999, which plain truncation would turn into 24.
    const int frames = static_cast<int>(seconds / harness.Step() + 0.5);
    for (int i = 0; i < frames; ++i) {
      // The frame runs before the tick, so a hit that lands in a model's update is already
      // delivered when the manager ticks. RunUntil keeps the same order.
      harness.RunFrames(1);
      manager->Tick();
    }
  }
  bool RunUntil(const std::function<bool()>& pred, double maxSeconds = 120) {
    const int frames = static_cast<int>(maxSeconds / harness.Step());
    for (int i = 0; i < frames; ++i) {
      // Checked before the frame, so a condition that already holds costs no time.
      if (pred()) return true;
      harness.RunFrames(1);
      manager->Tick();
    }
    // The last frame may have met the condition, so it is asked once more. False means the time
    // ran out, so callers should check the result.
    return pred();
  }

  // Gives null when the fighter has no model or one of another class, so check it before use.
  static FakeModel* ModelOf(const Fighter& f) { return dynamic_cast<FakeModel*>(f.dromak); }

  // Declared first, so it exists before the runner and is destroyed after it, and is there while
  // the player boots and shuts down.
  engine::LogCapture log;
  Runner harness;
  engine::di::Container container;
  std::shared_ptr<Templates> templates = std::make_shared<Templates>();
  std::shared_ptr<FakeVisuals> visuals = std::make_shared<FakeVisuals>();
  std::shared_ptr<testing_support::HeroStorageStub> hero = std::make_shared<testing_support::HeroStorageStub>(0);
  std::shared_ptr<AbilityValues> abilityValues = std::make_shared<AbilityValues>();
  std::shared_ptr<Roster> roster = std::make_shared<Roster>();
  std::shared_ptr<AllySelectionController> selection = std::make_shared<AllySelectionController>();
  std::shared_ptr<FightAllyResultsController> results = std::make_shared<FightAllyResultsController>();
  std::shared_ptr<Experience> experience = std::make_shared<Experience>();
  std::shared_ptr<BattleRows> battleRows = std::make_shared<BattleRows>();
  std::shared_ptr<Rarity> rarity = std::make_shared<Rarity>();
  std::shared_ptr<EndRecorder> end = std::make_shared<EndRecorder>();
  // Declared after the container it was built from, so it is destroyed before it.
  std::unique_ptr<ServiceLocator> locator;
  // Plain pointers to components that belong to their game objects; the fixture does not delete
  // them.
  DromakManager* characters = nullptr;
  FightManager* manager = nullptr;
  // Fight types of the defeat events received, in order; repeats are kept, so the size counts the
  // events.
  std::vector<EFightType> defeatedTypes;
};

using FightFixture = BasicFightFixture<testing_support::Harness>;

}  // namespace fight_fixture
