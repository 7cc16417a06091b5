/*
 * Checks how the provider that serves the assets is chosen, from the settings table, the saved
 * route, the country look-up and the device region to the resolver that joins them. A resolver
 * takes its starting provider from settings and preferences when it is built; ResolveAsync then
 * finds a country, maps it through the route table, probes the provider and saves the outcome. A
 * cached country or the deadline freezes the provider for the run, and a later answer only
 * rewrites the cache. Preferences are shared by all objects, so tests clear or fill them before
 * building a resolver.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/cdn/CdnRoutingSettings.h"
#include "content/cdn/DeviceRegionProvider.h"
#include "content/cdn/EngineCloudCdnProvider.h"
#include "content/cdn/GeoCdnRouteResolver.h"
#include "content/cdn/GeoCountryProvider.h"
#include "content/cdn/PlayerPrefsCdnRouteCache.h"
#include "content/cdn/YandexCdnProvider.h"
#include "engine/Application.h"
#include "engine/DateTime.h"
#include "engine/LogCapture.h"
#include "engine/Prefs.h"
#include "engine/fs/File.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "sdk/core/SdkSettings.h"
#include "sdk/http/FakeHttpClient.h"
#include "startup/foundation/StartupBlackBox.h"
#include "tests/support/CodecTestSupport.h"
#include "tests/support/Harness.h"
#include "tests/support/SourceTree.h"

namespace cdn_routing_tests {

using sdk::http::FakeAnswer;
using sdk::http::FakeHttpClient;
using sdk::http::Method;
using testing_support::Harness;

// The look-up service's answers: one per call, or a wait that a test ends.
class ScriptedGeo final : public IGeoCountryProvider {
 public:
  engine::Task<std::optional<std::string>> GetCountryCodeAsync() override {
    ++calls;
    // A set `pending` wins over `answer`. It has to be set before the call, since the choice is
    // made when the task is created.
    if (pending) return pending->Task();
    return engine::Task<std::optional<std::string>>::FromResult(answer);
  }
  std::optional<std::string> answer;
  std::optional<engine::TaskCompletionSource<std::optional<std::string>>> pending;
  int calls = 0;
};

class FixedRegion final : public IDeviceRegionProvider {
 public:
  std::optional<std::string> GetCountryCode() override { return code; }
  std::optional<std::string> code;
};

// Both providers are alive by default, so a test that leaves the flags alone sees no switch caused
// by the probe.
class ScriptedProbe final : public ICdnReachabilityProbe {
 public:
  engine::Task<bool> IsReachableAsync(ECdnProvider provider) override {
    probed.push_back(provider);
    return engine::Task<bool>::FromResult(provider == ECdnProvider::Yandex ? yandexAlive : engineCloudAlive);
  }
  bool yandexAlive = true;
  bool engineCloudAlive = true;
  std::vector<ECdnProvider> probed;
};

// RU, BY, KZ to Yandex, everything else to the engine cloud, as the shipped table routes.
std::shared_ptr<CdnRoutingSettings> ShippedRoutes() {
  auto s = std::make_shared<CdnRoutingSettings>();
  // The star row stays last because rows are tried in order and it matches any country.
  s->_countryRoutes = {{"RU", ECdnProvider::Yandex},
                       {"BY", ECdnProvider::Yandex},
                       {"KZ", ECdnProvider::Yandex},
                       {"*", ECdnProvider::EngineCloud}};
  return s;
}

class CdnRouting : public ::testing::Test {
 protected:
  // The temporary path and the cleared black box are in place before Boot, so booting does not
  // start from what another test left.
  CdnRouting() {
    engine::Application::Testing::SetPersistentDataPath(folder.Path());
    StartupBlackBox::Testing::Reset();
    h.Boot();
  }
  // This body runs before the members are destroyed, so the application is reset while the folder
  // object still exists.
  ~CdnRouting() override {
    StartupBlackBox::Testing::Reset();
    engine::Application::Testing::Reset();
  }

  // Works on settings and preferences as they stand, so both must be prepared first. A second call
  // acts like a new run of the game on the same saved data.
  std::shared_ptr<GeoCdnRouteResolver> Make() {
    cache = std::make_shared<PlayerPrefsCdnRouteCache>(settings);
    std::vector<std::shared_ptr<ICdnProvider>> providers{
        std::make_shared<YandexCdnProvider>(settings->Yandex()),
        std::make_shared<EngineCloudCdnProvider>(settings->EngineCloud())};
    return std::make_shared<GeoCdnRouteResolver>(settings, geo, region, cache, providers, probe);
  }
  void Await(engine::Task<> task) {
    // A failed ASSERT leaves only this function; the calling test goes on.
    ASSERT_TRUE(h.RunUntil([&] { return task.IsCompleted(); }));
    task.Result();
  }
  // A route saved by an earlier run, `ageDays` ago.
  static void Remember(const std::string& country, const std::string& provider, double ageDays = 1) {
    // An empty text leaves the key as it was and does not store a blank.
    if (!country.empty()) engine::Prefs::SetString(PlayerPrefsCdnRouteCache::CountryKey, country);
    if (!provider.empty()) engine::Prefs::SetString(PlayerPrefsCdnRouteCache::ProviderKey, provider);
    // The cast comes after the multiplication, so parts of a day count: 0.5 gives a stamp 43'200 s
    // back.
    const auto saved = engine::DateTime::UtcNow().ToUnixSeconds() - static_cast<std::int64_t>(ageDays * 86'400);
    engine::Prefs::SetString(PlayerPrefsCdnRouteCache::SavedAtKey, std::to_string(saved));
  }

  codec_test::TempFolder folder;
  Harness h;
  std::shared_ptr<CdnRoutingSettings> settings = ShippedRoutes();
  std::shared_ptr<ScriptedGeo> geo = std::make_shared<ScriptedGeo>();
  std::shared_ptr<FixedRegion> region = std::make_shared<FixedRegion>();
  std::shared_ptr<ScriptedProbe> probe = std::make_shared<ScriptedProbe>();
  std::shared_ptr<PlayerPrefsCdnRouteCache> cache;
};

TEST(CdnRoutingSettingsTest, ResolveProviderWalksTheTableInOrder) {
  const std::vector<CountryRoute> shipped = ShippedRoutes()->_countryRoutes;
  const std::vector<CountryRoute> starFirst = {{"*", ECdnProvider::EngineCloud}, {"RU", ECdnProvider::Yandex}};
  const std::vector<CountryRoute> blanks = {{" by ", ECdnProvider::EngineCloud}};
  // An empty code gives the default, Yandex, and does not reach the star row, which would give
  // EngineCloud. Blanks are ignored in the asked code and in the row's, so "BY" meets " by ".
  // Without a star row, "US" also ends at the default.
  struct Case {
    const char* name;
    std::vector<CountryRoute> routes;
    std::string code;
    ECdnProvider expected;
  } cases[] = {
      {"an empty table sends everyone to the default", {}, "US", ECdnProvider::Yandex},
      {"a listed country", shipped, "KZ", ECdnProvider::Yandex},
      {"case and blanks of the code", shipped, " ru ", ECdnProvider::Yandex},
      {"the star row catches the rest", shipped, "DE", ECdnProvider::EngineCloud},
      {"a first star row shadows the countries after it", starFirst, "RU", ECdnProvider::EngineCloud},
      {"blanks of the row's code", blanks, "BY", ECdnProvider::EngineCloud},
      {"an empty code is the default", shipped, "", ECdnProvider::Yandex},
      {"no match without a star row is the default", blanks, "US", ECdnProvider::Yandex},
  };
  for (const auto& c : cases) {
    CdnRoutingSettings s;
    s._countryRoutes = c.routes;
    EXPECT_EQ(s.ResolveProvider(c.code), c.expected) << c.name;
  }
}

TEST(CdnRoutingSettingsTest, BadFilesGiveTheDefaultsAndBadRoutesAreSkipped) {
  codec_test::TempFolder dir;
  const auto sdk = sdk::SdkSettings::FromJson(
      {{"cdn", {{"geoServiceUrl", "https://geo.test/country"}, {"yandexPrefix", "https://y.test/p"}}}});
  const std::string path = dir.Path() + "/cdn_routing.json";
  {
    // The text breaks off after it has set the flag to false. The flag must still come out true,
    // so nothing of a half-read file may be kept.
    engine::fs::WriteAllText(path, R"({"_enabled": false, "_countryRoutes": [)");
    engine::LogCapture log;
    const auto s = CdnRoutingSettings::LoadFrom(path, *sdk);
    EXPECT_TRUE(s->_enabled) << "defaults";
    EXPECT_EQ(s->ResolveDeadlineSeconds(), 8);
    EXPECT_TRUE(log.ContainsPart(path)) << log.Dump();
    EXPECT_EQ(s->GeoServiceUrl(), "https://geo.test/country") << "hosts still come from the sdk settings";
  }
  {
    // RU has no provider and BY names an unknown one, so each costs a warning and is skipped,
    // leaving KZ alone. The file gives no Yandex prefix, so that one comes from the sdk settings.
    engine::fs::WriteAllText(path, R"({"_enabled": true, "_defaultProvider": "EngineCloud",
      "_engineCloud": {"UrlPrefix": "https://e.test/env"},
      "_countryRoutes": [{"CountryCode": "RU"}, {"CountryCode": "BY", "Provider": "Akamai"},
                         {"CountryCode": "KZ", "Provider": "Yandex"}]})");
    engine::LogCapture log;
    const auto s = CdnRoutingSettings::LoadFrom(path, *sdk);
    ASSERT_EQ(s->CountryRoutes().size(), 1u);
    EXPECT_EQ(s->CountryRoutes()[0].CountryCode, "KZ");
    EXPECT_EQ(s->DefaultProvider(), ECdnProvider::EngineCloud);
    EXPECT_EQ(s->Yandex()->UrlPrefix, "https://y.test/p");
    EXPECT_EQ(s->EngineCloud()->UrlPrefix, "https://e.test/env") << "the file's own prefix wins";
    EXPECT_EQ(log.Count(engine::LogType::Warning), 2u) << log.Dump();
    EXPECT_TRUE(log.ContainsPart("the route of 'BY' names no provider")) << log.Dump();
  }
}

// Reads the real settings file, so a change to its switch or its routes shows up here.
// ResolveProvider answers from the table even while routing is off.
TEST(CdnRoutingSettingsTest, TheShippedSettingsAreOffWithTheFourRoutes) {
  const auto s = CdnRoutingSettings::LoadFrom(testing_support::ShippedDataFolder() + "/settings/cdn_routing.json",
                                              *sdk::SdkSettings::FromJson(nlohmann::json::object()));
  EXPECT_FALSE(s->Enabled());
  EXPECT_EQ(s->ResolveProvider("by"), ECdnProvider::Yandex);
  EXPECT_EQ(s->ResolveProvider("FR"), ECdnProvider::EngineCloud);
  EXPECT_EQ(s->CountryRoutes().size(), 4u);
}

TEST_F(CdnRouting, TheStartingProviderComesFromTheCacheCountryFirst) {
  struct Case {
    const char* name;
    bool enabled;
    std::string country, provider;
    ECdnProvider expected;
  } cases[] = {
      {"disabled keeps the default", false, "DE", "EngineCloud", ECdnProvider::Yandex},
      {"a cached country wins over a cached provider", true, "RU", "EngineCloud", ECdnProvider::Yandex},
      {"the cached country's route", true, "DE", "", ECdnProvider::EngineCloud},
      {"a cached provider alone", true, "", "EngineCloud", ECdnProvider::EngineCloud},
      {"an unknown cached provider counts as none", true, "", "Akamai", ECdnProvider::Yandex},
  };
  for (const auto& c : cases) {
    // Needed for each case, since Remember would leave the previous case's country in place when
    // the next one has none.
    engine::Prefs::DeleteAll();
    settings->_enabled = c.enabled;
    Remember(c.country, c.provider);
    // No resolve runs here: the provider must be right as soon as the resolver is built. In the
    // second case RU's route, Yandex, beats the saved EngineCloud.
    EXPECT_EQ(Make()->CurrentProvider(), c.expected) << c.name;
  }
}

TEST_F(CdnRouting, ACachedCountryFreezesTheRunButTheBackgroundDecisionRewritesTheCache) {
  Remember("RU", "Yandex");
  geo->answer = "US";
  engine::LogCapture log;
  auto resolver = Make();
  Await(resolver->ResolveAsync());
  // The decision may go on in the background after the awaited task ends; these frames give it
  // time to reach the cache.
  h.RunFrames(2);
  EXPECT_EQ(resolver->CurrentProvider(), ECdnProvider::Yandex);
  EXPECT_TRUE(resolver->IsDecisionFrozen());
  EXPECT_TRUE(log.ContainsPart("[BlackBox] cdn_route_cached Yandex")) << log.Dump();
  EXPECT_TRUE(log.ContainsPart("[BlackBox] cdn_route US:Geo:EngineCloud:late")) << log.Dump();
  // US goes through the star row to EngineCloud, and both values are stored for the next run while
  // this one stays on Yandex.
  EXPECT_EQ(engine::Prefs::GetString(PlayerPrefsCdnRouteCache::CountryKey), "US");
  EXPECT_EQ(engine::Prefs::GetString(PlayerPrefsCdnRouteCache::ProviderKey), "EngineCloud");
  EXPECT_FALSE(log.ContainsPart("route changed")) << log.Dump();
}

TEST_F(CdnRouting, TheFirstDecisionMovesTheProviderAndIsCached) {
  // Only a provider is saved. Without a country the run is not frozen, so the answer DE can still
  // move it to EngineCloud.
  Remember("", "Yandex");
  geo->answer = "DE";
  engine::LogCapture log;
  auto resolver = Make();
  Await(resolver->ResolveAsync());
  EXPECT_EQ(resolver->CurrentProvider(), ECdnProvider::EngineCloud);
  EXPECT_EQ(resolver->CurrentProviderDisplayCode(), "E");
  EXPECT_FALSE(resolver->IsDecisionFrozen());
  EXPECT_TRUE(log.ContainsPart("[CDN] route changed: country=DE source=Geo provider=Yandex->EngineCloud")) << log.Dump();
  EXPECT_TRUE(log.ContainsPart("[BlackBox] cdn_route DE:Geo:EngineCloud t_ms")) << log.Dump();
  EXPECT_EQ(engine::Prefs::GetString(PlayerPrefsCdnRouteCache::CountryKey), "DE");
}

TEST_F(CdnRouting, TheDeadlineFreezesTheStartProviderOnRealTimeAndTheLateDecisionOnlyCaches) {
  // At scale 0 the game clock stands still, so only a deadline on real time can fire.
  engine::Time::SetTimeScale(0);
  geo->pending.emplace();
  engine::LogCapture log;
  auto resolver = Make();
  engine::Task<> resolve = resolver->ResolveAsync();
  // 7.9 s is just short of the 8 s deadline; the next 0.2 s passes it.
  h.RunFor(7.9);
  EXPECT_FALSE(resolve.IsCompleted()) << "the deadline counts real time, whatever the time scale";
  h.RunFor(0.2);
  ASSERT_TRUE(resolve.IsCompleted());
  EXPECT_TRUE(resolver->IsDecisionFrozen());
  EXPECT_TRUE(log.ContainsPart("[BlackBox] cdn_route_timeout Yandex")) << log.Dump();
  EXPECT_TRUE(log.ContainsPart("[CDN] resolve не уложился в 8s, идём с Yandex")) << log.Dump();

  // The look-up outlives the deadline: its late answer, FR, is still routed to EngineCloud and
  // saved, but the current provider does not move.
  geo->pending->TrySetResult(std::optional<std::string>("FR"));
  h.RunFrames(2);
  EXPECT_EQ(resolver->CurrentProvider(), ECdnProvider::Yandex);
  EXPECT_TRUE(log.ContainsPart("[BlackBox] cdn_route FR:Geo:EngineCloud:late")) << log.Dump();
  EXPECT_EQ(engine::Prefs::GetString(PlayerPrefsCdnRouteCache::ProviderKey), "EngineCloud");
  engine::Time::SetTimeScale(1);
}

TEST_F(CdnRouting, TheProbeSwitchesAwayFromADeadProviderAndKeepsItWhenAllAreDead) {
  struct Case {
    bool engineCloudAlive;
    ECdnProvider expected;
    std::string crumb;
  } cases[] = {
      {true, ECdnProvider::EngineCloud, "[BlackBox] cdn_probe_switch Yandex->EngineCloud"},
      {false, ECdnProvider::Yandex, "[BlackBox] cdn_probe_all_dead Yandex"},
  };
  for (const auto& c : cases) {
    // The RU saved by the first case would otherwise count as a cached country in the second and
    // freeze its provider.
    engine::Prefs::DeleteAll();
    StartupBlackBox::Testing::Reset();
    probe->yandexAlive = false;
    probe->engineCloudAlive = c.engineCloudAlive;
    // RU routes to Yandex, which is dead in both cases, so the outcome depends on the other
    // provider alone.
    geo->answer = "RU";
    engine::LogCapture log;
    auto resolver = Make();
    Await(resolver->ResolveAsync());
    EXPECT_EQ(resolver->CurrentProvider(), c.expected);
    EXPECT_TRUE(log.ContainsPart(c.crumb)) << log.Dump();
    // What is saved is the provider after the probe, not the one the route gave: EngineCloud in
    // the first case.
    EXPECT_EQ(engine::Prefs::GetString(PlayerPrefsCdnRouteCache::ProviderKey), engine::Enum::ToString(c.expected));
  }
}

TEST_F(CdnRouting, CountrySourcesFallBackFromGeoToCacheToDeviceRegion) {
  region->code = "KZ";
  engine::LogCapture log;
  // The look-up has no answer and no country is saved, so KZ from the device decides.
  Await(Make()->ResolveAsync());
  EXPECT_TRUE(log.ContainsPart("[BlackBox] cdn_route KZ:DeviceRegion:Yandex")) << log.Dump();
  EXPECT_FALSE(engine::Prefs::HasKey(PlayerPrefsCdnRouteCache::CountryKey)) << "only a geo answer is cached";

  // The first part saved no country, so with the region switched off no source is left: the crumb
  // shows "?" and the default provider.
  settings->_useDeviceRegionFallback = false;
  StartupBlackBox::Testing::Reset();
  engine::LogCapture none;
  Await(Make()->ResolveAsync());
  EXPECT_TRUE(none.ContainsPart("[BlackBox] cdn_route ?:Default:Yandex")) << none.Dump();
}

TEST_F(CdnRouting, SwitchingCyclesAndSavesAndDisabledRoutingWritesNothing) {
  auto resolver = Make();
  // With two providers the second switch comes back to the first. Each switch is saved at once,
  // and a choice made by hand freezes the decision.
  EXPECT_EQ(resolver->SwitchToNextProvider(), ECdnProvider::EngineCloud);
  EXPECT_EQ(engine::Prefs::GetString(PlayerPrefsCdnRouteCache::ProviderKey), "EngineCloud");
  EXPECT_EQ(resolver->SwitchToNextProvider(), ECdnProvider::Yandex);
  EXPECT_EQ(engine::Prefs::GetString(PlayerPrefsCdnRouteCache::ProviderKey), "Yandex");
  EXPECT_TRUE(resolver->IsDecisionFrozen());

  engine::Prefs::DeleteAll();
  settings->_enabled = false;
  // With routing off, a switch returns the unchanged default, and resolving saves no provider,
  // leaves no crumb and starts no look-up.
  auto off = Make();
  engine::LogCapture log;
  EXPECT_EQ(off->SwitchToNextProvider(), ECdnProvider::Yandex);
  Await(off->ResolveAsync());
  EXPECT_FALSE(engine::Prefs::HasKey(PlayerPrefsCdnRouteCache::ProviderKey));
  EXPECT_FALSE(log.ContainsPart("[BlackBox]")) << log.Dump();
  EXPECT_EQ(geo->calls, 0);
}

TEST_F(CdnRouting, ManyCallsShareOneResolution) {
  geo->pending.emplace();
  auto resolver = Make();
  engine::Task<> first = resolver->ResolveAsync();
  // This call comes while the look-up is open, and the third one after it has ended; a single
  // look-up must serve them all.
  engine::Task<> second = resolver->ResolveAsync();
  geo->pending->TrySetResult(std::optional<std::string>("RU"));
  Await(first);
  Await(second);
  Await(resolver->ResolveAsync());
  EXPECT_EQ(geo->calls, 1);
}

TEST_F(CdnRouting, TheCacheExpiresByItsStamp) {
  // A stamp 1 day old is inside 14 days, one 15 days old is not, and one an hour ahead is refused
  // as well. A lifetime of 0 is decided before the stamp matters, so even "yesterday" passes.
  struct Case {
    const char* name;
    int lifetimeDays;
    std::string stamp;
    bool expired;
  } cases[] = {
      {"a day old", 14, std::to_string(engine::DateTime::UtcNow().ToUnixSeconds() - 86'400), false},
      {"older than the lifetime", 14, std::to_string(engine::DateTime::UtcNow().ToUnixSeconds() - 15 * 86'400), true},
      {"saved in the future", 14, std::to_string(engine::DateTime::UtcNow().ToUnixSeconds() + 3600), true},
      {"not a number", 14, "yesterday", true},
      {"a lifetime of 0 never expires", 0, "yesterday", false},
  };
  for (const auto& c : cases) {
    settings->_routeCacheLifetimeDays = c.lifetimeDays;
    engine::Prefs::SetString(PlayerPrefsCdnRouteCache::CountryKey, "RU");
    engine::Prefs::SetString(PlayerPrefsCdnRouteCache::SavedAtKey, c.stamp);
    PlayerPrefsCdnRouteCache routeCache(settings);
    EXPECT_EQ(routeCache.IsExpired(), c.expired) << c.name;
    EXPECT_EQ(routeCache.LoadCountryCode().has_value(), !c.expired) << c.name;
    EXPECT_TRUE(engine::Prefs::HasKey(PlayerPrefsCdnRouteCache::CountryKey)) << "nothing is deleted";
  }
}

TEST_F(CdnRouting, TheLookUpRetriesAHalfSecondLaterAndNormalizesTheCode) {
  // Each case ends after two requests: an answer that cannot be used counts as a failed attempt,
  // be it for its status, its format or the length of the code. The number in the crumb is the
  // attempt, so "1:" marks the first failure and "giveup 2:" the end.
  struct Case {
    const char* name;
    std::vector<FakeAnswer> answers;
    std::optional<std::string> expected;
    std::string crumb;
  } cases[] = {
      {"a failed first attempt, then blanks and lower case",
       {FakeAnswer::Status(500), FakeAnswer::Status(200, R"({"ip":"1.2.3.4","cc":" ru "})")},
       "RU",
       "[BlackBox] cdn_geo_failed 1:ProtocolError:500:"},
      {"an empty code", {FakeAnswer::Status(200, R"({"cc":""})")}, std::nullopt, "[BlackBox] cdn_geo_failed 1:parse:"},
      {"three letters", {FakeAnswer::Status(200, R"({"cc":"RUS"})")}, std::nullopt, "[BlackBox] cdn_geo_giveup 2:"},
      {"no JSON", {FakeAnswer::Status(200, "<html>")}, std::nullopt, "[BlackBox] cdn_geo_failed 1:JsonReaderException:"},
  };
  settings->_geoServiceUrl = "https://geo.test/country";
  for (const auto& c : cases) {
    auto http = std::make_shared<FakeHttpClient>();
    http->On(Method::Get, "https://geo.test/country", c.answers);
    GeoCountryProvider lookup(settings, http);
    engine::LogCapture log;
    auto task = lookup.GetCountryCodeAsync();
    ASSERT_TRUE(h.RunUntil([&] { return task.IsCompleted(); })) << c.name;
    EXPECT_EQ(task.Result(), c.expected) << c.name;
    EXPECT_EQ(http->Count(), 2u) << c.name;
    EXPECT_TRUE(log.ContainsPart(c.crumb)) << c.name << log.Dump();
  }
  // The second attempt came after the half-second pause.
  auto http = std::make_shared<FakeHttpClient>();
  http->On(Method::Get, "https://geo.test/country", {FakeAnswer::Status(503), FakeAnswer::Status(200, R"({"cc":"by"})")});
  GeoCountryProvider lookup(settings, http);
  engine::LogCapture log;
  auto task = lookup.GetCountryCodeAsync();
  // 0.45 s is short of the half-second pause, so only the first request, answered with 503, has
  // gone out.
  h.RunFor(0.45);
  EXPECT_EQ(http->Count(), 1u);
  ASSERT_TRUE(h.RunUntil([&] { return task.IsCompleted(); }));
  EXPECT_EQ(task.Result(), std::optional<std::string>("BY"));
  EXPECT_TRUE(log.ContainsPart("[BlackBox] cdn_geo_ok BY:2:5")) << log.Dump();
}

TEST(DeviceRegionProviderTest, TheRegionOrTheCultureGiveTheCountryOnce) {
  // "IV" and "R1" are turned down as countries, so the second part of the culture is used: "kk-KZ"
  // gives KZ. "en" has no such part and gives nothing.
  struct Case {
    const char* name;
    std::string region, culture;
    std::optional<std::string> expected;
  } cases[] = {
      {"the region", " us ", "ru-RU", "US"},
      {"the neutral region falls back to the culture", "IV", "ru-RU", "RU"},
      {"a region that is no two letters", "R1", "kk-KZ", "KZ"},
      {"a culture without a country", "", "en", std::nullopt},
  };
  for (const auto& c : cases) {
    int reads = 0;
    DeviceRegionProvider provider([&] { ++reads; return c.region; }, [&] { return c.culture; });
    engine::LogCapture log;
    EXPECT_EQ(provider.GetCountryCode(), c.expected) << c.name;
    // The second call must answer from memory, also when the first found nothing, since the region
    // may be read just once in each case.
    EXPECT_EQ(provider.GetCountryCode(), c.expected) << c.name;
    EXPECT_EQ(reads, 1) << c.name;
    EXPECT_EQ(log.ContainsPart("[CDN] регион устройства определить не удалось"), !c.expected) << c.name;
  }
}

}  // namespace cdn_routing_tests
