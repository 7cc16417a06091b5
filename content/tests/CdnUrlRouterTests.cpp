/*
 * Checks how a content URL is moved between two CDN address schemes and how a network is judged
 * reachable. Networks turns a pair of prefixes into settings and providers; the router takes the
 * providers, while the probe also takes the settings and a fake HTTP client. The fixture resets
 * StartupBlackBox around each test, which matters because Convert writes its breadcrumbs once per
 * run and a later test in the same process would otherwise miss them in its LogCapture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "content/cdn/CdnReachabilityProbe.h"
#include "content/cdn/CdnUrlRouter.h"
#include "content/cdn/EngineCloudCdnProvider.h"
#include "content/cdn/YandexCdnProvider.h"
#include "engine/Application.h"
#include "engine/LogCapture.h"
#include "engine/task/Task.h"
#include "sdk/http/FakeHttpClient.h"
#include "startup/foundation/StartupBlackBox.h"
#include "tests/support/CodecTestSupport.h"
#include "tests/support/Harness.h"

namespace cdn_url_router_tests {

using sdk::http::FakeAnswer;
using sdk::http::FakeHttpClient;
using sdk::http::Method;

constexpr const char* kYandex = "https://storage.y.test/tarnholt/android/true_production";
constexpr const char* kCloud = "https://cloud.e.test/client_api/v1/environments/true_production/buckets/0f3c";

// Either prefix may be empty, which leaves that network in the provider list but unconfigured.
// Both prefixes are stored in the shared settings before the providers are made from them.
struct Networks {
  std::shared_ptr<CdnRoutingSettings> settings = std::make_shared<CdnRoutingSettings>();
  std::vector<std::shared_ptr<ICdnProvider>> providers;
  Networks(std::string yandex = kYandex, std::string cloud = kCloud) {
    settings->_yandex->UrlPrefix = std::move(yandex);
    settings->_engineCloud->UrlPrefix = std::move(cloud);
    providers = {std::make_shared<YandexCdnProvider>(settings->Yandex()),
                 std::make_shared<EngineCloudCdnProvider>(settings->EngineCloud())};
  }
};

// Lines holding `part`.
std::size_t Lines(const engine::LogCapture& log, const std::string& part) {
  std::size_t n = 0;
  // The comparison is evaluated before +=, so a line adds 1 however often it contains `part`, and
  // 0 when it does not.
  for (const auto& line : log.Entries()) n += line.text.find(part) != std::string::npos;
  return n;
}

class CdnUrls : public ::testing::Test {
 protected:
  CdnUrls() {
    engine::Application::Testing::SetPersistentDataPath(folder.Path());
    StartupBlackBox::Testing::Reset();
    h.Boot();
  }
  ~CdnUrls() override {
    StartupBlackBox::Testing::Reset();
    engine::Application::Testing::Reset();
  }
  // Declared before the harness, so the folder exists when the constructor body sets the path and
  // outlives the harness on teardown.
  codec_test::TempFolder folder;
  testing_support::Harness h;
};

// Convert has no separate failure value: a URL it cannot take apart, or one already in the target
// scheme, comes back unchanged, so those cases expect their own input.
TEST_F(CdnUrls, ConvertRewritesBetweenTheTwoSchemesAndPassesWhatItDoesNotKnow) {
  const std::string y = kYandex, e = kCloud;
  // The badge `b1` is a path segment in both schemes, but the file path moves into the query here:
  // /b1/dir/file.bundle after the Yandex prefix becomes ?path=dir/file.bundle.
  const std::string cloudFile = e + "/release_by_badge/b1/entry_by_path/content/?path=dir/file.bundle";
  struct Case {
    const char* name;
    std::string url;
    ECdnProvider target;
    std::string expected;
  } cases[] = {
      {"Yandex to the engine cloud", y + "/b1/dir/file.bundle", ECdnProvider::EngineCloud, cloudFile},
      {"and back", cloudFile, ECdnProvider::Yandex, y + "/b1/dir/file.bundle"},
      {"a leading slash of the path is dropped",
       e + "/release_by_badge/b1/entry_by_path/content/?path=/dir/file", ECdnProvider::Yandex, y + "/b1/dir/file"},
      {"a badge with a slash is not recognised", e + "/release_by_badge/b/1/entry_by_path/content/?path=f",
       ECdnProvider::Yandex, e + "/release_by_badge/b/1/entry_by_path/content/?path=f"},
      {"an empty path is not recognised", e + "/release_by_badge/b1/entry_by_path/content/?path=",
       ECdnProvider::Yandex, e + "/release_by_badge/b1/entry_by_path/content/?path="},
      {"an empty badge is not recognised", e + "/release_by_badge//entry_by_path/content/?path=f",
       ECdnProvider::Yandex, e + "/release_by_badge//entry_by_path/content/?path=f"},
      {"a Yandex URL without a file", y + "/b1/", ECdnProvider::EngineCloud, y + "/b1/"},
      {"the same network", y + "/b1/f.bundle", ECdnProvider::Yandex, y + "/b1/f.bundle"},
      {"a build file", "furniture/beds.json", ECdnProvider::EngineCloud, "furniture/beds.json"},
      {"empty", "", ECdnProvider::EngineCloud, ""},
  };
  Networks networks;
  CdnUrlRouter router(networks.providers);
  for (const auto& c : cases) EXPECT_EQ(router.Convert(c.url, c.target), c.expected) << c.name;

  // A network without a prefix neither recognises nor builds.
  Networks noCloud(kYandex, "");
  CdnUrlRouter half(noCloud.providers);
  EXPECT_EQ(half.Convert(y + "/b1/f.bundle", ECdnProvider::EngineCloud), y + "/b1/f.bundle");
}

TEST_F(CdnUrls, EachBreadcrumbOfConvertIsWrittenOncePerRun) {
  Networks networks;
  CdnUrlRouter router(networks.providers);
  engine::LogCapture log;
  const std::string y = kYandex;
  // Nine conversions of three kinds. The changing suffix makes each remote URL new, so one line
  // per kind shows that the limit does not depend on the URL.
  for (int i = 0; i < 3; ++i) {
    router.Convert(y + "/b1/f" + std::to_string(i), ECdnProvider::EngineCloud);
    router.Convert("https://other.test/x" + std::to_string(i), ECdnProvider::EngineCloud);
    router.Convert("local/file", ECdnProvider::EngineCloud);
  }
  EXPECT_EQ(Lines(log, "[BlackBox] cdn_url_source Yandex"), 1u) << log.Dump();
  EXPECT_EQ(Lines(log, "[BlackBox] cdn_url_rewrite Yandex->EngineCloud"), 1u) << log.Dump();
  // The first unknown URL, x0, is the one recorded; x1 and x2 add no line.
  EXPECT_EQ(Lines(log, "[BlackBox] cdn_url_unknown https://other.test/x0"), 1u) << log.Dump();
  EXPECT_EQ(Lines(log, "cdn_url_unknown"), 1u) << "a path inside the build passes silently";
}

// What counts is that the server replied, not what it replied: a 403 or 404 to the HEAD request
// still proves that the network can be reached.
TEST_F(CdnUrls, AnyAnswerToTheProbeIsAliveAndNoAnswerIsDead) {
  struct Case {
    const char* name;
    FakeAnswer answer;
    bool alive;
    std::string crumb;
  } cases[] = {
      {"200", FakeAnswer::Status(200), true, "[BlackBox] cdn_probe Yandex:alive:"},
      {"403", FakeAnswer::Status(403), true, ":ProtocolError:403"},
      {"404", FakeAnswer::Status(404), true, ":ProtocolError:404"},
      {"a time-out", FakeAnswer::NoAnswer(), false, "[BlackBox] cdn_probe Yandex:dead:"},
  };
  for (const auto& c : cases) {
    // A new client and probe for each case keep a remembered result and the request count from
    // carrying over.
    Networks networks;
    auto http = std::make_shared<FakeHttpClient>();
    http->On(Method::Head, kYandex, c.answer);
    CdnReachabilityProbe probe(networks.settings, networks.providers, http);
    engine::LogCapture log;
    auto first = probe.IsReachableAsync(ECdnProvider::Yandex);
    ASSERT_TRUE(h.RunUntil([&] { return first.IsCompleted(); })) << c.name;
    EXPECT_EQ(first.Result(), c.alive) << c.name;
    EXPECT_TRUE(log.ContainsPart(c.crumb)) << c.name << log.Dump();
    auto second = probe.IsReachableAsync(ECdnProvider::Yandex);
    ASSERT_TRUE(h.RunUntil([&] { return second.IsCompleted(); }));
    // Only a positive result is remembered. After the second call the HEAD count is still 1 for
    // 200, 403 and 404, but 2 for the time-out, so a network that recovers can be noticed.
    EXPECT_EQ(http->Count(Method::Head, kYandex), c.alive ? 1u : 2u) << c.name << ": an alive network is probed once";
    if (!c.alive) {
      EXPECT_TRUE(log.ContainsPart("[CDN] Yandex недостижим: ConnectionError")) << log.Dump();
    }
  }
  // A network without a prefix is taken as reachable, unprobed.
  Networks bare("", "");
  auto http = std::make_shared<FakeHttpClient>();
  CdnReachabilityProbe probe(bare.settings, bare.providers, http);
  engine::LogCapture log;
  auto task = probe.IsReachableAsync(ECdnProvider::EngineCloud);
  ASSERT_TRUE(h.RunUntil([&] { return task.IsCompleted(); }));
  EXPECT_TRUE(task.Result());
  EXPECT_EQ(http->Count(), 0u);
  EXPECT_TRUE(log.ContainsPart("[BlackBox] cdn_probe EngineCloud:unconfigured")) << log.Dump();
}

}  // namespace cdn_url_router_tests
