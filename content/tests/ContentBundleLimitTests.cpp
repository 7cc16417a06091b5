/*
 * Checks that a download is limited by the bundle's size in the catalogue and that a failure
 * leaves the cache as it was. A ContentSystem with the real LocalHttpClient fetches from a
 * FakeContentServer; each case swaps the server's answer, asks for the same bundle again, then
 * looks at the handle, the cache and the older file.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <string>

#include "content/ContentCatalog.h"
#include "content/ContentSystem.h"
#include "engine/Application.h"
#include "engine/codec/Sha256.h"
#include "engine/fs/Directory.h"
#include "engine/fs/File.h"
#include "sdk/http/LocalHttpClient.h"
#include "startup/foundation/StartupBlackBox.h"
#include "tests/support/CodecTestSupport.h"
#include "tests/support/FakeContentServer.h"
#include "tests/support/Harness.h"

namespace content_bundle_limit_tests {

using testing_support::ServerAnswer;

const std::string kBody = "bundle bytes of the start content";
const std::string kOldCopy = "the start bundle of the catalogue before";

// Gives an empty string for a null pointer, which has to be tested first because rethrow_exception
// must not be called with null.
std::string WhyFailed(const std::exception_ptr& error) {
  try {
    if (error) std::rethrow_exception(error);
  } catch (const std::exception& e) {
    return e.what();
  }
  return {};
}

// One bundle of the catalogue, 33 bytes by its entry, fetched by the real client from the local content
// server; the cache already holds the copy of the catalogue before.
class ContentBundleLimit : public ::testing::Test {
 protected:
  ContentBundleLimit() {
    engine::Application::Testing::SetPersistentDataPath(folder.Path());
    StartupBlackBox::Testing::Reset();
    h.Boot();
    // Started before the catalogue is built, since the bundle's URL there begins with the server's
    // own prefix.
    server.Start();
    ContentCatalog::SetCurrent(ContentCatalog::Parse(R"({"entries": [
      {"key": "view_start", "target": "StartView", "labels": ["start"], "bundles": ["start_a"]}
    ], "bundles": [
      {"name": "start_a", "url": ")" + server.YandexPrefix() + R"(/b1/start_a.bundle", "size": 33, "sha256": ")" +
                                                     engine::Sha256Hex(kBody) + R"("}
    ]})"));
    engine::fs::CreateDirectory(ContentSystem::BundleCacheFolder());
    // The file name is the SHA-256 of the content, so this copy lies beside the new bundle under a
    // different name.
    engine::fs::WriteAllText(OldCopyPath(), kOldCopy);
  }
  ~ContentBundleLimit() override {
    ContentCatalog::SetCurrent(std::nullopt);
    StartupBlackBox::Testing::Reset();
    engine::Application::Testing::Reset();
  }
  static std::string OldCopyPath() { return ContentSystem::BundleCacheFolder() + "/" + engine::Sha256Hex(kOldCopy); }
  // The result of FindBundle is dereferenced unchecked, so a catalogue containing start_a must be
  // current when this is called.
  ContentOperationHandle Provide() {
    return system.ProvideBundle(
        {"start_a", ContentCatalog::Current().FindBundle("start_a")->url, ResourceLocation::AssetBundleType, {}});
  }

  codec_test::TempFolder folder;
  testing_support::Harness h;
  testing_support::FakeContentServer server;
  // Declared last and so destroyed first, while the server and the harness still exist.
  ContentSystem system{std::make_shared<sdk::http::LocalHttpClient>()};
};

TEST_F(ContentBundleLimit, ABundleLargerThanItsCatalogueSizeFailsByThatSizeAndTheCachedCopyStays) {
  struct Case {
    const char* name;
    ServerAnswer answer;
    bool fetched;
  };
  // These 4096 bytes already pass the limit of 33, whereas kBody with "!" added is 34 bytes, the
  // smallest possible excess.
  ServerAnswer endless = ServerAnswer::Text(200, std::string(4096, 'x'));
  endless.Endless();
  // The successful case has to stay last: once start_a is cached, another Provide would be met
  // from the cache and the server's answer would go untested.
  const Case cases[] = {
      {"a stream without a length", endless, false},
      {"one byte more than the entry says", ServerAnswer::Text(200, kBody + "!"), false},
      {"the bundle itself", ServerAnswer::Text(200, kBody), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    server.ClearRoutes();
    server.On("GET", std::string(testing_support::FakeContentServer::YandexPath) + "/b1/start_a.bundle", c.answer);
    ContentOperationHandle handle = Provide();
    ASSERT_TRUE(h.PumpRealTime([&] { return handle.IsDone(); }, 30));
    const bool cached = ContentSystem::IsBundleCached(*ContentCatalog::Current().FindBundle("start_a"));
    EXPECT_EQ(cached, c.fetched);
    if (c.fetched) {
      EXPECT_EQ(handle.Status(), EOperationStatus::Succeeded) << WhyFailed(handle.OperationException());
    } else {
      EXPECT_EQ(handle.Status(), EOperationStatus::Failed);
      EXPECT_THAT(WhyFailed(handle.OperationException()), ::testing::HasSubstr("response larger than 33 bytes"));
    }
    EXPECT_EQ(engine::fs::ReadAllText(OldCopyPath()), kOldCopy);
  }
}

}  // namespace content_bundle_limit_tests
