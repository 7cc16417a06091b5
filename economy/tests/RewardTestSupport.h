/*
 * Builds a test world in which real reward, economy and roster code runs inside a container
 * against recording fakes. A test fills the catalogue and the templates, calls the reward
 * controller or the behaviour factory, then reads what came out: currency in the credits, shard,
 * progress and offer calls in one shared journal, box openings and popups in lists on their fakes.
 * The fakes are held by shared pointer and bound as instances, or resolved back out, so the test
 * and the code under test see the same objects. Setup done after the world is built therefore
 * still takes effect, as long as it comes before the call that reads it.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/task/Task.h"
#include "tests/support/ShardsControllerStub.h"
#include "board/IHeroController.h"
#include "characters/roster/DromaksController.h"
#include "characters/roster/DromaksStorage.h"
#include "characters/IDromakTemplatesProvider.h"
#include "characters/IShardsController.h"
#include "core/ServiceLocator.h"
#include "economy/currency/Economy.h"
#include "economy/currency/EconomyInstaller.h"
#include "economy/presentation/IRewardPopupController.h"
#include "economy/rewards/ILootboxController.h"
#include "economy/rewards/IRandomDromakRewardController.h"
#include "economy/rewards/ItemBehaviourFactory.h"
#include "economy/rewards/RandomDromakRewardController.h"
#include "economy/rewards/RewardController.h"
#include "economy/tests/EconomyTestSupport.h"
#include "engine/Log.h"
#include "engine/di/Container.h"
#include "engine/rx/Subject.h"
#include "features/offers/IGiftForPurchaseEventDataProvider.h"
#include "features/offers/IGiftForPurchaseEventStorage.h"
#include "features/offers/IStarterPackController.h"
#include "features/shop/IPremiumPackController.h"
#include "platform/IShardsEventController.h"
#include "player/IAuthorityController.h"
#include "player/IPlayerExperienceController.h"
#include "player/SessionTicketsCounter.h"
#include "tests/support/DromakTemplatesStub.h"
#include "worldmap/districts/DistrictRublesCounter.h"
#include "worldmap/districts/DistrictsStorage.h"
#include "worldmap/districts/MapsBalanceStorage.h"

namespace RewardTests {

// An omitted payload stays nullopt, which is a different state from an empty list, though
// FakeLootboxController refuses to open either. The two counts are passed on as given, so a test
// that needs an exact amount gives the same number twice.
inline std::shared_ptr<RewardContainer> Reward(
    std::string id, EItemType type, std::int32_t countMin, std::int32_t countMax,
    std::optional<std::vector<std::string>> payload = std::nullopt) {
  return std::make_shared<RewardContainer>(std::move(id), std::move(payload), type, std::nullopt, countMin,
                                           countMax, 1, "", "");
}

// The payload holds catalogue ids, not containers, so each entry has to be added to the catalogue
// as well before the box is opened. The count is fixed at one, from 1 to 1.
inline std::shared_ptr<RewardContainer> Box(std::string id, std::vector<std::string> payload) {
  return std::make_shared<RewardContainer>(std::move(id), std::move(payload), EItemType::Lootbox,
                                           std::nullopt, 1, 1, 1, "", "");
}

// A catalogue of the containers a test adds, with ids and item types a test marks unavailable.
class FakeCatalogue final : public ILootboxDataProvider {
 public:
  // Rows are keyed by the id at the time of the call: a second container with the same id replaces
  // the first, and changing the id afterwards does not move the row. The reward must not be null.
  // The same pointer comes back, so a test can add and keep a container in one expression.
  RewardContainerPtr Add(RewardContainerPtr reward) {
    rows[reward->Id] = reward;
    return reward;
  }
  bool IsDataReady() const override { return true; }
  // Tells whether the row exists, whatever its availability: an id in unavailableIds is still
  // found here and by WithId.
  bool HasItem(const std::string& id) const override { return rows.count(id) != 0; }
  // Works as a deny list, so an id that was never added also counts as available. It knows nothing
  // of item types; only the overload for a container looks at disabledTypes.
  bool IsAvailable(const std::string& id) const override { return !unavailableIds.count(id); }
  // A null container counts as available. With a type in disabledTypes, a container of that type
  // is unavailable here while the overload for its id still answers true, so a test has to know
  // which of the two the tested code calls.
  bool IsAvailable(const RewardContainer* reward) const override {
    return !reward || (IsAvailable(reward->Id) && !disabledTypes.count(reward->ItemType));
  }
  RewardContainerPtr WithId(const std::string& id) const override {
    const auto found = rows.find(id);
    if (found != rows.end()) return found->second;
    engine::Log::Error("Can't find RewardContainer for id " + id);
    return nullptr;
  }
  // The predicate is not run: the queries by predicate, by type and by closest amount answer empty
  // whatever the rows hold. Code that depends on them needs real answers written here first.
  RewardContainerPtr FirstOrDefault(const Predicate&) const override { return nullptr; }
  RewardContainerList Where(const Predicate&) const override { return {}; }
  // Keeps the order and the repeats of the ids and drops unknown ones after the single look-up has
  // logged them. With only "a" added, the ids a, x, a give two entries, both the container of "a",
  // and one logged error.
  RewardContainerList WithId(const std::vector<std::string>& ids) const override {
    RewardContainerList found;
    for (const std::string& id : ids)
      if (RewardContainerPtr reward = WithId(id)) found.push_back(reward);
    return found;
  }
  RewardContainerList WithType(EItemType) const override { return {}; }
  bool HaveItem(const std::string&, EItemType) const override { return false; }
  std::vector<std::string> SortedByClosestAmount(const std::vector<std::string>&, EItemType, std::int32_t,
                                                 std::int32_t) const override {
    return {};
  }

  std::map<std::string, RewardContainerPtr> rows;
  std::set<std::string> unavailableIds;
  std::set<EItemType> disabledTypes;
};

// Opens a box into every payload entry once, through the catalogue, and notes how it was asked.
class FakeLootboxController final : public ILootboxController {
 public:
  using Inject = engine::di::Deps<ILootboxDataProvider>;
  explicit FakeLootboxController(std::shared_ptr<ILootboxDataProvider> catalogue)
      : _catalogue(std::move(catalogue)) {}

  // An unknown id gives nullopt and leaves no entry in opened, since the entry is written by the
  // overload for a container. A known one goes on with fireEvent true, so in opened that flag is
  // false only for a direct call that passed false.
  std::optional<RewardContainerList> OpenLootbox(const std::string& id, EMechanicName mechanic,
                                                 EMechanicDetail detail) override {
    const RewardContainerPtr box = _catalogue->WithId(id);
    return box ? OpenLootbox(*box, mechanic, detail, true) : std::nullopt;
  }
  // Opening a box here does not raise this event, even with fireEvent true; the flag is just
  // noted. A test that needs subscribers to hear of an opening has to raise it through this
  // reference.
  engine::Event<const Analytics::Data::LootboxDetails&>& OnLootboxOpened() override { return _opened; }
  std::optional<RewardContainerList> OpenLootbox(const RewardContainer& box, EMechanicName mechanic,
                                                 EMechanicDetail detail, bool fireEvent) override {
    // Noted before the payload is checked, so an opening that ends in nullopt is on record too.
    opened.push_back({box.Id, mechanic, detail, fireEvent});
    if (!box.Payload || box.Payload->empty()) return std::nullopt;
    RewardContainerList drawn;
    // The result has one entry for each payload id, in payload order and with no random draw.
    // Repeats are drawn again, and an id the catalogue lacks leaves a null entry, unlike the
    // catalogue's own look-up of a list, which drops it.
    for (const std::string& id : *box.Payload) drawn.push_back(_catalogue->WithId(id));
    return drawn;
  }

  struct Opening {
    std::string id;
    EMechanicName mechanic;
    EMechanicDetail detail;
    bool fireEvent;
  };
  std::vector<Opening> opened;

 private:
  std::shared_ptr<ILootboxDataProvider> _catalogue;
  engine::Event<const Analytics::Data::LootboxDetails&> _opened;
};

// Reports that no popup is open or in progress, and its shows finish without waiting, so code
// awaiting one carries on. Only the overload for a root node keeps its argument; shows through the
// others leave no trace in shown.
class FakePopup final : public IRewardPopupController {
 public:
  bool IsPopupOpened() const override { return false; }
  bool IsShowInProgress() const override { return false; }
  bool HasCompletedShowCycle() const override { return false; }
  engine::Task<> Show(RewardNodeList) override { co_return; }
  engine::Task<> Show(RewardNodePtr root) override {
    shown.push_back(root);
    co_return;
  }
  engine::Task<> Show(std::optional<RewardContainerList>) override { co_return; }
  engine::Task<> Show(RewardContainerPtr) override { co_return; }
  std::vector<RewardNodePtr> shown;
};

class FakeTemplates final : public testing_support::DromakTemplatesStub {
 public:
  // With available false the template is found by its id but is absent from the available lists,
  // as for a character that exists but can't be drawn. Adding an id twice replaces the entry in
  // all, yet leaves both in available_ if both were available.
  void Add(std::int32_t id, ERarity rarity, bool available = true) {
    auto info = std::make_shared<const DromakInfoData>(DromakInfoData{id, rarity, {}});
    all[id] = info;
    if (available) available_->push_back(info);
  }
  std::shared_ptr<const DromakInfoData> FindAnyDromakTemplate(std::int32_t id) const override {
    const auto found = all.find(id);
    return found == all.end() ? nullptr : found->second;
  }
  // The flag argument makes no difference. With noCollection set this returns null rather than an
  // empty list, while FriendlyAvailableDromaks still hands out the list, so the two cases can be
  // tested apart.
  std::shared_ptr<const DromakTemplateList> GetAvailableDromaks(bool) const override {
    return noCollection ? nullptr : available_;
  }
  std::shared_ptr<const DromakTemplateList> FriendlyAvailableDromaks() const override { return available_; }

  std::map<std::int32_t, std::shared_ptr<const DromakInfoData>> all;
  // Handed out as the live list, not a copy: a template added later shows up in a list that a
  // caller already holds.
  std::shared_ptr<DromakTemplateList> available_ = std::make_shared<DromakTemplateList>();
  bool noCollection = false;
};

// Every call of the services the behaviours reach, as one text each, in order.
struct Journal {
  // One instance serves all the fakes that write here, so the position of a line also gives the
  // order of calls between different services. Tests compare whole texts, so a change of wording
  // or spacing in a fake changes what they must expect.
  std::vector<std::string> lines;
};

// Writes the granting calls as words parted by single spaces: 20 shards of character 7 become
// "shards 7 20", then the mechanic's name and the object id. No shard count is kept, so a grant
// can be seen in the journal alone.
class FakeShards final : public testing_support::ShardsControllerStub {
 public:
  using Inject = engine::di::Deps<Journal>;
  explicit FakeShards(std::shared_ptr<Journal> journal) : _journal(std::move(journal)) {}
  void AddDromakShards(std::int32_t id, std::int32_t amount, EMechanicDetail mechanic,
                       const std::string& objectId) override {
    _journal->lines.push_back("shards " + std::to_string(id) + " " + std::to_string(amount) + " " +
                              engine::Enum::ToString(mechanic) + " " + objectId);
  }
  // The line carries no amount because the caller passes none; the number of shards for a
  // duplicate is left to the controller behind this interface.
  void AddShardsForExistingDromak(std::int32_t id, EMechanicDetail mechanic, const std::string& objectId) override {
    _journal->lines.push_back("duplicate shards " + std::to_string(id) + " " + engine::Enum::ToString(mechanic) +
                              " " + objectId);
  }

  bool HasAnyUpgradeAvailable() const override { return false; }
  bool HasAnySummonAvailable() const override { return false; }
  // The four events that carry an id share one object, so raising any of them reaches the
  // subscribers of all four. A test that must tell a summon from a rank upgrade needs separate
  // events.
  engine::Event<std::int32_t>& OnDromakShardsChanged() override { return _idEvent; }
  engine::Event<ERarity>& OnUniversalShardsChanged() override { return _rarityEvent; }
  engine::Event<std::int32_t>& OnDromakSummoned() override { return _idEvent; }
  engine::Event<std::int32_t>& OnRankUpgraded() override { return _idEvent; }
  engine::Event<std::int32_t>& OnRankSegmentUpgraded() override { return _idEvent; }

 private:
  std::shared_ptr<Journal> _journal;
  engine::Event<std::int32_t> _idEvent;
  engine::Event<ERarity> _rarityEvent;
};

// Its lines start with "report", which keeps them apart from the grants of FakeShards in the same
// journal: "shards 7 20" is a grant, "report shards 7 20" the event about a drop.
class FakeShardsEvents final : public IShardsEventController {
 public:
  using Inject = engine::di::Deps<Journal>;
  explicit FakeShardsEvents(std::shared_ptr<Journal> journal) : _journal(std::move(journal)) {}
  void ReportLootboxCharacterDrop(std::int32_t id, EMechanicDetail mechanic,
                                  const std::string& objectId) override {
    _journal->lines.push_back("report character " + std::to_string(id) + " " +
                              engine::Enum::ToString(mechanic) + " " + objectId);
  }
  void ReportLootboxShardDrop(std::int32_t id, std::int32_t amount, EMechanicDetail mechanic,
                              const std::string& objectId) override {
    _journal->lines.push_back("report shards " + std::to_string(id) + " " + std::to_string(amount) + " " +
                              engine::Enum::ToString(mechanic) + " " + objectId);
  }
  // No character is known at this point, so the rarity's name stands where the other lines have
  // the id.
  void ReportLootboxRandomShardDrop(ERarity rarity, std::int32_t amount, EMechanicDetail mechanic,
                                    const std::string& objectId) override {
    _journal->lines.push_back("report random shards " + engine::Enum::ToString(rarity) + " " +
                              std::to_string(amount) + " " + engine::Enum::ToString(mechanic) + " " +
                              objectId);
  }
  void ReportRankWallHit(std::int32_t id) override {
    _journal->lines.push_back("report rank wall " + std::to_string(id));
  }

 private:
  std::shared_ptr<Journal> _journal;
};

// One class stands in for both interfaces. Additions go to the journal but change no state: after
// AddExperience(50) the journal has "exp 50" and Experience() still answers 0. The setters do
// nothing and leave no line.
class FakeProgress final : public IPlayerExperienceController, public IAuthorityController {
 public:
  using Inject = engine::di::Deps<Journal>;
  explicit FakeProgress(std::shared_ptr<Journal> journal) : _journal(std::move(journal)) {}
  std::int32_t Experience() const override { return 0; }
  std::int32_t Authority() const override { return 0; }
  float GetProfitPercent() const override { return 1.0f; }
  engine::rx::Observable<std::pair<std::int32_t, std::int32_t>> OnAuthorityChanged() const override {
    return _authorityChanged.AsObservable();
  }
  void Init() override {}
  void SetAuthority(std::int32_t) override {}
  std::int32_t GetFightAuthority(float, EFightResult) const override { return 0; }
  std::int32_t GetStartingAuthority() const override { return 0; }
  void AddExperience(std::int32_t value) override { _journal->lines.push_back("exp " + std::to_string(value)); }
  void SetExperience(std::int32_t) override {}
  engine::Event<std::int32_t, std::int32_t>& OnExperienceChangedEvent() override {
    return _experienceChanged;
  }
  engine::Event<std::int32_t>& PlayerLevelChanged() override { return _levelChanged; }
  void AddAuthority(std::int32_t value) override { _journal->lines.push_back("authority " + std::to_string(value)); }

 private:
  std::shared_ptr<Journal> _journal;
  engine::Event<std::int32_t, std::int32_t> _experienceChanged;
  engine::Event<std::int32_t> _levelChanged;
  engine::rx::Subject<std::pair<std::int32_t, std::int32_t>> _authorityChanged;
};

class FakeOffers final : public IStarterPackController, public IPremiumPackController {
 public:
  using Inject = engine::di::Deps<Journal>;
  explicit FakeOffers(std::shared_ptr<Journal> journal) : _journal(std::move(journal)) {}
  // The bare name is the whole line for a grant, while taking back and showing add words to it.
  // With the name "premium", Add writes "premium" and Confiscate writes "premium taken back".
  void Add() override { _journal->lines.push_back(name); }
  void Confiscate() override { _journal->lines.push_back(name + " taken back"); }
  void Show(bool) override { _journal->lines.push_back(name + " shown"); }
  bool IsConditionsSatisfied() const override { return false; }
  bool IsReady() const override { return true; }
  std::string OfferId() const override { return {}; }
  // Both offers of a RewardWorld start with this same name, so a test that uses both sets
  // different names first. It is read at each call, so lines already written keep the old one.
  std::string name = "offer";
  ESpecialOfferType SpecialOfferType() const override { return ESpecialOfferType::StarterPack; }
  bool ShouldHideOffer() override { return true; }
  engine::rx::Observable<ESpecialOfferType> OnUpdated() override { return updated.AsObservable(); }
  std::string Timer() override { return {}; }
  engine::Event<>& OnBecameAvailable() override { return becameAvailable; }
  std::string SubscriptionId() const override { return {}; }
  engine::Task<> WaitAndInitialize() override { return engine::CompletedTask(); }
  engine::rx::Subject<ESpecialOfferType> updated;
  engine::Event<> becameAvailable;
  void ShowWithMechanicDetail(bool, const std::string&) override {}

 private:
  std::shared_ptr<Journal> _journal;
};

class FakeGift final : public IGiftForPurchaseEventDataProvider, public IGiftForPurchaseEventStorage {
 public:
  std::shared_ptr<const GiftForPurchaseEventData> Data() const override { return data; }
  bool IsRewardClaimed() const override { return claimed; }
  // Always refuses and leaves claimed as it was; a test sets claimed itself to play a reward that
  // has been taken.
  bool TryMarkRewardClaimed() override { return false; }
  // Null until a test sets it, which is the state in which Data() has no event to give.
  std::shared_ptr<const GiftForPurchaseEventData> data;
  bool claimed = false;
};

class FakeHero final : public IHeroController {
 public:
  // A fixed level, the one value here that isn't empty or zero, so results that depend on the
  // hero's level can be worked out beforehand.
  std::int32_t GetCurrentHeroLevel() const override { return 4; }
  void Init() override {}
  HeroLevelInfoData GetHeroInfo(std::int32_t) const override { return {}; }
  HeroLevelInfoData GetCurrentHeroInfo() const override { return {}; }
  std::int32_t GetHeroLevelsCount() const override { return 0; }
};

// Reward granting over the economy and a roster, with fakes of the catalogue, the box opening and every
// other neighbour; the services the behaviours look up are reached through a service locator as in the game.
// Without shards no shards controller is bound, as while character shards are not in use.
struct RewardWorld {
  // The member initialisers have run by now, so the fakes exist before they are bound. All
  // bindings come before ResolveNonLazy and the look-ups below, which need the complete set.
  explicit RewardWorld(bool withShards = true) {
    container.Install<EconomyInstaller>();
    container.Bind<IPlayerStatsStorage>().FromInstance(stats);
    container.BindInterfacesTo<SessionTicketsCounter>().AsSingle();
    container.BindInterfacesTo<DistrictsStorage>().AsSingle();
    container.BindInterfacesTo<MapsBalanceStorage>().AsSingle();
    container.BindInterfacesTo<DistrictRublesCounter>().AsSingle();
    // Supplies the Journal that the fakes built by the container ask for in their Inject list. The
    // two offers get the same one directly from their initialisers.
    container.BindInstance(journal);
    container.Bind<ILootboxDataProvider>().FromInstance(catalogue);
    container.Bind<ILootboxController>().To<FakeLootboxController>().AsSingle();
    container.Bind<IRewardPopupController>().FromInstance(popup);
    container.Bind<IDromakTemplatesProvider>().FromInstance(templates);
    container.Bind<IDromaksStorage>().FromInstance(roster);
    // The real controller over the real roster storage: characters granted in a test are checked
    // in roster, not in the journal.
    container.Bind<IDromaksController>().To<DromaksController>().AsSingle();
    if (withShards) container.Bind<IShardsController>().To<FakeShards>().AsSingle();
    container.Bind<IShardsEventController>().To<FakeShardsEvents>().AsSingle();
    container.Bind<IPlayerExperienceController, IAuthorityController>().To<FakeProgress>().AsSingle();
    container.Bind<IStarterPackController>().FromInstance(starterPack);
    container.Bind<IPremiumPackController>().FromInstance(premiumPack);
    // The same object answers for the event's data and for its storage, so a test sets both sides
    // on gift.
    container.Bind<IGiftForPurchaseEventDataProvider, IGiftForPurchaseEventStorage>().FromInstance(gift);
    container.Bind<IHeroController>().To<FakeHero>().AsSingle();
    container.BindInterfacesTo<ItemBehaviourFactory>().AsSingle();
    container.BindInterfacesTo<RewardController>().AsSingle();
    container.BindInterfacesTo<RandomDromakRewardController>().AsSingle();
    container.BindInterfacesTo<RandomDromakShardsRewardController>().AsSingle();
    container.Install<ServiceLocatorInstaller>();
    container.ResolveNonLazy();
    rewards = container.Resolve<IRewardController>();
    factory = container.Resolve<IItemBehaviourFactory>();
    // The container builds this fake itself, so it is resolved and cast back to reach its opened
    // list. If the binding changed to another class, the cast would give null.
    lootboxes = std::dynamic_pointer_cast<FakeLootboxController>(container.Resolve<ILootboxController>());
    // The event belongs to Economy rather than to this world, so it outlives it, and two worlds
    // alive together would each record the other's credits. The owner passed first is the key by
    // which the destructor removes the handler.
    Economy::OnCurrencyAdded.Subscribe(
        this, [this](EItemType type, std::int32_t amount, const CurrencyOpArgs& args) {
          credits.push_back({type, amount, args});
        });
  }
  // The handler holds this and writes to credits, so it has to go before the members do; otherwise
  // the next currency added in a later test would reach a destroyed object. The container is
  // disposed while the fakes it refers to are still alive.
  ~RewardWorld() {
    Economy::OnCurrencyAdded.UnsubscribeAll(this);
    container.Dispose();
  }
  // The subscription is tied to this object's address, which a copy would not share. Declaring
  // these also leaves the struct without move operations.
  RewardWorld(const RewardWorld&) = delete;
  RewardWorld& operator=(const RewardWorld&) = delete;

  struct Credit {
    EItemType type;
    std::int32_t amount;
    CurrencyOpArgs args;
  };

  std::shared_ptr<EconomyTests::FakeStats> stats = std::make_shared<EconomyTests::FakeStats>();
  // Must stay above starterPack and premiumPack: members are initialised in the order of
  // declaration, and both offers take this pointer in their initialisers.
  std::shared_ptr<Journal> journal = std::make_shared<Journal>();
  std::shared_ptr<FakeCatalogue> catalogue = std::make_shared<FakeCatalogue>();
  std::shared_ptr<FakePopup> popup = std::make_shared<FakePopup>();
  std::shared_ptr<FakeTemplates> templates = std::make_shared<FakeTemplates>();
  std::shared_ptr<DromaksStorage> roster = std::make_shared<DromaksStorage>();
  std::shared_ptr<FakeOffers> starterPack = std::make_shared<FakeOffers>(journal);
  std::shared_ptr<FakeOffers> premiumPack = std::make_shared<FakeOffers>(journal);
  std::shared_ptr<FakeGift> gift = std::make_shared<FakeGift>();
  // Declared after the fakes, so it is destroyed before them; the resolved pointers below it are
  // released first.
  engine::di::Container container;
  std::shared_ptr<IRewardController> rewards;
  std::shared_ptr<IItemBehaviourFactory> factory;
  std::shared_ptr<FakeLootboxController> lootboxes;
  std::vector<Credit> credits;
};

}  // namespace RewardTests
