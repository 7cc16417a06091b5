/*
 * Checks the providers that turn rewards into display records: currencies, event sprites,
 * buildings, monetization items and special offers. The fixture parses kBundles anew for each test
 * and shares one ScriptedAssets, one FakeLocalization and one bundle set among the providers that
 * a test builds. An asset key leads to a bundle through assets->names, assets->scripts decides how
 * loads of that key end, and assets->loads counts them. Tests await a task by running the harness,
 * then compare the record, the load count and the captured log. Both counts add up over a whole
 * test, so the expected numbers depend on the requests made before them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/IMapVisualProvider.h"
#include "core/RewardContainer.h"
#include "economy/tests/VisualTestSupport.h"
#include "economy/visuals/BuildingVisualProvider.h"
#include "economy/visuals/CurrencyVisualProvider.h"
#include "economy/visuals/MonetizationItemVisual.h"
#include "economy/visuals/SpecialOffersSo.h"
#include "engine/Exception.h"
#include "engine/LogCapture.h"
#include "engine/di/Container.h"
#include "engine/render/Sprite.h"
#include "engine/task/TaskCompletionSource.h"
#include "tests/support/FakeLocalization.h"
#include "tests/support/Harness.h"
#include "ui/items/ItemCommonVisualData.h"

namespace currency_visual_provider_tests {

using VisualTests::ScriptedAssets;
using Outcome = ScriptedAssets::Outcome;

// Energy twice (the first preset wins), RUB, no Subscription.
constexpr const char* kBundles = R"({
  "bundles": [
    {"name": "Currencies", "kind": "CurrencyIconBundle", "presets": [
      {"type": "Energy", "icons": [{"size": "Default", "sprite": "energy_big"}, {"size": "TextSymbolSize", "sprite": "energy_small"}]},
      {"type": "RUB", "icons": [{"size": "Default", "sprite": "rub_big"}]},
      {"type": "Energy", "icons": [{"size": "Default", "sprite": "energy_other"}]}
    ]},
    {"name": "Events", "kind": "EventIconBundle", "icons": [
      {"id": "gift", "sprite": "event_gift"}, {"id": "Gift", "sprite": "event_gift_upper"}
    ]},
    {"name": "BadType", "kind": "CurrencyIconBundle", "presets": [
      {"type": "Rubles", "icons": [{"size": "Default", "sprite": "x"}]}
    ]},
    {"name": "BadSize", "kind": "CurrencyIconBundle", "presets": [
      {"type": "RUB", "icons": [{"size": "Huge", "sprite": "x"}]}
    ]}
  ]
})";

// Builds a reward without payload or icon id, so a currency record can draw on nothing but its
// type and its range.
std::shared_ptr<const RewardContainer> Currency(EItemType type, std::int32_t min, std::int32_t max,
                                                std::string id = "reward") {
  return std::make_shared<RewardContainer>(std::move(id), std::nullopt, type, std::nullopt, min, max, 0, "",
                                           "");
}

// GoogleTest constructs this fixture anew for each test, so scripts, load counts and log lines do
// not carry over from one test to the next.
class CurrencyVisualTest : public ::testing::Test {
 protected:
  CurrencyVisualTest() {
    harness.Boot();
    // The keys bad_type and bad_size point at bundles that are refused while kBundles is parsed,
    // so their loads end without a usable bundle.
    assets->names = {
        {"currencies", "Currencies"}, {"events", "Events"}, {"bad_type", "BadType"}, {"bad_size", "BadSize"}};
    // Subscription has no term here on purpose: its name then comes back as the key between #
    // marks, which a test relies on.
    localization->terms[DeviceLanguage::English] = {{"Main/currency.name.energy", "Energy"},
                                                    {"Main/currency.name.rub", "Roubles"}};
  }

  // Each call gives a provider that has loaded nothing yet. The assets are shared, though, so two
  // providers for one key add to the same load count.
  std::shared_ptr<CurrencyVisualProvider> Provider(const std::string& key = "currencies") {
    return std::make_shared<CurrencyVisualProvider>(AssetReference(key), assets, localization, bundles);
  }

  // Runs the harness until the task is done and then takes its result, which rethrows the
  // exception of a failed task inside the test.
  template <class T>
  T Await(engine::Task<T> task) {
    harness.RunUntil([&task] { return task.IsCompleted(); });
    return task.Result();
  }

  testing_support::Harness harness;
  // Members are constructed in the order of their declaration. The log must stay above bundles,
  // because the refusals of BadType and BadSize are logged while bundles is initialised and a test
  // looks for them.
  engine::LogCapture log;
  std::shared_ptr<ScriptedAssets> assets = std::make_shared<ScriptedAssets>();
  std::shared_ptr<FakeLocalization> localization = std::make_shared<FakeLocalization>();
  std::shared_ptr<ItemVisualBundles> bundles = VisualTests::Bundles(kBundles);
};

TEST_F(CurrencyVisualTest, ConcurrentFirstCallsShareOneLoadOfTheBundle) {
  // A pending load stays open until the test completes assets->pending, which leaves time for a
  // second request to arrive while the first is still waiting.
  assets->scripts["currencies"] = {Outcome::Pending};
  auto provider = Provider();
  auto first = provider->GetCurrencyIconBundleAsync();
  auto second = provider->GetCurrencyViewData(EItemType::RUB, "5");
  EXPECT_FALSE(first.IsCompleted());
  // Both waiters finish inside this call: the next line checks them without running the harness in
  // between.
  assets->pending.TrySetResult(assets->Asset("currencies"));
  ASSERT_TRUE(first.IsCompleted() && second.IsCompleted());
  EXPECT_EQ(first.Result(), bundles->Find<CurrencyIconBundle>("Currencies"));
  EXPECT_EQ(second.Result()->Amount, "5");
  // A request made after the load has finished is served from the bundle already held, so the
  // count below stays at 1 after three requests.
  Await(provider->GetCurrencyViewData(EItemType::RUB, "6"));
  EXPECT_EQ(assets->loads["currencies"], 1);
  // One flag is recorded, matching the single load, and it is false.
  EXPECT_EQ(assets->quiet, std::vector<bool>{false});
}

TEST_F(CurrencyVisualTest, RecordsTakeTheNameIconsAndAmountOfTheirCurrency) {
  auto provider = Provider();
  auto fromContainer = Await(provider->GetCurrencyViewData(Currency(EItemType::Energy, 5, 10)));
  ASSERT_NE(fromContainer, nullptr);
  // The amount is the upper end of the range: 5 to 10 is shown as "10".
  EXPECT_EQ(fromContainer->Amount, "10");
  EXPECT_EQ(fromContainer->LocalizedName, "Energy");
  EXPECT_EQ(fromContainer->ItemType, EItemType::Energy);
  EXPECT_EQ(fromContainer->RarityIcon, nullptr);
  // Both icons come from the first Energy preset. If the later preset were merged in or won,
  // Default would be energy_other.
  const IconMap energy{{EItemSize::Default, engine::Sprites::Get("energy_big")},
                       {EItemSize::TextSymbolSize, engine::Sprites::Get("energy_small")}};
  EXPECT_EQ(*fromContainer->Icons, energy);

  auto fromText = Await(provider->GetCurrencyViewData(EItemType::Energy, "x2"));
  EXPECT_EQ(fromText->Amount, "x2");
  EXPECT_EQ(*fromText->Icons, energy);
  // Each record gets a map of its own, so a caller may change it without touching the bundle.
  EXPECT_NE(fromText->Icons.get(), fromContainer->Icons.get());

  // A known type without a preset still gets a record, with an empty icon map and an error in the
  // log. That differs from a bundle that could not be loaded, where the answer is null.
  auto missing = Await(provider->GetCurrencyViewData(EItemType::Subscription, "1"));
  ASSERT_NE(missing, nullptr);
  EXPECT_TRUE(missing->Icons->empty());
  EXPECT_EQ(missing->LocalizedName, "#Main/currency.name.subscription#");
  EXPECT_TRUE(
      log.Contains(engine::LogType::Error,
                   "Currencies (CurrencyIconBundle): No currency preset found for type Subscription"));

  // The null pointer is given its full type to select the overload for a single container.
  EXPECT_EQ(Await(provider->GetCurrencyViewData(std::shared_ptr<const RewardContainer>())), nullptr);
  EXPECT_TRUE(
      log.Contains(engine::LogType::Error, "CurrencyVisualProvider: RewardContainer must not be null."));
}

TEST_F(CurrencyVisualTest, AListGivesOneRecordPerContainerInInputOrder) {
  auto provider = Provider();
  // The null container in the middle keeps its place as a null record, so an index in the result
  // always refers to the same index in the input.
  auto list = Await(provider->GetCurrencyViewData(std::vector<std::shared_ptr<const RewardContainer>>{
      Currency(EItemType::RUB, 1, 100), nullptr, Currency(EItemType::Energy, 0, 3)}));
  ASSERT_EQ(list->size(), 3u);
  EXPECT_EQ((*list)[0]->LocalizedName, "Roubles");
  EXPECT_EQ((*list)[1], nullptr);
  EXPECT_EQ((*list)[2]->Amount, "3");
  EXPECT_TRUE(
      Await(provider->GetCurrencyViewData(std::vector<std::shared_ptr<const RewardContainer>>{}))->empty());
  // Two list requests, one with three entries and one with none, cost one load between them.
  EXPECT_EQ(assets->loads["currencies"], 1);
}

// One unknown name refuses the whole bundle rather than just the preset that contains it, so Find
// returns null for it.
TEST_F(CurrencyVisualTest, ABundleNamingAnUnknownTypeOrSizeIsRefusedAndItsProviderHasNoBundle) {
  EXPECT_TRUE(log.ContainsPart("The bundle 'BadType' of test bundles is refused: 'Rubles' is no item type"));
  EXPECT_TRUE(log.ContainsPart("The bundle 'BadSize' of test bundles is refused: 'Huge' is no icon size"));
  EXPECT_EQ(bundles->Find<CurrencyIconBundle>("BadType"), nullptr);
  for (const char* key : {"bad_type", "bad_size"}) {
    SCOPED_TRACE(key);
    EXPECT_EQ(Await(Provider(key)->GetCurrencyViewData(EItemType::RUB, "1")), nullptr);
  }
  // The loop makes one request on each of two providers, which gives two log lines.
  EXPECT_EQ(log.Count("CurrencyVisualProvider: failed to load CurrencyIconBundle."), 2u);
}

// An empty key counts as not configured. The provider then answers null without asking the assets
// for anything, and no back-off silences the message on the second request.
TEST_F(CurrencyVisualTest, AnUnconfiguredReferenceIsLoggedOnEveryRequest) {
  auto provider = Provider("");
  for (int i = 0; i < 2; ++i) EXPECT_EQ(Await(provider->GetCurrencyViewData(EItemType::RUB, "1")), nullptr);
  EXPECT_EQ(log.Count("CurrencyVisualProvider: _currencyIconBundleReference is not configured."), 2u);
  EXPECT_TRUE(assets->loads.empty());
}

// The bundle that failed to arrive is asked for again once the back-off has passed, 1 s and then twice as
// long after each further failure; requests in between answer none without loading.
TEST_F(CurrencyVisualTest, ALoadWithoutBundleIsTriedAgainAfterADoublingBackOff) {
  // A script is used up one outcome per load, so the first and second loads fail and the third
  // delivers the bundle.
  assets->scripts["currencies"] = {Outcome::Fail, Outcome::Fail, Outcome::Load};
  auto provider = Provider();
  // The seconds are waited from the previous step, not from the start. The steps therefore fall at
  // 0, 0.5, 1.1, 2.6, 3.2 and 103.2 s. The expected load count is the running total, which shows
  // whether a step asked the assets again.
  auto at = [&](double seconds, int loads, bool got) {
    harness.RunFor(seconds);
    SCOPED_TRACE(seconds);
    auto record = Await(provider->GetCurrencyViewData(EItemType::RUB, "1"));
    EXPECT_EQ(record != nullptr, got);
    EXPECT_EQ(assets->loads["currencies"], loads);
  };
  at(0, 1, false);
  at(0.5, 1, false);
  at(0.6, 2, false);  // 1.1 s after the first failure
  at(1.5, 2, false);  // the second back-off is 2 s
  // At 3.2 s, 2.1 s have passed since the second failure at 1.1 s, so the 2 s back-off is over.
  at(0.6, 3, true);
  // Once the bundle has arrived it is kept, however much time passes.
  at(100, 3, true);
  // The message is logged for each answer without a bundle, not for each load: four steps answered
  // none, though just two of them loaded.
  EXPECT_EQ(log.Count("CurrencyVisualProvider: failed to load CurrencyIconBundle."), 4u);
}

// A load that throws is treated differently from one that ends without a bundle: the exception
// reaches those waiting, and no back-off follows.
TEST_F(CurrencyVisualTest, AThrownLoadFailsEveryWaiterAndTheNextRequestLoadsAgain) {
  assets->scripts["currencies"] = {Outcome::Pending};
  auto provider = Provider();
  auto first = provider->GetCurrencyIconBundleAsync();
  auto second = provider->GetCurrencyIconBundleAsync();
  assets->pending.TrySetException(std::runtime_error("bundle is corrupt"));
  EXPECT_THROW(first.Result(), std::runtime_error);
  EXPECT_THROW(second.Result(), std::runtime_error);
  // No time is run between the failure and this request, yet it loads at once. The script held a
  // single outcome, and a load after its end succeeds.
  EXPECT_NE(Await(provider->GetCurrencyIconBundleAsync()), nullptr);
  EXPECT_EQ(assets->loads["currencies"], 2);
}

TEST_F(CurrencyVisualTest, EventSpritesMatchTheirIdExactly) {
  EventVisualProvider provider(AssetReference("events"), assets, bundles);
  // Taken as a baseline so that the later comparison shows that an unknown id adds no error:
  // "GIFT" differs from both entries in case and simply answers null.
  const std::size_t errors = log.Count(engine::LogType::Error);
  EXPECT_EQ(Await(provider.GetEventSprite("gift")), engine::Sprites::Get("event_gift"));
  EXPECT_EQ(Await(provider.GetEventSprite("Gift")), engine::Sprites::Get("event_gift_upper"));
  EXPECT_EQ(Await(provider.GetEventSprite("GIFT")), nullptr);
  EXPECT_EQ(log.Count(engine::LogType::Error), errors);
  // A new provider is used so that the failure does not depend on what the first one already
  // holds. The script may be set after construction because the load starts with the request.
  EventVisualProvider failing(AssetReference("events"), assets, bundles);
  assets->scripts["events"] = {Outcome::Fail};
  EXPECT_EQ(Await(failing.GetEventSprite("gift")), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "EventVisualProvider: failed to load EventIconBundle."));
  // A default reference has no key and is reported as not configured.
  EventVisualProvider unset(AssetReference(), assets, bundles);
  EXPECT_EQ(Await(unset.GetEventSprite("gift")), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogType::Error,
                           "EventVisualProvider: _eventIconBundleReference is not configured."));
}

// Banners by index per building type; each answers when the test releases it.
class LateBanners final : public IMapVisualProvider {
 public:
  // Records the request and returns a task that is still open. The copy kept in waiting completes
  // the same task as the local source, which is what lets Release answer it later.
  engine::Task<std::shared_ptr<engine::Sprite>> GetBannerSprite(std::int32_t bannerId,
                                                                EItemType type) override {
    asked.push_back({bannerId, type});
    engine::TaskCompletionSource<std::shared_ptr<engine::Sprite>> banner;
    waiting.push_back(banner);
    return banner.Task();
  }
  // The index counts requests in the order they were made. The sprite name is built from the
  // recorded arguments, so Business with index 2 becomes "Business_banner_2" and a mix-up of
  // requests shows in the icon.
  void Release(std::size_t i) {
    waiting[i].TrySetResult(engine::Sprites::Get(engine::Enum::ToString(asked[i].second) + "_banner_" +
                                                 std::to_string(asked[i].first)));
  }
  // Runs parallel to waiting: entry i in both belongs to the same request, so they must grow
  // together.
  std::vector<std::pair<std::int32_t, EItemType>> asked;
  engine::Task<std::shared_ptr<engine::Sprite>> GetMapSprite() override { return engine::Task<std::shared_ptr<engine::Sprite>>::FromResult(nullptr); }
  engine::Task<std::shared_ptr<engine::Sprite>> GetFightLocationSprite(std::int32_t) override { return GetMapSprite(); }
  engine::Task<std::shared_ptr<engine::Sprite>> GetRandomFightLocationSprite() override { return GetMapSprite(); }
  engine::Task<std::int32_t> GetRandomFightLocationIndex() override { return engine::Task<std::int32_t>::FromResult(0); }
  void ReleaseFightLocations() override {}
  std::vector<engine::TaskCompletionSource<std::shared_ptr<engine::Sprite>>> waiting;
};

// The icon id carries the banner index as text: "2" asks for banner 2 of the building's type.
std::shared_ptr<const RewardContainer> Building(EItemType type, std::string iconId) {
  return std::make_shared<RewardContainer>("b", std::nullopt, type, std::nullopt, 1, 1, 0, std::move(iconId),
                                           "");
}

TEST_F(CurrencyVisualTest, BuildingVisualsShowTheirBannerInInputOrderWhateverOrderBannersArrive) {
  auto banners = std::make_shared<LateBanners>();
  BuildingVisualProvider provider(engine::di::Lazy<IMapVisualProvider>([banners] { return banners; }));
  auto list = provider.CreateViewData(
      std::vector<RewardContainerRef>{Building(EItemType::Business, "2"), Building(EItemType::Store, "0")});
  // Both banners are requested before either has arrived. A provider that awaited them one by one
  // would have asked for just one here.
  ASSERT_EQ(banners->asked.size(), 2u);
  // The second banner arrives first. The list has to stay open until the other one is there, and
  // must still place each icon by its input position.
  banners->Release(1);
  EXPECT_FALSE(list.IsCompleted());
  banners->Release(0);
  ASSERT_TRUE(list.IsSucceeded());
  const auto& visuals = *list.Result();
  ASSERT_EQ(visuals.size(), 2u);
  EXPECT_EQ(visuals[0]->Icon, engine::Sprites::Get("Business_banner_2"));
  EXPECT_EQ(visuals[1]->Icon, engine::Sprites::Get("Store_banner_0"));
  EXPECT_EQ(visuals[0]->LocalizedName, "Localization is not implemented");
  EXPECT_EQ(visuals[1]->ItemType, EItemType::Kiosk);

  // The whole text has to be a number: an empty id, letters and a number with a trailing letter
  // are all refused.
  for (const char* bad : {"", "abc", "2x"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(provider.CreateViewData(Building(EItemType::Kiosk, bad)).Result(), engine::FormatError);
    // The list call itself does not throw; the error is kept in the task and appears when its
    // result is read.
    auto failing = provider.CreateViewData(
        std::vector<RewardContainerRef>{Building(EItemType::Kiosk, "1"), Building(EItemType::Kiosk, bad)});
    // The building with id "1" made the latest request, since the bad id fails before a banner
    // index exists. Answering it leaves no open banner for the list to wait on.
    banners->Release(banners->asked.size() - 1);
    EXPECT_THROW(failing.Result(), engine::FormatError);
  }
}

TEST_F(CurrencyVisualTest, MonetizationVisualsAreAPlaceholderAnsweringNone) {
  MonetizationVisualProvider provider(Provider());
  EXPECT_EQ(Await(provider.CreateMonetizationViewData(Currency(EItemType::Ads, 1, 1))), nullptr);
  EXPECT_EQ(Await(provider.CreateMonetizationViewData(std::vector<RewardContainerRef>{})), nullptr);
  EXPECT_EQ(log.Count("NotImplementedException"), 2u);
}

TEST_F(CurrencyVisualTest, SpecialOfferVisualsTakeTheOffersIconAndNameAndRefuseAnEmptyPayload) {
  auto offers = std::make_shared<SpecialOffersSo>();
  // Just StarterPack has an icon entry, which leaves PremiumPack to show the case without one.
  offers->_specialOfferIconInfos = {{AssetReference("starter_icon"), ESpecialOfferType::StarterPack}};
  assets->names["starter_icon"] = "offer_starter";
  // The key ends in the offer type's name in lower case: StarterPack becomes starterpack.
  localization->terms[DeviceLanguage::English]["Main/specialOffer.name.starterpack"] = "Starter pack";
  SpecialOfferVisualProvider provider(engine::di::Lazy<SpecialOffersSo>([offers] { return offers; }),
                                      localization, assets);
  auto offer = [](std::optional<std::vector<std::string>> payload) {
    return std::make_shared<RewardContainer>("o", std::move(payload), EItemType::SpecialOffer, std::nullopt,
                                             1, 1, 0, "", "");
  };
  // The first payload entry names the offer type; the extra "x" has no effect.
  auto starter = Await(provider.GetSpecialOfferViewData(offer(std::vector<std::string>{"StarterPack", "x"})));
  EXPECT_EQ(starter->LocalizedName, "Starter pack");
  EXPECT_EQ(starter->icon, engine::Sprites::Get("offer_starter"));
  // An offer without an icon entry still gets a record, with a null icon and its key between #
  // marks as the name.
  auto premium = Await(provider.GetSpecialOfferViewData(offer(std::vector<std::string>{"PremiumPack"})));
  EXPECT_EQ(premium->icon, nullptr);
  EXPECT_EQ(premium->LocalizedName, "#Main/specialOffer.name.premiumpack#");
  // A missing payload, an empty one and a name in the wrong case all fail. Type names are matched
  // with their case, so "starterpack" is not StarterPack.
  for (auto payload : {std::optional<std::vector<std::string>>(), std::optional(std::vector<std::string>{}),
                       std::optional(std::vector<std::string>{"starterpack"})}) {
    EXPECT_ANY_THROW(provider.GetSpecialOfferViewData(offer(payload)).Result());
  }
  // A null container is logged and answered with null, unlike a container with a bad payload,
  // which throws.
  EXPECT_EQ(Await(provider.GetSpecialOfferViewData(nullptr)), nullptr);
  EXPECT_TRUE(
      log.Contains(engine::LogType::Error, "SpecialOfferVisualProvider: RewardContainer must not be null."));
  // The single load belongs to the StarterPack request; the other requests never reached this
  // icon.
  EXPECT_EQ(assets->loads["starter_icon"], 1);
}

}  // namespace currency_visual_provider_tests
