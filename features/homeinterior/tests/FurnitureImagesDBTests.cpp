/*
 * Tests the furniture picture sets, their reading from JSON and the database that loads one set
 * per kind of furniture on demand. The database tests bind a scripted assets manager, so a load
 * hangs until the test answers or fails it, and then compare the recorded loads and releases. This
 * makes the time during a load visible: shared loads, a release in between, a retry after a
 * failure. The last two tests use the shipped database instead, once over the shipped catalogue
 * with the real assets manager and once with a data folder that doesn't exist.
 */
#include "features/homeinterior/FurnitureImagesDB.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/ContentCatalog.h"
#include "content/IRemoteAssetsManager.h"
#include "content/RemoteAssetsManager.h"
#include "core/ServiceLocator.h"
#include "engine/Application.h"
#include "engine/LogCapture.h"
#include "engine/di/Container.h"
#include "engine/json/Json.h"
#include "engine/render/Sprite.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "tests/support/Harness.h"
#include "tests/support/SourceTree.h"

namespace furniture_images_db_tests {

using ::testing::ElementsAre;
using SpritePtr = std::shared_ptr<engine::Sprite>;
using SetPtr = std::shared_ptr<FurnitureImagesSprites>;

// Each data load waits until the test answers it: with an asset, with none (a failed load, as the assets
// manager gives after logging it) or with an error. Records loads and releases by key.
class ScriptedFurnitureAssets final : public IRemoteAssetsManager {
 public:
  struct Pending {
    std::string key;
    engine::TaskCompletionSource<std::shared_ptr<engine::Object>> source;
  };

  engine::Task<std::vector<std::string>> GetUnresolvedLabelsAsync(std::vector<std::string>) override {
    co_return std::vector<std::string>{};
  }
  bool IsGroupLoaded(const std::vector<std::string>&) const override { return true; }
  engine::Task<> LoadGroupsAsync(std::vector<std::string>, EAddressablePriority, bool) override { co_return; }
  engine::Task<engine::Template> LoadAssetAsync(AssetReference, bool) override { co_return engine::Template(); }
  // Records the call before it waits, so a test can check the key as soon as the request is made,
  // while the load is still open.
  engine::Task<std::shared_ptr<engine::Object>> LoadDataAsync(AssetReference reference, bool quietFailure,
                                                              DataAssetReader read) override {
    loads.push_back(reference.RuntimeKey);
    quiet.push_back(quietFailure);
    // Turns false at the first call without a reader and stays false, so one check at the end
    // covers all calls so far.
    readerGiven = readerGiven && static_cast<bool>(read);
    pending.push_back({reference.RuntimeKey, {}});
    // The task is taken out of the queue entry before the wait, because Next moves that entry away
    // before it is completed; a reference to it would dangle.
    engine::Task<std::shared_ptr<engine::Object>> wait = pending.back().source.Task();
    co_return co_await wait;
  }
  void ReleaseAsset(const AssetReference& reference) override { released.push_back(reference.RuntimeKey); }

  // Answers the oldest load still waiting.
  void Answer(std::shared_ptr<engine::Object> asset) { Next().source.TrySetResult(std::move(asset)); }
  void Fail() { Next().source.TrySetException(std::runtime_error("bundle is corrupt")); }
  std::string NextKey() const { return pending.empty() ? std::string() : pending.front().key; }

  std::vector<std::string> loads;
  std::vector<bool> quiet;
  std::vector<std::string> released;
  bool readerGiven = true;

 private:
  // Takes the entry out of the queue before the caller completes it. Completing a load can resume
  // a waiting request that starts the next load at once and so appends to the queue. There must be
  // a load waiting, as front() on an empty deque is undefined.
  Pending Next() {
    Pending next = std::move(pending.front());
    pending.pop_front();
    return next;
  }
  std::deque<Pending> pending;
};

// A data asset that is no sprite set.
class NotAFurnitureSet final : public engine::Object {
 public:
  NotAFurnitureSet() : Object("NotAFurnitureSet") {}
};

// A set of `type` whose sprites are placeholders named after `tag`, or missing where `live` is false.
SetPtr MakeSet(EHomeInteriorType type, const std::string& tag, std::vector<bool> live) {
  auto set = std::make_shared<FurnitureImagesSprites>();
  set->FurnitureType = type;
  // The number in the name is the place in the list: {true, false, true} gives sprites ending in
  // _0 and _2 with a null between them.
  for (std::size_t i = 0; i < live.size(); ++i)
    set->_sprites->push_back(live[i] ? engine::Sprites::Get("furniture_test_" + tag + "_" + std::to_string(i))
                                     : nullptr);
  return set;
}

// Gives each test a database whose six references have short keys, over the scripted assets
// manager. A test asks for a sprite, checks what was recorded, then answers the load by hand.
class FurnitureImagesDBTest : public ::testing::Test {
 protected:
  FurnitureImagesDBTest() {
    harness.Boot();
    container.Bind<IRemoteAssetsManager>().FromInstance(assets);
    // The database is handed no assets manager, so the binding has to be reachable through the
    // locator before the first request.
    locator = std::make_unique<ServiceLocator>(container);
    db->_roomsRef = AssetReference("rooms");
    db->_bedsRef = AssetReference("beds");
    db->_vsRef = AssetReference("tvs");
    db->_closetsRef = AssetReference("closets");
    db->_tablesRef = AssetReference("tables");
    db->_fridgesRef = AssetReference("fridges");
  }

  // Members are destroyed in reverse order: the database goes first, then the locator, and then
  // the container the locator was made over.
  testing_support::Harness harness;
  std::shared_ptr<ScriptedFurnitureAssets> assets = std::make_shared<ScriptedFurnitureAssets>();
  engine::di::Container container;
  std::unique_ptr<ServiceLocator> locator;
  std::shared_ptr<FurnitureImagesDB> db = std::make_shared<FurnitureImagesDB>();
};

// The set has four entries with a hole at index 1. Levels 0 and 3 answer their own entry, 9 is cut
// to the last index, 3, and 1 meets the hole. Level -1 answers none with the same warning as a
// hole, while -5 is below -1 and falls back to index 0 with a warning of its own.
TEST(FurnitureImagesSpritesTest, LevelIndexRules) {
  const auto bed = MakeSet(EHomeInteriorType::Bed, "levels", {true, false, true, true});
  const auto& sprites = *bed->_sprites;
  struct Case {
    int level;
    SpritePtr expected;
    std::string warning;  // empty: nothing logged
  } cases[] = {
      {0, sprites[0], ""},
      {3, sprites[3], ""},
      // Levels past the list show the last sprite.
      {9, sprites[3], ""},
      {1, nullptr, "FurnitureImagesDB: Sprite not found for id Bed and level 1!"},
      {-1, nullptr, "FurnitureImagesDB: Sprite not found for id Bed and level -1!"},
      {-5, sprites[0], "FurnitureImagesDB: Level is less than -1 for id Bed! Using 0 instead."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    // A new capture for each case keeps a warning of the case before from passing or failing this
    // one.
    engine::LogCapture log;
    EXPECT_EQ(bed->GetSprite(c.level), c.expected);
    if (c.warning.empty()) {
      EXPECT_EQ(log.Size(), 0u) << log.Dump();
    } else {
      EXPECT_TRUE(log.Contains(engine::LogType::Warning, c.warning)) << log.Dump();
    }
  }

  // A destroyed sprite is as missing as a null one.
  const auto fridge = MakeSet(EHomeInteriorType::Fridge, "destroyed", {true});
  // The list still owns the sprite, so its entry isn't a null pointer after this. A check for null
  // alone would hand out the destroyed object.
  engine::Object::DestroyImmediate((*fridge->_sprites)[0].get());
  engine::LogCapture log;
  EXPECT_EQ(fridge->GetSprite(0), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "FurnitureImagesDB: Sprite not found for id Fridge and level 0!"));
  EXPECT_FALSE(fridge->HasAnyValidSprite());
}

// A set with no list logs an error and a set with an empty list a warning, but both answer no
// sprite. HasAnyValidSprite looks past the first entry: {false, true} is valid, {false, false}
// isn't.
TEST(FurnitureImagesSpritesTest, MissingOrEmptyListsAnswerNone) {
  auto missing = MakeSet(EHomeInteriorType::Closet, "missing", {});
  // MakeSet gives even an empty set a list, so the pointer is dropped to get a set without one.
  missing->_sprites.reset();
  const auto empty = MakeSet(EHomeInteriorType::TV, "empty", {});
  engine::LogCapture log;
  EXPECT_EQ(missing->GetSprite(0), nullptr);
  EXPECT_EQ(empty->GetSprite(0), nullptr);
  EXPECT_TRUE(log.Contains(engine::LogType::Error, "FurnitureImagesDB: Sprite data is null for id Closet!"));
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "FurnitureImagesDB: Sprite data is empty for id TV!"));

  struct Case {
    const char* name;
    SetPtr set;
    bool valid;
  } cases[] = {
      {"missing list", missing, false},
      {"empty list", empty, false},
      {"only missing sprites", MakeSet(EHomeInteriorType::Bed, "holes", {false, false}), false},
      {"one live sprite", MakeSet(EHomeInteriorType::Bed, "one", {false, true}), true},
  };
  for (const auto& c : cases) EXPECT_EQ(c.set->HasAnyValidSprite(), c.valid) << c.name;
}

TEST(FurnitureImagesSpritesTest, SetsReadFromTheirFiles) {
  const auto read = std::dynamic_pointer_cast<FurnitureImagesSprites>(FurnitureImagesSprites::Read(
      engine::json::Parse(R"({"name": "Beds", "FurnitureType": "Bed", "_sprites": ["furniture_read_1", null]})")));
  ASSERT_TRUE(read);
  EXPECT_EQ(read->name(), "Beds");
  EXPECT_EQ(read->FurnitureType, EHomeInteriorType::Bed);
  ASSERT_TRUE(read->_sprites);
  // The null counts as an entry. The index is the level, so dropping a hole would move each later
  // picture down by one level.
  ASSERT_EQ(read->_sprites->size(), 2u);
  // Compared by pointer: the same name has to lead to the same sprite object.
  EXPECT_EQ((*read->_sprites)[0], engine::Sprites::Get("furniture_read_1"));
  EXPECT_EQ((*read->_sprites)[1], nullptr);

  // A list given as null is accepted and leaves the set without one, unlike a list of the wrong
  // type, which throws below.
  const auto listless = std::dynamic_pointer_cast<FurnitureImagesSprites>(
      FurnitureImagesSprites::Read(engine::json::Parse(R"({"FurnitureType": "TV", "_sprites": null})")));
  EXPECT_FALSE(listless->_sprites);

  // In turn: a root that is no object, no kind, an unknown kind, a list that is a string, and an
  // entry that is neither a name nor null.
  for (const char* bad : {R"([])", R"({"_sprites": []})", R"({"FurnitureType": "Sofa", "_sprites": []})",
                          R"({"FurnitureType": "Bed", "_sprites": "bed"})",
                          R"({"FurnitureType": "Bed", "_sprites": [3]})"})
    EXPECT_ANY_THROW(FurnitureImagesSprites::Read(engine::json::Parse(bad))) << bad;
}

// Loads are shared by kind, not by level: the requests for levels 0 and 1 wait for the same set,
// and each picks its own sprite from it on arrival.
TEST_F(FurnitureImagesDBTest, RequestsWhileAKindLoadsShareOneLoad) {
  auto first = db->GetSprite(EHomeInteriorType::Bed, 0);
  auto second = db->GetSprite(EHomeInteriorType::Bed, 1);
  EXPECT_THAT(assets->loads, ElementsAre("beds"));
  EXPECT_FALSE(first.IsCompleted());

  const auto beds = MakeSet(EHomeInteriorType::Bed, "shared", {true, true});
  assets->Answer(beds);
  ASSERT_TRUE(first.IsCompleted() && second.IsCompleted());
  EXPECT_EQ(first.Result(), (*beds->_sprites)[0]);
  EXPECT_EQ(second.Result(), (*beds->_sprites)[1]);
  // The single entry also shows that there was one call, and that it didn't ask for a quiet
  // failure.
  EXPECT_THAT(assets->quiet, ElementsAre(false));
  EXPECT_TRUE(assets->readerGiven);

  // Cached: answered at once, without asking the content service.
  auto cached = db->GetSprite(EHomeInteriorType::Bed, 5);
  ASSERT_TRUE(cached.IsCompleted());
  // Level 5 is past the two sprites, so the cached set answers its last one, index 1.
  EXPECT_EQ(cached.Result(), (*beds->_sprites)[1]);
  EXPECT_THAT(assets->loads, ElementsAre("beds"));
  EXPECT_TRUE(assets->released.empty());
}

// Two loads of the same key are open at once here. The one from before the release must answer its
// caller with none and give its asset back, and it must neither fill the slot nor end the sharing
// of the newer load.
TEST_F(FurnitureImagesDBTest, AReleaseDuringALoadGivesTheSetBackAndTheNextRequestLoadsAgain) {
  auto before = db->GetSprite(EHomeInteriorType::Table, 0);
  db->Release();
  // A request after the release starts its own load, which the old one's arrival leaves alone.
  auto after = db->GetSprite(EHomeInteriorType::Table, 0);
  EXPECT_THAT(assets->loads, ElementsAre("tables", "tables"));

  // Loads are answered oldest first, so this set goes to the request made before the release.
  assets->Answer(MakeSet(EHomeInteriorType::Table, "stale", {true}));
  ASSERT_TRUE(before.IsCompleted());
  EXPECT_EQ(before.Result(), nullptr);
  // The asset did arrive, so it is given back once even though the set never reached the cache.
  EXPECT_THAT(assets->released, ElementsAre("tables"));
  EXPECT_EQ(db->GetFurnitureImagesSprites(EHomeInteriorType::Table), nullptr);

  // If the old load's arrival had cleared the record of the load in progress, this request would
  // start a third one.
  auto joined = db->GetSprite(EHomeInteriorType::Table, 0);
  EXPECT_EQ(assets->loads.size(), 2u) << "the load started after the release is still shared";
  const auto fresh = MakeSet(EHomeInteriorType::Table, "fresh", {true});
  assets->Answer(fresh);
  EXPECT_EQ(after.Result(), (*fresh->_sprites)[0]);
  EXPECT_EQ(joined.Result(), (*fresh->_sprites)[0]);
  EXPECT_EQ(db->GetFurnitureImagesSprites(EHomeInteriorType::Table), fresh);
  // Still the one release from before: the fresh set is cached and stays held.
  EXPECT_THAT(assets->released, ElementsAre("tables"));
}

// The kinds are loaded in exactly the reverse of the expected order, so a release that followed
// the order of loading would fail the check.
TEST_F(FurnitureImagesDBTest, ReleaseGivesBackEveryCachedSetInKindOrder) {
  for (auto type : {EHomeInteriorType::Fridge, EHomeInteriorType::TV, EHomeInteriorType::Table, EHomeInteriorType::Bed,
                    EHomeInteriorType::Room}) {
    auto load = db->GetSprite(type, 0);
    assets->Answer(MakeSet(type, "order", {true}));
    ASSERT_TRUE(load.IsCompleted());
  }
  db->Release();
  // The closet never loaded: nothing of it is given back.
  EXPECT_THAT(assets->released, ElementsAre("rooms", "beds", "tables", "tvs", "fridges"));
  for (auto type : {EHomeInteriorType::Room, EHomeInteriorType::Bed, EHomeInteriorType::TV, EHomeInteriorType::Closet,
                    EHomeInteriorType::Table, EHomeInteriorType::Fridge})
    EXPECT_EQ(db->GetFurnitureImagesSprites(type), nullptr);

  auto again = db->GetSprite(EHomeInteriorType::Room, 0);
  EXPECT_EQ(assets->loads.back(), "rooms");
  // Five loads before the release and one after it: the room's slot was emptied, so its cached set
  // no longer answers.
  EXPECT_EQ(assets->loads.size(), 6u);
  assets->Answer(MakeSet(EHomeInteriorType::Room, "again", {true}));
  EXPECT_NE(again.Result(), nullptr);
}

// No answer without a picture may stick: whatever the first load brought, the second request has
// to load again and show the fixed set. A failed load brought no asset, so that case expects
// nothing to be given back.
TEST_F(FurnitureImagesDBTest, SetsThatGiveNoSpriteAnswerNoneAndAreLoadedAgainNextTime) {
  struct Case {
    const char* name;
    std::function<std::shared_ptr<engine::Object>()> asset;
    const char* logged;
    // Given back by the time the next request has started its load: a cached set without a sprite by that
    // request, an asset that is no set as soon as it arrived.
    std::vector<std::string> givenBack;
  } cases[] = {
      {"failed load", [] { return nullptr; }, "", {}},
      {"empty set", [] { return MakeSet(EHomeInteriorType::Closet, "none", {}); },
       "FurnitureImagesDB: Sprite data is empty for id Closet!", {"closets"}},
      {"only missing sprites", [] { return MakeSet(EHomeInteriorType::Closet, "holes", {false}); },
       "FurnitureImagesDB: Sprite not found for id Closet and level 0!", {"closets"}},
      {"an asset that is no set", [] { return std::make_shared<NotAFurnitureSet>(); }, "", {"closets"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A database of its own for each case, so no cached set is carried over. The assets manager is
    // shared, which is why its records are cleared.
    auto local = std::make_shared<FurnitureImagesDB>();
    local->_closetsRef = AssetReference("closets");
    assets->loads.clear();
    assets->released.clear();
    {
      engine::LogCapture log;
      auto sprite = local->GetSprite(EHomeInteriorType::Closet, 0);
      assets->Answer(c.asset());
      ASSERT_TRUE(sprite.IsCompleted());
      EXPECT_EQ(sprite.Result(), nullptr);
      // An empty text means that the case claims nothing about the log, not that the log must be
      // empty.
      if (*c.logged) {
        EXPECT_TRUE(log.Contains(c.logged)) << log.Dump();
      }
    }
    auto retry = local->GetSprite(EHomeInteriorType::Closet, 0);
    EXPECT_THAT(assets->loads, ElementsAre("closets", "closets"));
    // Checked while the second load is still waiting, so a release listed here can only concern
    // the first asset.
    EXPECT_EQ(assets->released, c.givenBack);
    const auto fixed = MakeSet(EHomeInteriorType::Closet, "fixed", {true});
    assets->Answer(fixed);
    EXPECT_EQ(retry.Result(), (*fixed->_sprites)[0]);
  }
}

// The cached set is destroyed from outside. The database has to notice and load again, but it
// gives nothing back, unlike for a cached set that is alive and merely has no sprite.
TEST_F(FurnitureImagesDBTest, ASetDestroyedWithItsAssetIsLoadedAgainWithoutGivingItBack) {
  auto first = db->GetSprite(EHomeInteriorType::Fridge, 0);
  const auto fridges = MakeSet(EHomeInteriorType::Fridge, "gone", {true});
  assets->Answer(fridges);
  ASSERT_NE(first.Result(), nullptr);

  // The local pointer keeps the object's memory, so the cache is left with a destroyed set and not
  // with a null.
  engine::Object::DestroyImmediate(fridges.get());
  auto second = db->GetSprite(EHomeInteriorType::Fridge, 0);
  EXPECT_THAT(assets->loads, ElementsAre("fridges", "fridges"));
  EXPECT_TRUE(assets->released.empty());
  assets->Answer(MakeSet(EHomeInteriorType::Fridge, "back", {true}));
  EXPECT_NE(second.Result(), nullptr);
}

// Two requests and a preload wait for one load, so a single failure must reach all three as an
// exception. A load that answers none is different: it completes its callers normally.
TEST_F(FurnitureImagesDBTest, AFailingLoadReachesEveryCallerAndIsForgotten) {
  auto first = db->GetSprite(EHomeInteriorType::Room, 0);
  auto second = db->GetSprite(EHomeInteriorType::Room, 2);
  auto preload = db->PreloadAsync(std::vector{EHomeInteriorType::Room});
  assets->Fail();
  for (auto* task : {&first, &second}) {
    ASSERT_TRUE(task->IsFailed());
    EXPECT_THROW(task->Result(), std::runtime_error);
  }
  ASSERT_TRUE(preload.IsFailed());
  EXPECT_THROW(preload.Result(), std::runtime_error);

  // Had the failed load been kept, this request would join it and fail too instead of asking for
  // the rooms again.
  auto retry = db->GetSprite(EHomeInteriorType::Room, 0);
  EXPECT_THAT(assets->loads, ElementsAre("rooms", "rooms"));
  assets->Answer(MakeSet(EHomeInteriorType::Room, "retry", {true}));
  EXPECT_NE(retry.Result(), nullptr);
}

// A preload takes its kinds one at a time and goes on after one that gives no set; its answer is
// true when each kind in the list has its set, and so also for no list.
TEST_F(FurnitureImagesDBTest, PreloadLoadsEachKindOnceInTurn) {
  // No list: nothing to load.
  auto nothing = db->PreloadAsync(std::nullopt);
  ASSERT_TRUE(nothing.IsCompleted());
  EXPECT_TRUE(nothing.Result());
  EXPECT_TRUE(assets->loads.empty());

  auto preload = db->PreloadAsync(std::vector{EHomeInteriorType::Room, EHomeInteriorType::Room, EHomeInteriorType::Bed});
  EXPECT_THAT(assets->loads, ElementsAre("rooms")) << "the bed waits for the room";
  assets->Answer(nullptr);
  // The repeated room starts no load of its own although the first try gave no set, so a repeat is
  // dropped as a repeat and not because the kind is cached.
  EXPECT_THAT(assets->loads, ElementsAre("rooms", "beds"));
  assets->Answer(MakeSet(EHomeInteriorType::Bed, "preload", {true}));
  ASSERT_TRUE(preload.IsCompleted());
  EXPECT_FALSE(preload.Result()) << "the room gave no set";

  // The bed is cached; the room is tried again, and with both there the answer is true.
  auto again = db->PreloadAsync(std::vector{EHomeInteriorType::Bed, EHomeInteriorType::Room});
  EXPECT_THAT(assets->loads, ElementsAre("rooms", "beds", "rooms"));
  assets->Answer(MakeSet(EHomeInteriorType::Room, "preload", {true}));
  ASSERT_TRUE(again.IsCompleted());
  EXPECT_TRUE(again.Result());
}

// The cast makes a value outside the kinds the database serves, which has to be answered with
// empty results and not with an exception.
TEST_F(FurnitureImagesDBTest, AKindOutsideTheSixHasNoReferenceAndNoSlot) {
  const auto sofa = static_cast<EHomeInteriorType>(9);
  EXPECT_EQ(db->GetReference(sofa), AssetReference());
  // Storing under such a kind is ignored, so the bed set passed here is simply dropped.
  db->SetFurnitureImagesSprites(sofa, MakeSet(EHomeInteriorType::Bed, "sofa", {true}));
  EXPECT_EQ(db->GetFurnitureImagesSprites(sofa), nullptr);

  auto sprite = db->GetSprite(sofa, 0);
  EXPECT_EQ(assets->NextKey(), "") << "asked for with the empty reference";
  // Needs a waiting load, so it also shows that the request reached the assets manager; NextKey
  // answers the same empty text when nothing waits.
  assets->Answer(nullptr);
  EXPECT_EQ(sprite.Result(), nullptr);
}

// The shipped database over the shipped catalogue: every kind answers its own shipped picture for each of its five
// levels, a level past the last answers the last one, and the set is loaded once and held until released.
TEST(ShippedFurnitureImagesTest, EveryKindAnswersItsShippedPictureForEachLevel) {
  testing_support::Harness harness;
  harness.Boot();
  engine::Application::Testing::SetAppDataPath(testing_support::ShippedDataFolder());
  // The current catalogue outlives a test, so it is cleared here and at the end to keep tests from
  // working on each other's.
  ContentCatalog::SetCurrent(std::nullopt);
  auto assets = std::make_shared<RemoteAssetsManager>();
  engine::di::Container container;
  container.Bind<IRemoteAssetsManager>().FromInstance(assets);
  ServiceLocator locator(container);
  const auto db = FurnitureImagesDB::LoadShipped();

  engine::LogCapture log;
  for (auto type : {EHomeInteriorType::Room, EHomeInteriorType::Bed, EHomeInteriorType::TV, EHomeInteriorType::Closet,
                    EHomeInteriorType::Table, EHomeInteriorType::Fridge}) {
    const std::string kind = engine::Enum::ToString(type);
    SCOPED_TRACE(kind);
    const std::string key = db->GetReference(type).RuntimeKey;
    ASSERT_FALSE(key.empty());
    for (int level = 0; level <= 5; ++level) {
      auto sprite = db->GetSprite(type, level);
      // The real assets manager needn't finish within the call, so the harness runs until the task
      // is done.
      harness.RunUntil([&] { return sprite.IsCompleted(); });
      ASSERT_NE(sprite.Result(), nullptr) << level;
      const std::string name = sprite.Result()->name();
      // Names count from 1 and levels from 0: level 0 of the bed is Furniture_Bed_1, level 4 is
      // Furniture_Bed_5, and level 5 is cut to 4 and gives Furniture_Bed_5 again.
      EXPECT_EQ(name, "Furniture_" + kind + "_" + std::to_string(std::min(level, 4) + 1));
      // The name alone isn't enough, since a placeholder carries the name it was asked for as
      // well.
      EXPECT_TRUE(engine::Sprites::HasArt(name)) << name;
    }
    EXPECT_EQ(assets->ReferenceCount(key), 1) << "loaded once for all its levels";
  }
  // Covers the levels past the last too: cutting level 5 to the last picture is normal use and
  // must not warn.
  EXPECT_EQ(log.Count(engine::LogType::Warning), 0u) << log.Dump();
  EXPECT_EQ(log.Count(engine::LogType::Error), 0u) << log.Dump();
  db->Release();
  // The count was 1 after six requests, so a single release has to bring it back to 0.
  for (auto type : {EHomeInteriorType::Room, EHomeInteriorType::Bed, EHomeInteriorType::Fridge})
    EXPECT_EQ(assets->ReferenceCount(db->GetReference(type).RuntimeKey), 0);
  ContentCatalog::SetCurrent(std::nullopt);
  engine::Application::Testing::Reset();
}

// A data folder that isn't there costs one logged error. The caller still gets a database, never
// null, whose references are empty.
TEST(ShippedFurnitureImagesTest, AnUnreadableReferencesFileGivesADatabaseWithoutReferences) {
  testing_support::Harness harness;
  harness.Boot();
  engine::Application::Testing::SetAppDataPath("/nonexistent-dromak-data");
  engine::LogCapture log;
  const auto db = FurnitureImagesDB::LoadShipped();
  ASSERT_TRUE(db);
  EXPECT_EQ(db->GetReference(EHomeInteriorType::Bed), AssetReference());
  EXPECT_EQ(log.Count(engine::LogType::Error), 1u) << log.Dump();
  EXPECT_TRUE(log.ContainsPart("The furniture image database /nonexistent-dromak-data/content/furniture_images.json "
                               "cannot be read"))
      << log.Dump();
  // The data path is set for the whole process, so it is put back for the tests that follow.
  engine::Application::Testing::Reset();
}

}  // namespace furniture_images_db_tests
