/*
 * Sets up a small world in which the fusion rules run under test: doubles for the services around
 * them, together with a live economy and a dependency container on a test harness. FuseWorld binds
 * the doubles, resolves one of two fuse controllers and keeps the doubles as members, so a test
 * sets state on them before the run and reads what they recorded afterwards. Roster is the shared
 * state in the middle: the card and shard controllers both answer from it, so a stored card or a
 * spend shows at once. A test builds the world, fills it, calls Start, selects cards and then
 * calls Exchange.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "board/IBoardHud.h"
#include "characters/DromakCard.h"
#include "characters/DromakInfoData.h"
#include "config/IUniversalConditionsController.h"
#include "core/IPlayerStatsStorage.h"
#include "core/ServiceLocator.h"
#include "economy/currency/CurrencyContainer.h"
#include "economy/currency/Economy.h"
#include "economy/currency/EconomyInstaller.h"
#include "economy/currency/IEconomyStorage.h"
#include "economy/rewards/IRewardController.h"
#include "engine/di/Container.h"
#include "engine/scene/GameObject.h"
#include "engine/task/TaskCompletionSource.h"
#include "features/fuse/DromakFuseController.h"
#include "features/fuse/DromakFuseController_Shards.h"
#include "features/fuse/DromakFuseDataProvider.h"
#include "platform/IShardsEventController.h"
#include "tests/support/BoardHudStub.h"
#include "tests/support/DromakTemplatesStub.h"
#include "tests/support/DromaksStorageStub.h"
#include "tests/support/Harness.h"
#include "tests/support/OneTableConfigs.h"
#include "tests/support/PlayerStatsStorageStub.h"
#include "tests/support/ShardsControllerStub.h"
#include "ui/IModalPopupController.h"

namespace fuse_test_support {

// Only the id and rarity are set; other fields keep their defaults. The result points to const, so
// cards that hold it cannot change it.
inline std::shared_ptr<const DromakInfoData> Info(std::int32_t id, ERarity rarity) {
  auto info = std::make_shared<DromakInfoData>();
  info->dromakID = id;
  info->Rarity = rarity;
  return info;
}

// The defaults describe one copy at level 1 and rank 1. Each call makes its own info object, so
// two cards with the same id have different info pointers and have to be matched by id.
inline DromakCard Card(std::int32_t id, ERarity rarity, std::int32_t count = 1, std::int32_t level = 1,
                       std::int32_t rank = 1) {
  DromakCard card;
  card.ID = id;
  card.count = count;
  card.level = level;
  card.rank = rank;
  card.SetDromakInfo(Info(id, rarity));
  return card;
}

// A FuzeReworks row as the table writes it.
inline std::string Row(const std::string& rarity, int price, int canPaid, int whenFire, double priceValue = 1,
                       const std::string& condition = "") {
  // Rarity and condition go between the quotes unescaped, so they must not contain quotes or
  // backslashes. The price value is written with six decimals: the default 1 becomes 1.000000.
  return "{\"Rarity\": \"" + rarity + "\", \"FusePointsPrice\": " + std::to_string(price) +
         ", \"FusePointsCanPaidBucks\": " + std::to_string(canPaid) +
         ", \"FusePointsWhenFire\": " + std::to_string(whenFire) + ", \"PriceType\": \"USD\", \"PriceValue\": " +
         std::to_string(priceValue) + ", \"UnlockConditionId\": \"" + condition + "\"}";
}
// A comma goes before every row but the first, so no rows give "[]" and rows a and b give "[a,b]".
inline std::string Table(const std::vector<std::string>& rows) {
  std::string text = "[";
  for (std::size_t i = 0; i < rows.size(); ++i) text += (i ? "," : "") + rows[i];
  return text + "]";
}

// A roster that keeps, replaces and removes cards by id and holds own shards.
class Roster final : public testing_support::DromaksStorageStub {
 public:
  // The stored card is overwritten whole, its count included: storing a count of 2 over an owned 3
  // leaves 2, not 5. A caller that wants to add copies has to pass the new total.
  void AddOrReplaceCard(const DromakCard& card) override {
    for (auto& kept : cards)
      if (kept.ID == card.ID) {
        kept = card;
        changed.Raise();
        return;
      }
    // Growing the vector may move its elements, so a pointer or reference into cards taken before
    // this call must be fetched again.
    cards.push_back(card);
    changed.Raise();
  }
  // The change event is raised even when no card had this id.
  void RemoveCard(std::int32_t id) override {
    std::erase_if(cards, [id](const DromakCard& card) { return card.ID == id; });
    changed.Raise();
  }
  // An id without an entry counts as zero shards, and the lookup does not create one.
  std::int32_t GetDromakShards(std::int32_t id) const override {
    const auto found = shards.find(id);
    return found == shards.end() ? 0 : found->second;
  }
  void AddDromakShards(std::int32_t id, std::int32_t amount) override {
    shards[id] += amount;
    changed.Raise();
  }
  // A refusal changes nothing and raises no event. With 5 shards owned, spending 6 or 0 returns
  // false, while spending 5 returns true and leaves none.
  bool TrySpendDromakShards(std::int32_t id, std::int32_t amount) override {
    if (amount < 1 || GetDromakShards(id) < amount) return false;
    // The check above proves that the entry exists: the amount is at least 1 and the balance
    // covers it.
    shards[id] -= amount;
    // An emptied entry is dropped, so a test that looks at the map itself finds no id there that
    // was spent down to zero.
    if (shards[id] == 0) shards.erase(id);
    changed.Raise();
    return true;
  }
};

// The roster controller over the roster above.
class RosterCards final : public IDromaksController {
 public:
  explicit RosterCards(std::shared_ptr<Roster> roster) : roster_(std::move(roster)) {}
  engine::Event<const std::vector<DromakCard>&>& NewDromaksAdded() override { return added_; }
  engine::Event<const Analytics::Data::DromaksDetails&>& OnDromakAdded() override { return details_; }
  // This is the roster's own vector, not a copy, so later roster changes show through a reference
  // the caller kept.
  const std::vector<DromakCard>& DromakCards() const override { return roster_->cards; }
  const std::vector<std::int32_t>& GangPreset() const override { return roster_->gangPreset; }
  bool HasDromakCard(std::int32_t id) const override { return roster_->GetDromakCard(id) != nullptr; }
  // The out pointer is written on both paths and is null when the card is not owned.
  bool TryGetDromakCard(std::int32_t id, const DromakCard*& card) const override {
    card = roster_->GetDromakCard(id);
    return card != nullptr;
  }
  // Adding and removing through this interface does nothing; cards change only through the roster,
  // so a rule that wrote them here would leave it as it was.
  void AddDromakCards(const std::vector<std::optional<DromakCard>>&, EMechanicDetail, const std::string&) override {}
  void AddDromakCard(const std::optional<DromakCard>&, EMechanicDetail, const std::string&) override {}
  void RemoveDromakCard(std::int32_t) override {}

 private:
  std::shared_ptr<Roster> roster_;
  engine::Event<const std::vector<DromakCard>&> added_;
  engine::Event<const Analytics::Data::DromaksDetails&> details_;
};

// Own shards through the roster; a spend of `refusedId` is refused.
class Shards final : public testing_support::ShardsControllerStub {
 public:
  explicit Shards(std::shared_ptr<Roster> roster) : roster_(std::move(roster)) {}
  std::int32_t GetDromakShards(std::int32_t id) const override { return roster_->GetDromakShards(id); }
  // The refusal is tested before the roster is touched, and the journal is written after the
  // roster accepts, so it lists successful spends only. Spending 20 shards of id 7 adds "spent 7
  // 20".
  bool TrySpendDromakShards(std::int32_t id, std::int32_t amount) override {
    if (id == refusedId) return false;
    if (!roster_->TrySpendDromakShards(id, amount)) return false;
    journal.push_back("spent " + std::to_string(id) + " " + std::to_string(amount));
    if (order) order->push_back("spent");
    return true;
  }
  // Refuses spends of one id however many shards it has, to drive the failure path. The default 0
  // refuses id 0, so test cards need other ids.
  std::int32_t refusedId = 0;
  std::vector<std::string> journal;
  // Optional list owned by the test, which must outlive its use here. Pointing this and
  // Rewards::journal at the same list shows whether shards were spent before the reward was
  // granted.
  std::vector<std::string>* order = nullptr;

 private:
  std::shared_ptr<Roster> roster_;
};

class Templates final : public testing_support::DromakTemplatesStub {
 public:
  std::shared_ptr<const DromakTemplateList> GetAvailableDromaks(bool isEnemy) const override {
    // The enemy side gets an empty list rather than null.
    return isEnemy ? std::make_shared<const DromakTemplateList>() : friendly;
  }
  std::shared_ptr<const DromakTemplateList> FriendlyAvailableDromaks() const override { return friendly; }
  // The list is const, so it is replaced as a whole; a caller still holding the former list keeps
  // its contents.
  std::shared_ptr<const DromakTemplateList> friendly = std::make_shared<const DromakTemplateList>();
};

// Records the claims made with a single reward container. The other overloads return empty results
// and leave no trace in claims.
class Rewards final : public IRewardController {
 public:
  struct Claimed {
    EItemType type;
    std::string id;
    std::vector<std::string> payload;
    std::int32_t count;
    CurrencyOpArgs args;
    bool silent;
  };
  engine::Event<const RewardContainerPtr&>& RewardReceived() override { return received_; }
  bool IsContainsReward(const std::string&) override { return true; }
  RewardNodePtr Claim(const RewardContainerPtr& reward, const CurrencyOpArgs& args,
                      const std::vector<CurrencyOpArgs>*, bool silent) override {
    // A reward without a payload is recorded with an empty one, so tests need no null check. The
    // count is the lower bound: a reward of 2 to 5 is recorded as 2.
    claims.push_back({reward->ItemType, reward->Id, reward->Payload ? *reward->Payload : std::vector<std::string>{},
                      reward->CountMin, args, silent});
    if (journal) journal->push_back("granted");
    return nullptr;
  }
  RewardNodeList Claim(const RewardContainerList&, const std::vector<CurrencyOpArgs>&, bool) override { return {}; }
  RewardNodeList Claim(const std::vector<std::string>&, const std::vector<CurrencyOpArgs>&, bool) override {
    return {};
  }
  RewardNodePtr Claim(const std::string&, const CurrencyOpArgs&, bool) override { return nullptr; }

  std::vector<Claimed> claims;
  std::vector<std::string>* journal = nullptr;

 private:
  engine::Event<const RewardContainerPtr&> received_;
};

// Payment questions wait for the test's answer.
class Questions final : public IModalPopupController {
 public:
  engine::Task<bool> ShowModal(ModalPopupParams data, EModalViewMode mode, EModalPopupSize size) override {
    asked.push_back(data);
    modes.emplace_back(mode, size);
    // Every question gets a new completion source, so its task starts out pending. Answer
    // therefore reaches the latest question only.
    answer = engine::TaskCompletionSource<bool>();
    return answer.Task();
  }
  void UpdateModal(ModalPopupParams) override {}
  void ForceClose() override {}
  void Answer(bool yes) { answer.TrySetResult(yes); }

  std::vector<ModalPopupParams> asked;
  std::vector<std::pair<EModalViewMode, EModalPopupSize>> modes;
  engine::TaskCompletionSource<bool> answer;
};

class Conditions final : public IUniversalConditionsController {
 public:
  // A condition holds only when the test has put its id in the set, so at first none do. The view
  // is turned into a string because the set's default comparison cannot look up a string_view.
  bool IsConditionSatisfied(std::string_view id) override { return satisfied.contains(std::string(id)); }
  bool IsAllConditionsSatisfied(const std::vector<std::string>&) override { return false; }
  std::set<std::string> satisfied;
};

class Hud final : public testing_support::BoardHudStub {
 public:
  // Keeps the dollar part of the price and the goal as one string: 5 dollars for the goal "fuse"
  // is stored as "5 fuse".
  void NotEnoughCurrencyPopup(const CurrencyContainer& price, const std::string& goal) override {
    notEnough.push_back(std::to_string(price.Get(EItemType::USD).amount) + " " + goal);
  }
  std::vector<std::string> notEnough;
};

// Records fuse spends as id and amount pairs in call order and ignores the other reports.
class ShardsEvents final : public IShardsEventController {
 public:
  void ReportLootboxCharacterDrop(std::int32_t, EMechanicDetail, const std::string&) override {}
  void ReportLootboxShardDrop(std::int32_t, std::int32_t, EMechanicDetail, const std::string&) override {}
  void ReportLootboxRandomShardDrop(ERarity, std::int32_t, EMechanicDetail, const std::string&) override {}
  void ReportRankWallHit(std::int32_t) override {}
  void ReportFuzeShardsSpent(std::int32_t id, std::int32_t amount) override {
    spent.emplace_back(id, amount);
  }
  std::vector<std::pair<std::int32_t, std::int32_t>> spent;
};

// Reads give fixed values and writes are dropped, so no statistic carries over from one step of a
// test to the next.
class Stats final : public testing_support::PlayerStatsStorageStub {
 public:
  std::int32_t GetStat(EPlayerStatInt) const override { return 0; }
  void SetStat(EPlayerStatInt, std::int32_t) override {}
  engine::DateTime GetStat(EPlayerStatDateTime) const override { return engine::DateTime::MinValue(); }
  void SetStat(EPlayerStatDateTime, engine::DateTime) override {}
  engine::TimeSpan TotalTimeInGame() const override { return engine::TimeSpan::Zero(); }
};

// The fusion rules of one mode over a roster, a table and a live economy for the dollars, on the virtual
// clock.
class FuseWorld {
 public:
  // The order matters: bindings come first, then the container resolves, then the economy and the
  // config are initialised, and the fuse controller is fetched last.
  FuseWorld(const std::string& table, bool shardsMode) : harness(1.0) {
    harness.Boot();
    container.Install<EconomyInstaller>();
    container.Bind<IPlayerStatsStorage>().FromInstance(std::make_shared<Stats>());
    container.Install<ServiceLocatorInstaller>();
    container.Bind<IRemoteConfigs>().FromInstance(std::make_shared<OneTableConfigs>(ERemoteConfigs::FuzeReworks, table));
    container.BindInterfacesAndSelfTo<DromakFuseDataProvider>().AsSingle();
    // This and the bindings below hand over the very objects kept as members, so the rules and the
    // test see the same state.
    container.Bind<IDromaksStorage>().FromInstance(roster);
    container.Bind<IDromaksController>().FromInstance(std::make_shared<RosterCards>(roster));
    container.Bind<IShardsController>().FromInstance(shards);
    container.Bind<IDromakTemplatesProvider>().FromInstance(templates);
    container.Bind<IRewardController>().FromInstance(rewards);
    container.Bind<IModalPopupController>().FromInstance(questions);
    container.Bind<IUniversalConditionsController>().FromInstance(conditions);
    container.Bind<IBoardHud>().FromInstance(hud);
    container.Bind<IShardsEventController>().FromInstance(shardsEvents);
    // Exactly one controller is bound, and either one is fetched as IDromakFuseController, so the
    // helpers below work in both modes.
    if (shardsMode)
      container.BindInterfacesAndSelfTo<DromakFuseController_Shards>().AsSingle();
    else
      container.BindInterfacesAndSelfTo<DromakFuseController>().AsSingle();
    container.ResolveNonLazy();
    // The component belongs to its game object; the pointer kept here does not own it, and the
    // destructor destroys that object.
    economy = &engine::GameObject::Create("Economy").AddComponent<Economy>();
    economy->Init();
    container.Resolve<DromakFuseDataProvider>()->InitializeConfig();
    fuse = container.Resolve<IDromakFuseController>();
  }
  ~FuseWorld() {
    // The economy goes first, while the container's services still exist, and at once, because no
    // further frame runs here to finish a delayed destroy.
    engine::Object::DestroyImmediate(&economy->gameObject());
    container.Dispose();
  }

  // Sets the balance to this amount rather than adding to it.
  void SetDollars(int amount) { container.Resolve<IEconomyStorage>()->SetCurrency({EItemType::USD, amount}); }
  static int Dollars() { return Economy::Get(EItemType::USD).amount; }
  void Friendly(std::vector<std::shared_ptr<const DromakInfoData>> list) {
    templates->friendly = std::make_shared<const DromakTemplateList>(std::move(list));
  }
  // Starts a selection over the roster's cards that fusion offers.
  void Start() { fuse->InitializeSelection(fuse->GetCardsWithShards(roster->cards)); }
  // Selects the card `n` times; answers how many were taken.
  int Select(const DromakCard& card, int n) {
    int taken = 0;
    // A refusal does not stop the loop: the controller is asked n times, and only accepted calls
    // count.
    for (int i = 0; i < n; ++i) taken += fuse->TrySelectCard(card) ? 1 : 0;
    return taken;
  }
  const DromakCard* Owned(std::int32_t id) const { return roster->GetDromakCard(id); }
  // Runs the exchange; with a question open answers it first.
  engine::Task<> Exchange() {
    // Two frames are run, and the returned task may still be pending. With a payment question
    // open, it waits until the test calls questions->Answer.
    engine::Task<> exchange = fuse->ProcessExchange();
    harness.RunFrames(2);
    return exchange;
  }

  // Members are built from top to bottom and destroyed in reverse, so the harness exists before
  // the container and outlives it.
  testing_support::Harness harness;
  engine::di::Container container;
  std::shared_ptr<Roster> roster = std::make_shared<Roster>();
  // Has to stay below roster, since its initialiser copies that pointer.
  std::shared_ptr<Shards> shards = std::make_shared<Shards>(roster);
  std::shared_ptr<Templates> templates = std::make_shared<Templates>();
  std::shared_ptr<Rewards> rewards = std::make_shared<Rewards>();
  std::shared_ptr<Questions> questions = std::make_shared<Questions>();
  std::shared_ptr<Conditions> conditions = std::make_shared<Conditions>();
  std::shared_ptr<Hud> hud = std::make_shared<Hud>();
  std::shared_ptr<ShardsEvents> shardsEvents = std::make_shared<ShardsEvents>();
  std::shared_ptr<IDromakFuseController> fuse;
  Economy* economy = nullptr;
};

}  // namespace fuse_test_support
