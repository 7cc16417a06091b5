/*
 * Exercises the assets manager, the demand loader and the content catalogue against small
 * catalogues written in the tests. The fixtures install a catalogue as process-wide state and
 * clear it afterwards; the data fixture adds JSON files in a temporary folder and swaps in a
 * catalogue of its own. A typical test starts a load, runs harness frames until its task
 * completes, then looks at the result, the reference count and the captured log. Demand loader
 * tests wrap the fixture's own manager, so its group events reveal which labels were requested.
 * The closing tests parse catalogues without a fixture.
 */
#include "content/RemoteAssetsManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/ContentCatalog.h"
#include "content/DemandLoader.h"
#include "content/LoadingSpinner.h"
#include "engine/Application.h"
#include "engine/LogCapture.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/task/Task.h"
#include "startup/foundation/StartupBlackBox.h"
#include "tests/support/CodecTestSupport.h"
#include "tests/support/Harness.h"
#include "tests/support/SourceTree.h"

namespace remote_assets_manager_test {

using ::testing::ElementsAre;
using testing_support::Harness;

class ContentTest : public ::testing::Test {
 protected:
  ContentTest() {
    // Set before the other steps, so that the reset and the boot already see the temporary folder
    // as the persistent path.
    engine::Application::Testing::SetPersistentDataPath(folder.Path());
    StartupBlackBox::Testing::Reset();
    h.Boot();
    // The entry view_missing has no kind, which the parser accepts, and names a template that is
    // never registered: the catalogue knows it, yet loading it fails. It shares ui_common with
    // view_shop, and the group tests still expect that label to become ready, so group readiness
    // does not depend on each target being loadable.
    ContentCatalog::SetCurrent(ContentCatalog::Parse(R"({"entries": [
      {"key": "view_shop", "kind": "template", "target": "ShopView", "labels": ["ui_common"]},
      {"key": "view_missing", "target": "NotInThisBuild", "labels": ["ui_common"]},
      {"key": "scene_fight", "kind": "scene", "target": "Scn_Fight", "labels": ["feature_fight"]}
    ]})"));
    engine::Templates::Register("ShopView", engine::Template("ShopView", [](engine::GameObject&) {}));
  }
  ~ContentTest() override {
    ContentCatalog::SetCurrent(std::nullopt);
    StartupBlackBox::Testing::Reset();
    engine::Application::Testing::Reset();
  }

  // Runs frames until the task ends, then takes its result. Result throws the error of a failed
  // task, so a test that expects a failure runs the frames itself and inspects the task instead of
  // calling this.
  template <typename T>
  T Await(engine::Task<T> task) {
    h.RunUntil([&] { return task.IsCompleted(); });
    return task.Result();
  }
  void Await(engine::Task<> task) {
    h.RunUntil([&] { return task.IsCompleted(); });
    // There is no value to fetch; the call is here so that a failed task throws instead of passing
    // unnoticed.
    task.Result();
  }

  // Members are destroyed in reverse order, so the manager goes before the harness and the folder.
  // The destructor body runs earlier still, which means the catalogue is already cleared when the
  // manager is destroyed.
  codec_test::TempFolder folder;
  Harness h;
  RemoteAssetsManager assets;
};

TEST_F(ContentTest, LoadedAssetsAreSharedAndCountedUntilTheLastRelease) {
  const AssetReference shop("view_shop");
  auto first = Await(assets.LoadAssetAsync(shop, false));
  auto second = Await(assets.LoadAssetAsync(shop, false));
  ASSERT_TRUE(first.IsValid());
  // Both loads give the same asset while the count goes from 0 to 2, so each caller owes one
  // release of its own.
  EXPECT_EQ(first, second);
  EXPECT_EQ(first.name(), "ShopView");
  EXPECT_EQ(assets.ReferenceCount("view_shop"), 2);

  assets.ReleaseAsset(shop);
  EXPECT_EQ(assets.ReferenceCount("view_shop"), 1);
  assets.ReleaseAsset(shop);
  EXPECT_EQ(assets.ReferenceCount("view_shop"), 0);
  // Releasing what is not held (again, or never loaded) is ignored.
  assets.ReleaseAsset(shop);
  assets.ReleaseAsset(AssetReference("view_other"));
  // The count must stop at 0. If the two stray releases pushed it to -1, the next load would bring
  // it to 0 while its asset was in use.
  EXPECT_EQ(assets.ReferenceCount("view_shop"), 0);
}

// The quiet flag changes three things about a failed load: the log type, the wording of the line,
// and whether the black box records it. The result is the same either way, an invalid asset and no
// reference held.
TEST_F(ContentTest, FailedLoadsAnswerNoneQuietlyOrLoudly) {
  struct Case {
    std::string key;
    bool quiet;
    engine::LogType type;
    std::string line;
  } cases[] = {
      {"view_missing", true, engine::LogType::Warning, "Failed to load asset 'view_missing' (will retry): "},
      {"view_missing", false, engine::LogType::Error, "Failed to load asset 'view_missing': "},
      {"not_in_catalogue", false, engine::LogType::Error, "Failed to load asset 'not_in_catalogue': "},
  };
  for (const auto& c : cases) {
    // A new capture per case, so that a line logged by an earlier case cannot satisfy a later one.
    engine::LogCapture log;
    auto loaded = Await(assets.LoadAssetAsync(AssetReference(c.key), c.quiet));
    EXPECT_FALSE(loaded.IsValid()) << c.key;
    bool found = false;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // The reason after the colon is left open.
    for (const auto& line : log.Entries()) found |= line.type == c.type && line.text.rfind(c.line, 0) == 0;
    EXPECT_TRUE(found) << log.Dump();
    // An equality, so it checks both directions: a loud failure must leave the black box line and
    // a quiet one must not.
    EXPECT_EQ(log.ContainsPart("[BlackBox] asset_load_failed " + c.key), !c.quiet) << log.Dump();
    EXPECT_EQ(assets.ReferenceCount(c.key), 0);
  }
}

// A data asset of the tests: the "value" member of its file.
class NumberAsset final : public engine::Object {
 public:
  explicit NumberAsset(int value) : Object("NumberAsset"), value(value) {}
  int value;
};

// The base constructor has run by now, so the ShopView template stays registered, but its
// catalogue is replaced here and the labels declared there are gone.
class DataContentTest : public ContentTest {
 protected:
  DataContentTest() {
    engine::Application::Testing::SetAppDataPath(content.Path());
    std::filesystem::create_directories(content.Path() + "/content/numbers");
    // The trailing comment is not standard JSON, yet this file is expected to load as 7, so the
    // loader has to tolerate comments.
    engine::fs::WriteAllText(content.Path() + "/content/numbers/seven.json", R"({"value": 7} // seven)");
    engine::fs::WriteAllText(content.Path() + "/content/numbers/broken.json", R"({"value": )");
    // Well-formed JSON with the wrong type: parsing succeeds and the failure comes from the
    // reader's conversion to int, unlike broken.json, which stops mid-value.
    engine::fs::WriteAllText(content.Path() + "/content/numbers/word.json", R"({"value": "seven"})");
    // Data targets are relative to the content folder under the app data path. number_absent names
    // a file that is not written, and view_shop is kept so that a template can be asked for as
    // data.
    ContentCatalog::SetCurrent(ContentCatalog::Parse(R"({"entries": [
      {"key": "view_shop", "kind": "template", "target": "ShopView"},
      {"key": "number_seven", "kind": "data", "target": "numbers/seven.json"},
      {"key": "number_broken", "kind": "data", "target": "numbers/broken.json"},
      {"key": "number_word", "kind": "data", "target": "numbers/word.json"},
      {"key": "number_absent", "kind": "data", "target": "numbers/absent.json"}
    ]})"));
  }

  // Each reader made here adds to the same counter, before it touches the value, so an attempt
  // that then throws is counted too. It captures the fixture and must not outlive it.
  DataAssetReader Reader() {
    return [this](const engine::Json& content) -> std::shared_ptr<engine::Object> {
      ++reads;
      return std::make_shared<NumberAsset>(content.at("value").get<int>());
    };
  }

  codec_test::TempFolder content;
  int reads = 0;
};

TEST_F(DataContentTest, DataAssetsAreReadOnceSharedAndDestroyedAtTheLastRelease) {
  const AssetReference seven("number_seven");
  auto first = Await(assets.LoadDataAsync(seven, false, Reader()));
  auto second = Await(assets.LoadDataAsync(seven, false, Reader()));
  ASSERT_TRUE(first);
  EXPECT_EQ(first, second);
  EXPECT_EQ(std::dynamic_pointer_cast<NumberAsset>(first)->value, 7);
  // The second load found the asset held and did not call its reader, though it still added a
  // reference.
  EXPECT_EQ(reads, 1);
  EXPECT_EQ(assets.ReferenceCount("number_seven"), 2);

  assets.ReleaseAsset(seven);
  EXPECT_TRUE(first->IsAlive());
  assets.ReleaseAsset(seven);
  EXPECT_FALSE(first->IsAlive()) << "the last release destroys the asset for everyone still holding it";
  EXPECT_EQ(assets.ReferenceCount("number_seven"), 0);

  // Two loads in flight at once read the file each, and share the one asset that is kept.
  auto third = assets.LoadDataAsync(seven, false, Reader());
  // Started before the third load is awaited, so neither can find a finished asset to share.
  auto fourth = assets.LoadDataAsync(seven, false, Reader());
  EXPECT_EQ(Await(third), Await(fourth));
  // Awaiting a finished task again yields the same result. The test still holds first, so its
  // memory cannot be reused and different pointers really mean a new object.
  EXPECT_NE(Await(third), first);
  EXPECT_EQ(assets.ReferenceCount("number_seven"), 2);
}

// Each row stops at a different stage: empty key, entry of another kind, key not in the catalogue,
// file not there, text that does not parse, reader that throws, and no reader at all. All end as
// an empty result with an error line, not as a failed task, which is why Await can be used.
TEST_F(DataContentTest, DataThatCannotBeHadAnswersNoneWithItsError) {
  struct Case {
    std::string key;
    bool withReader;
    std::string line;
  } cases[] = {
      {"", true, "ArgumentNullException(reference)"},
      {"view_shop", true, "Failed to load asset 'view_shop': "},
      {"not_in_catalogue", true, "Failed to load asset 'not_in_catalogue': "},
      {"number_absent", true, "Failed to load asset 'number_absent': "},
      {"number_broken", true, "Failed to load asset 'number_broken': "},
      {"number_word", true, "Failed to load asset 'number_word': "},
      {"number_seven", false, "Failed to load asset 'number_seven': "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    engine::LogCapture log;
    auto loaded = Await(assets.LoadDataAsync(AssetReference(c.key), false, c.withReader ? Reader() : nullptr));
    EXPECT_FALSE(loaded);
    bool found = false;
    for (const auto& line : log.Entries())
      found |= line.type == engine::LogType::Error && line.text.rfind(c.line, 0) == 0;
    EXPECT_TRUE(found) << log.Dump();
    EXPECT_EQ(assets.ReferenceCount(c.key), 0);
  }
  // A quiet load warns instead, and the next load of a fixed file succeeds.
  engine::LogCapture log;
  EXPECT_FALSE(Await(assets.LoadDataAsync(AssetReference("number_broken"), true, Reader())));
  EXPECT_EQ(log.Count(engine::LogType::Error), 0u) << log.Dump();
  // Rewrites the file the catalogue entry already names. Getting 8 shows that the earlier failures
  // were not remembered and the file was read again.
  engine::fs::WriteAllText(content.Path() + "/content/numbers/broken.json", R"({"value": 8})");
  auto fixed = Await(assets.LoadDataAsync(AssetReference("number_broken"), false, Reader()));
  ASSERT_TRUE(fixed);
  EXPECT_EQ(std::dynamic_pointer_cast<NumberAsset>(fixed)->value, 8);
}

TEST_F(ContentTest, GroupsCountAsLoadedOnlyOnceRequested) {
  std::vector<std::string> loaded;
  assets.OnGroupLoaded.Subscribe([&](const std::string& label) { loaded.push_back(label); });

  EXPECT_TRUE(assets.IsGroupLoaded(std::vector<std::string>{})) << "no labels: all of them";
  EXPECT_FALSE(assets.IsGroupLoaded({"ui_common"})) << "never requested";
  // Asks which labels the catalogue does not know, not which are unloaded: feature_fight has not
  // been requested yet and is still left out of the answer.
  EXPECT_THAT(Await(assets.GetUnresolvedLabelsAsync({"ui_common", "feature_moon", "feature_fight"})),
              ElementsAre("feature_moon"));

  // The manager is a fixture member, so this shared pointer gets a deleter that does nothing; the
  // default one would delete an object that was not allocated on its own. The demand loader must
  // not be used after the fixture is gone.
  DemandLoader demand(std::shared_ptr<IRemoteAssetsManager>(&assets, [](IRemoteAssetsManager*) {}),
                      std::make_shared<LoadingSpinner>(nullptr), engine::di::Lazy<IContentPopups>());
  Await(demand.EnsureReadyAsync({"ui_common", "feature_fight"}));
  EXPECT_TRUE(assets.IsGroupLoaded({"ui_common", "feature_fight"}));
  EXPECT_THAT(loaded, ElementsAre("ui_common", "feature_fight"));
  // Ready already: completes at once and loads nothing again.
  auto again = demand.EnsureReadyAsync({"ui_common"});
  // Checked without running a frame, so completion has to happen inside the call itself.
  EXPECT_TRUE(again.IsCompleted());
  EXPECT_EQ(loaded.size(), 2u);

  // An unknown label fails the plain wait; the guarded load logs it and skips its work.
  auto unknown = demand.EnsureReadyAsync({"feature_moon"});
  h.RunUntil([&] { return unknown.IsCompleted(); });
  EXPECT_TRUE(unknown.IsFailed());
  static_cast<void>(unknown.Exception());
  engine::LogCapture log;
  bool ran = false;
  // A lambda coroutine reaches its captures through the lambda object, so that object has to stay
  // alive until the returned task has finished.
  auto work = [&ran]() -> engine::Task<> {
    ran = true;
    co_return;
  };
  Await(demand.LoadGuardedAsync({"feature_moon"}, work));
  EXPECT_FALSE(ran);
  EXPECT_TRUE(log.ContainsPart("feature_moon")) << log.Dump();
  // The same work with a loaded label does run, so the refused attempt did not leave the loader
  // blocked.
  Await(demand.LoadGuardedAsync({"ui_common"}, work));
  EXPECT_TRUE(ran);
}

TEST_F(ContentTest, GuardedOpensRunOnceTheirContentIsReady) {
  std::vector<std::string> loaded;
  assets.OnGroupLoaded.Subscribe([&](const std::string& label) { loaded.push_back(label); });
  DemandLoader demand(std::shared_ptr<IRemoteAssetsManager>(&assets, [](IRemoteAssetsManager*) {}),
                      std::make_shared<LoadingSpinner>(nullptr), engine::di::Lazy<IContentPopups>());
  std::vector<std::string> opened;
  // The name is copied into the inner lambda because the parameter dies when open returns, while
  // the opening may happen frames later. The list is captured by reference so that all openings
  // land in one order.
  auto open = [&](std::string name) {
    return [&opened, name]() -> engine::Task<> {
      opened.push_back(name);
      co_return;
    };
  };

  // A second open while the first is still loading waits for the content too; each opens once.
  auto first = demand.OpenGuardedAsync({"ui_common", " "}, open("first"));
  auto second = demand.OpenGuardedAsync({"ui_common"}, open("second"));
  EXPECT_FALSE(first.IsCompleted());
  EXPECT_FALSE(second.IsCompleted());
  EXPECT_TRUE(opened.empty());
  Await(first);
  Await(second);
  EXPECT_THAT(opened, ElementsAre("first", "second"));
  // Each request announces its label, the second finding it loaded.
  EXPECT_THAT(loaded, ElementsAre("ui_common", "ui_common"));

  // Content ready: opens at once, within the call; no open function: nothing to do.
  auto ready = demand.OpenGuardedAsync({"ui_common"}, open("ready"));
  EXPECT_TRUE(ready.IsCompleted());
  EXPECT_THAT(opened, ElementsAre("first", "second", "ready"));
  // The label is not in the catalogue, yet the task is complete on return, so nothing waits for a
  // load when there is nothing to open.
  EXPECT_TRUE(demand.OpenGuardedAsync({"feature_moon"}, nullptr).IsCompleted());

  // A failed load is logged and the feature does not open; the call still ends normally.
  {
    engine::LogCapture log;
    // One known label does not carry the unknown one: a single unresolved label keeps the whole
    // feature from opening.
    Await(demand.OpenGuardedAsync({"ui_common", "feature_moon"}, open("moon")));
    EXPECT_THAT(opened, ElementsAre("first", "second", "ready"));
    EXPECT_TRUE(log.ContainsPart("InvalidOperationException: [DemandLoader] Requested label(s) not found")) << log.Dump();
    EXPECT_TRUE(log.ContainsPart("feature_moon")) << log.Dump();
  }

  // The open function's own error reaches the caller.
  auto throwing = demand.OpenGuardedAsync({"ui_common"}, []() -> engine::Task<> {
    throw std::runtime_error("view broke");
    co_return;
  });
  // Frames are run by hand because Await would throw here, before the failed state could be
  // checked.
  h.RunUntil([&] { return throwing.IsCompleted(); });
  ASSERT_TRUE(throwing.IsFailed());
  EXPECT_THROW(throwing.Result(), std::runtime_error);
}

TEST(ContentCatalogTest, MalformedCataloguesAreRefused) {
  // The first five rows break one rule each: no entries list, no key, an unknown kind, no target,
  // text that is not JSON. The rest are data targets refused for their path: parent steps, an
  // absolute path, a drive letter, an empty segment, an empty string. In furniture/../../x.json
  // the first step up returns to the content folder and the second leaves it.
  const char* bad[] = {
      R"({"items": []})",
      R"({"entries": [{"target": "X"}]})",
      R"({"entries": [{"key": "a", "kind": "sound", "target": "X"}]})",
      R"({"entries": [{"key": "a", "kind": "scene"}]})",
      "{not json",
      // A data file stays inside the content folder.
      R"({"entries": [{"key": "a", "kind": "data", "target": "../settings/sdk.json"}]})",
      R"({"entries": [{"key": "a", "kind": "data", "target": "furniture/../../x.json"}]})",
      R"({"entries": [{"key": "a", "kind": "data", "target": "/etc/passwd"}]})",
      R"({"entries": [{"key": "a", "kind": "data", "target": "C:\\x.json"}]})",
      R"({"entries": [{"key": "a", "kind": "data", "target": "furniture//x.json"}]})",
      R"({"entries": [{"key": "a", "kind": "data", "target": ""}]})",
  };
  // No file is involved, so the refusal has to come from the text alone. The type of exception is
  // left open.
  for (const char* text : bad) EXPECT_ANY_THROW(ContentCatalog::Parse(text)) << text;
}

TEST(ContentCatalogTest, ShippedCatalogueResolvesEveryDeclaredSceneAndLabel) {
  const auto catalog =
      ContentCatalog::LoadFile(testing_support::ShippedDataFolder() + "/content/catalog.json");
  for (const char* key : {"scene_game", "scene_fight", "scene_raid", "app_root", "game_root"})
    EXPECT_NE(catalog.Find(key), nullptr) << key;
  for (const char* label : {"feature_fight", "fighters_common", "feature_home"})
    EXPECT_TRUE(catalog.HasLabel(label)) << label;
  EXPECT_EQ(catalog.Find("scene_fight")->kind, ContentCatalog::Kind::Scene);
  EXPECT_EQ(catalog.Find("scene_fight")->target, "Scn_Fight");
  // Every data entry names a file the build carries.
  for (const auto& entry : catalog.Entries())
    if (entry.kind == ContentCatalog::Kind::Data) {
      EXPECT_TRUE(engine::fs::FileExists(testing_support::ShippedDataFolder() + "/content/" + entry.target))
          << entry.key;
    }
}

}  // namespace remote_assets_manager_test
