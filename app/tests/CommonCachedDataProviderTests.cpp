/*
 * Checks how the analytics data provider gathers its values from several game services, some read
 * on each request and others kept from earlier calls. Small fakes stand in for the services, and a
 * fixture hands them to the provider through callables that share ownership. A test can therefore
 * change a fake after the provider is built and see the change in the next read. Services passed
 * as null show what the provider reports when a source is absent.
 */
#include "app/CommonCachedDataProvider.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/IHeroController.h"
#include "economy/currency/CurrencyEvent.h"
#include "economy/currency/IEnergyController.h"
#include "engine/LogCapture.h"
#include "engine/rx/Subject.h"
#include "features/shop/IPremiumService.h"
#include "tests/support/ShopStubs.h"
#include "platform/IUserAccountController.h"
#include "platform/IUserAuthenticationController.h"
#include "player/IAuthorityController.h"
#include "player/IPlayerExperienceController.h"
#include "tests/support/DistrictsStorageStub.h"
#include "tests/support/PlayerStatsStorageStub.h"
#include "worldmap/records/IDistrictsStatsStorage.h"

namespace common_cached_data_provider_tests {

// T has to be named at each call: deduction would give the fake's own type instead of the
// interface, and could not work at all from nullptr.
template <typename T>
CommonCachedDataProvider::Source<T> SourceOf(std::shared_ptr<T> object) {
  // The lambda keeps its own shared_ptr, so the object lives as long as the source does, and each
  // call wraps that same object again.
  return CommonCachedDataProvider::Source<T>([object] { return engine::di::Optional<T>(object); });
}

class Premium final : public PremiumServiceStub {
 public:
  bool IsActive() const override { return active; }
  bool active = true;
};

// The setters change the value without raising the Subject, so a test that needs the notification
// has to raise it itself.
class FakeAuthority final : public IAuthorityController {
 public:
  engine::rx::Observable<std::pair<std::int32_t, std::int32_t>> OnAuthorityChanged() const override {
    return changed.AsObservable();
  }
  std::int32_t Authority() const override { return value; }
  void Init() override {}
  void SetAuthority(std::int32_t v) override { value = v; }
  void AddAuthority(std::int32_t v) override { value += v; }
  float GetProfitPercent() const override { return 0; }
  std::int32_t GetFightAuthority(float, EFightResult) const override { return 0; }
  std::int32_t GetStartingAuthority() const override { return 0; }
  engine::rx::Subject<std::pair<std::int32_t, std::int32_t>> changed;
  std::int32_t value = 55;
};

class Laps final : public IDistrictsStatsStorage {
 public:
  engine::Event<>& OnModelUpdated() override { return updated; }
  std::vector<std::int32_t> DataIndexes() const override { return {}; }
  bool ContainsData(std::int32_t) const override { return true; }
  void CreateData(std::int32_t) override {}
  // The result depends on the district, so a lap count also proves which index was asked for:
  // district 3 gives 31 and district 1 gives 11.
  std::int32_t GetLapsCount(std::int32_t district) override { return district * 10 + 1; }
  void SetLapsCount(std::int32_t, std::int32_t) override {}
  const std::vector<Roll>& GetRolls(std::int32_t) override { return rolls; }
  void AddRolls(std::int32_t, const Roll&) override {}
  const std::vector<std::int32_t>& GetJailEscapes(std::int32_t) override { return escapes; }
  void AddJailEscape(std::int32_t, std::int32_t) override {}
  // The getters above hand these out by reference, so they have to be members that outlive the
  // call.
  engine::Event<> updated;
  std::vector<Roll> rolls;
  std::vector<std::int32_t> escapes;
};

class Account final : public IUserAccountController {
 public:
  engine::Task<bool> EnsureDependenciesAsync() override { return engine::Task<bool>::FromResult(true); }
  engine::DateTime GetUserRegistrationDate() override {
    // Counted even when the date is still zero, which lets a test tell a repeated lookup from a
    // kept result.
    ++asks;
    return registered;
  }
  // MinValue has zero ticks, so the account counts as absent until a test sets a date.
  bool HaveAccount() override { return registered.Ticks() != 0; }
  engine::DateTime registered = engine::DateTime::MinValue();
  int asks = 0;
};

class Stats final : public testing_support::PlayerStatsStorageStub {
 public:
  void SetStat(EPlayerStatInt, std::int32_t) override {}
  void SetStat(EPlayerStatDateTime stat, engine::DateTime value) override {
    // Only the first-launch date is stored; writes to other dates are dropped and read back as
    // MinValue.
    if (stat == EPlayerStatDateTime::FirstTimeOpenUtc) firstOpen = value;
  }
  std::int32_t GetStat(EPlayerStatInt) const override { return 0; }
  engine::DateTime GetStat(EPlayerStatDateTime stat) const override {
    return stat == EPlayerStatDateTime::FirstTimeOpenUtc ? firstOpen : engine::DateTime::MinValue();
  }
  engine::TimeSpan TotalTimeInGame() const override { return {}; }
  engine::DateTime firstOpen = engine::DateTime::MinValue();
};

// The fakes are created by their member initializers before the constructor body runs, so the
// provider built there receives finished objects. Being declared last, the provider is also
// destroyed first.
struct Fixture {
  Fixture() {
    districts->index = 3;
    provider = std::make_unique<CommonCachedDataProvider>(
        SourceOf<IPremiumService>(premium), SourceOf<IUserAuthenticationController>(nullptr), SourceOf<IUserAccountController>(account),
        SourceOf<IPlayerStatsStorage>(stats), SourceOf<IEnergyController>(nullptr),
        SourceOf<IPlayerExperienceController>(nullptr), SourceOf<IDistrictsStorage>(districts),
        SourceOf<IDistrictsStatsStorage>(laps), SourceOf<IHeroController>(nullptr),
        SourceOf<IAuthorityController>(authority));
  }
  std::shared_ptr<Premium> premium = std::make_shared<Premium>();
  std::shared_ptr<Account> account = std::make_shared<Account>();
  std::shared_ptr<Stats> stats = std::make_shared<Stats>();
  std::shared_ptr<DistrictsStorageStub> districts = std::make_shared<DistrictsStorageStub>();
  std::shared_ptr<Laps> laps = std::make_shared<Laps>();
  std::shared_ptr<FakeAuthority> authority = std::make_shared<FakeAuthority>();
  std::unique_ptr<CommonCachedDataProvider> provider;
};

TEST(CommonCachedDataProviderTest, AReadBeforeTheFirstFillHasTheReadFieldsAndZerosElsewhere) {
  Fixture f;
  const AnalyticCommonData data = f.provider->GetAnalyticCommonData();
  EXPECT_EQ(data.AreaNum, 3);
  // The current district index, 3, is passed to the lap source: 3 * 10 + 1 = 31.
  EXPECT_EQ(data.LapNum, 31);
  EXPECT_EQ(data.BalanceAuthority, 55);
  EXPECT_TRUE(data.IsPremium);
  // These stay zero because the energy, experience and hero sources are null and no currency event
  // or level has been delivered.
  EXPECT_EQ(data.Power + data.BalanceEnergy + data.BalanceHard + data.BalanceSoft + data.MinigameTickets + data.Seeds +
                data.PlayerLevel,
            0);
  EXPECT_FALSE(data.Subscription.has_value());
  // Read again: the district and premium follow the sources.
  f.districts->index = 1;
  f.premium->active = false;
  EXPECT_EQ(f.provider->GetAnalyticCommonData().LapNum, 11);
  EXPECT_FALSE(f.provider->GetAnalyticCommonData().IsPremium);
}

TEST(CommonCachedDataProviderTest, CurrencyEventsSetTheirOwnBalanceOnly) {
  struct Case {
    EItemType type;
    // A pointer to member lets one loop check every balance and pick out the one this case should
    // change.
    std::int32_t AnalyticCommonData::*field;  // null: nothing changes
    bool error;
  };
  const std::vector<Case> cases = {
      {EItemType::RUB, &AnalyticCommonData::BalanceSoft, false},
      {EItemType::USD, &AnalyticCommonData::BalanceHard, false},
      {EItemType::Seeds, &AnalyticCommonData::Seeds, false},
      {EItemType::Energy, &AnalyticCommonData::BalanceEnergy, false},
      {EItemType::MinigameHubTickets, &AnalyticCommonData::MinigameTickets, false},
      {EItemType::Lootbox, nullptr, false},
      {EItemType::PvpTickets, nullptr, false},
      {static_cast<EItemType>(99), nullptr, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // A fresh capture and fixture for each case keep an earlier case's error or balance from
    // reaching the next one.
    engine::LogCapture log;
    Fixture f;
    CurrencyEvent event;
    event.after = Currency(c.type, 777);
    f.provider->OnCurrencyEvent(event);
    const AnalyticCommonData data = f.provider->GetAnalyticCommonData();
    for (auto field : {&AnalyticCommonData::BalanceSoft, &AnalyticCommonData::BalanceHard, &AnalyticCommonData::Seeds,
                       &AnalyticCommonData::BalanceEnergy, &AnalyticCommonData::MinigameTickets})
      EXPECT_EQ(data.*field, field == c.field ? 777 : 0);
    // Compared with the flag in both directions, so a known type that logs this error fails too.
    EXPECT_EQ(log.Contains(engine::LogType::Error, "ArgumentOutOfRangeException: Unhandled EItemType - 99"), c.error)
        << log.Dump();
  }
}

TEST(CommonCachedDataProviderTest, OnlyANewNonZeroLevelIsKeptAndAnnounced) {
  Fixture f;
  int raised = 0;
  f.provider->CachedLevelChanged().Subscribe([&] { ++raised; });
  f.provider->ActualizePlayerLevel(0);
  EXPECT_EQ(raised, 0);
  f.provider->ActualizePlayerLevel(4);
  // The repeated 4 equals the kept level, so it raises nothing and the count stays at 1.
  f.provider->ActualizePlayerLevel(4);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(f.provider->GetAnalyticCommonData().PlayerLevel, 4);
}

TEST(CommonCachedDataProviderTest, TheCreationDateIsTheAccountsElseTheFirstLaunchAndIsAskedAgainWhileZero) {
  Fixture f;
  EXPECT_EQ(f.provider->GetUserCreationDate().Ticks(), 0);
  EXPECT_EQ(f.provider->GetUserCreationDate().Ticks(), 0);
  // Neither source had a date, so nothing was kept and each of the two calls went back to the
  // account.
  EXPECT_EQ(f.account->asks, 2) << "a zero date counts as not found";
  const engine::DateTime firstOpen = engine::DateTime::FromUnixSeconds(1'600'000'000);
  f.stats->firstOpen = firstOpen;
  // The third call asks the account again, still gets zero and falls back to the first launch,
  // which is then kept.
  EXPECT_EQ(f.provider->GetUserCreationDate(), firstOpen);
  f.account->registered = engine::DateTime::FromUnixSeconds(1'500'000'000);
  EXPECT_EQ(f.provider->GetUserCreationDate(), firstOpen) << "once found it stays";
  // The fourth call answered from the kept date without asking the account, so the count stays at
  // 3 although a registration date now exists.
  EXPECT_EQ(f.account->asks, 3);

  // A second fixture is needed because the first provider already holds its date. Here both dates
  // are set before the first read, and the account's wins.
  Fixture g;
  g.account->registered = engine::DateTime::FromUnixSeconds(1'500'000'000);
  g.stats->firstOpen = firstOpen;
  EXPECT_EQ(g.provider->GetUserCreationDate(), g.account->registered);
}

}  // namespace common_cached_data_provider_tests
