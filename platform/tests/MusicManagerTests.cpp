/*
 * Drives MusicManager through its start, track changes, pauses and volume, with fake assets and
 * settings and the harness running the frames. The fixture binds both fakes into a container
 * behind a ServiceLocator; a test puts a database under "music_db", and Start then adds the
 * manager to a new object and runs its Init. Results are read from the manager's fields, its audio
 * source and the load and release records of the asset fake. The database has to be in place
 * before Start, because the fake looks a key up at the moment it is requested.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "content/IRemoteAssetsManager.h"
#include "core/ServiceLocator.h"
#include "engine/LogCapture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/di/Container.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Task.h"
#include "engine/task/TaskCompletionSource.h"
#include "platform/IUserSettingsStorage.h"
#include "platform/MusicDatabaseSO.h"
#include "platform/MusicInfoSO.h"
#include "platform/MusicManager.h"
#include "tests/support/Harness.h"

namespace music_manager_tests {

using Loaded = std::shared_ptr<engine::Object>;

// Only the music switch and the music volume hold state; the other getters return constants and
// their setters discard the value. No setter raises an event.
class MusicSettings final : public IUserSettingsStorage {
 public:
  bool music = true;
  float musicVolume = 1;
  engine::Event<> updated;
  engine::Event<>& OnModelUpdated() override { return updated; }
  bool IsSoundEnabled() const override { return true; }
  bool IsMusicEnabled() const override { return music; }
  bool IsVibrationEnabled() const override { return true; }
  float SoundVolume() const override { return 1; }
  float MusicVolume() const override { return musicVolume; }
  float FightSpeed() const override { return 1; }
  bool IsConsentGiven() const override { return true; }
  std::int32_t Locale() const override { return 0; }
  engine::rx::Observable<bool> OnSoundEnabledChanged() const override { return {}; }
  engine::rx::Observable<bool> OnMusicEnabledChanged() const override { return {}; }
  engine::rx::Observable<bool> OnVibrationEnabledChanged() const override { return {}; }
  engine::rx::Observable<float> OnSoundVolumeChanged() const override { return {}; }
  engine::rx::Observable<float> OnMusicVolumeChanged() const override { return {}; }
  engine::rx::Observable<float> OnFightSpeedChanged() const override { return {}; }
  engine::rx::Observable<bool> OnConsentGivenChanged() const override { return {}; }
  engine::rx::Observable<std::int32_t> OnLocaleChanged() const override { return {}; }
  void SetIsSoundEnabled(bool) override {}
  void SetMusicEnabled(bool value) override { music = value; }
  void SetVibrationEnabled(bool) override {}
  void SetSoundVolume(float) override {}
  void SetMusicVolume(float value) override { musicVolume = value; }
  void SetFightSpeed(float) override {}
  void SetConsentGiven(bool) override {}
  void SetLocale(std::int32_t) override {}
  void SetNotificationPermissionState(::ENotificationPermissionState) override {}
};

// Data assets by key; a key starting with "throw" fails its load with an exception. Loads of tracks can be
// held and then completed in order.
class MusicAssets final : public IRemoteAssetsManager {
 public:
  std::map<std::string, Loaded> assets;
  // Requests by key, counted before the outcome is known, so missing, failing and held loads count
  // too.
  std::map<std::string, int> loads;
  std::vector<std::string> released;
  bool holdTracks = false;
  // Pending loads in request order, each with the result it will get. That result is looked up at
  // the request, so a later change to `assets` does not reach it.
  std::vector<std::pair<engine::TaskCompletionSource<Loaded>, Loaded>> held;

  engine::Task<std::vector<std::string>> GetUnresolvedLabelsAsync(std::vector<std::string>) override {
    return engine::Task<std::vector<std::string>>::FromResult(std::vector<std::string>{});
  }
  bool IsGroupLoaded(const std::vector<std::string>&) const override { return true; }
  engine::Task<> LoadGroupsAsync(std::vector<std::string>, EAddressablePriority, bool) override {
    return engine::CompletedTask();
  }
  engine::Task<engine::Template> LoadAssetAsync(AssetReference, bool) override {
    return engine::Task<engine::Template>::FromResult(engine::Template());
  }
  engine::Task<Loaded> LoadDataAsync(AssetReference reference, bool, DataAssetReader) override {
    ++loads[reference.RuntimeKey];
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test: "throws" fails its load, "t0" does not.
    if (reference.RuntimeKey.rfind("throw", 0) == 0) {
      engine::TaskCompletionSource<Loaded> failed;
      failed.TrySetException(std::runtime_error("the bundle is damaged"));
      return failed.Task();
    }
    const auto found = assets.find(reference.RuntimeKey);
    // An unknown key completes with null instead of an exception, which gives the tests a second
    // way for a load to fail.
    Loaded result = found == assets.end() ? nullptr : found->second;
    // The database is exempt, so holding tracks does not stall the start of a manager.
    if (holdTracks && reference.RuntimeKey != "music_db") {
      held.emplace_back(engine::TaskCompletionSource<Loaded>(), result);
      return held.back().first.Task();
    }
    return engine::Task<Loaded>::FromResult(result);
  }
  void CompleteHeld() {
    // The list is emptied before anything completes: code resumed by a result could request
    // another track, and that would append to `held` in the middle of the loop.
    auto pending = std::move(held);
    held.clear();
    for (auto& [source, result] : pending) source.TrySetResult(result);
  }
  void ReleaseAsset(const AssetReference& reference) override { released.push_back(reference.RuntimeKey); }
};

std::shared_ptr<MusicInfoSO> Track(const std::string& name, float seconds, float volume = 0.1f) {
  auto track = std::make_shared<MusicInfoSO>(name);
  track->clip = engine::AudioClip::Create(name, seconds);
  track->volume = volume;
  return track;
}

class MusicManagerTest : public ::testing::Test {
 protected:
  MusicManagerTest() {
    h.Boot();
    // The fixed seed makes the random draws repeat from run to run. The tests still read the
    // picked track from the manager and do not assume which one it is.
    engine::Random::Seed(5);
    container.BindInstance(std::static_pointer_cast<IRemoteAssetsManager>(assets));
    container.BindInstance(std::static_pointer_cast<IUserSettingsStorage>(settings));
    locator = std::make_unique<ServiceLocator>(container);
  }
  // `inst` is static and outlives the fixture, so without the reset the next test would begin with
  // this one's manager in it.
  ~MusicManagerTest() override { MusicManager::inst = nullptr; }

  // A database of referenced tracks "t0".."t<n-1>", each `seconds` long.
  void ReferencedTracks(int count, float seconds) {
    auto database = std::make_shared<MusicDatabaseSO>("music_db");
    for (int i = 0; i < count; ++i) {
      const std::string key = "t" + std::to_string(i);
      database->musicRefs.emplace_back(key);
      assets->assets[key] = Track(key, seconds);
    }
    assets->assets["music_db"] = database;
  }
  // The database holds the tracks themselves here, so they are not requested through
  // LoadDataAsync. Only the "music_db" entry is replaced: tracks added by ReferencedTracks stay
  // loadable, and a manager started earlier can go on using them.
  void DirectTracks(std::vector<std::shared_ptr<MusicInfoSO>> tracks) {
    auto database = std::make_shared<MusicDatabaseSO>("music_db");
    database->music = std::move(tracks);
    assets->assets["music_db"] = database;
  }
  // The key is set before Init, which needs it to find the database. The task is not awaited; two
  // frames are run instead, enough for these immediate loads and the first pick. playOnAwake is
  // off so that a playing source is the manager's doing.
  MusicManager& Start(bool withSource = true) {
    engine::GameObject& go = engine::GameObject::Create("MusicManager");
    if (withSource) go.AddComponent<engine::AudioSource>().playOnAwake = false;
    MusicManager& manager = go.AddComponent<MusicManager>();
    manager.musicDBRef = AssetReference("music_db");
    engine::Task<> init = manager.Init();
    init.Forget();
    h.RunFrames(2);
    return manager;
  }
  // The database load is left out, so zero means that no track was requested even if the database
  // itself was read.
  int TrackLoads() const {
    int total = 0;
    for (const auto& [key, count] : assets->loads)
      if (key != "music_db") total += count;
    return total;
  }

  testing_support::Harness h;
  std::shared_ptr<MusicAssets> assets = std::make_shared<MusicAssets>();
  std::shared_ptr<MusicSettings> settings = std::make_shared<MusicSettings>();
  engine::di::Container container;
  std::unique_ptr<ServiceLocator> locator;
};

TEST_F(MusicManagerTest, ReferencesWinOverDirectTracksAndInvalidKeysAreSkipped) {
  auto database = std::make_shared<MusicDatabaseSO>("music_db");
  database->musicRefs = {AssetReference(""), AssetReference("t0"), AssetReference("t1")};
  database->music = {Track("direct", 5)};
  assets->assets["music_db"] = database;
  assets->assets["t0"] = Track("t0", 5);
  assets->assets["t1"] = Track("t1", 5);
  MusicManager& manager = Start();
  ASSERT_TRUE(manager.didInit);
  EXPECT_EQ(MusicManager::inst.get(), &manager);
  // The keys are sorted before the comparison, so the check does not depend on the order in which
  // the manager keeps them.
  std::vector<std::string> keys;
  for (const auto& reference : manager.musicRefs) keys.push_back(reference.RuntimeKey);
  std::sort(keys.begin(), keys.end());
  EXPECT_EQ(keys, (std::vector<std::string>{"t0", "t1"}));
  EXPECT_TRUE(manager.musicList.empty());
  EXPECT_GE(manager.GetCurrentClipID(), 0);
  // The expected clip is looked up through the current reference, so this holds whichever of the
  // two tracks was picked first.
  EXPECT_EQ(manager.audioSource->clip, std::dynamic_pointer_cast<MusicInfoSO>(assets->assets[manager.currentMusicRef.RuntimeKey])->clip);
  EXPECT_TRUE(manager.audioSource->isPlaying());
}

TEST_F(MusicManagerTest, AMissingSourceDatabaseOrTrackListIsLoggedAndTheGameStaysSilent) {
  struct Case {
    const char* name;
    bool source;
    bool database;
    const char* error;
  };
  for (const Case& c : {Case{"no source", false, true, "[MusicManager] The music object has no audio source"},
                        Case{"no database", true, false, "[MusicManager] musicDB failed to load or is null."},
                        Case{"no tracks", true, true,
                             "[MusicManager] musicDB has no tracks (both musicRefs and music are empty)."}}) {
    SCOPED_TRACE(c.name);
    assets->assets.clear();
    if (c.database) assets->assets["music_db"] = std::make_shared<MusicDatabaseSO>("music_db");
    // This row gets a database with a usable track, which leaves the absent source as the one
    // thing that can stop the start.
    if (c.name == std::string("no source")) ReferencedTracks(1, 5);
    engine::LogCapture log;
    MusicManager& manager = Start(c.source);
    EXPECT_TRUE(log.ContainsPart(c.error)) << log.Dump();
    EXPECT_FALSE(manager.didInit);
    // Both calls have to be harmless on a manager whose Init gave up: no track is requested and
    // the clip id stays at -1.
    manager.Advance(1);
    manager.Play();
    h.RunFrames(3);
    EXPECT_EQ(TrackLoads(), 0);
    EXPECT_EQ(manager.GetCurrentClipID(), -1);
    // The old object goes before the next row starts, so that one row's manager does not run on
    // into the next.
    engine::Object::Destroy(&manager.gameObject());
    h.RunFrames(1);
  }
}

TEST_F(MusicManagerTest, ASingleTrackFollowsItselfInBothModes) {
  ReferencedTracks(1, 1);
  MusicManager& byReference = Start();
  ASSERT_EQ(assets->loads["t0"], 1);
  // The track lasts 1 second, so 1.6 seconds pass its end once: the load count goes from 1 to 2
  // and no further.
  h.RunFor(1.6);
  EXPECT_EQ(assets->loads["t0"], 2);
  EXPECT_EQ(byReference.currentMusicRef.RuntimeKey, "t0");
  EXPECT_EQ(assets->released, (std::vector<std::string>{"t0"})) << "the previous load of it is let go";

  DirectTracks({Track("only", 1)});
  MusicManager& direct = Start();
  const auto only = direct.currentMusic;
  ASSERT_TRUE(only);
  h.RunFor(1.6);
  EXPECT_EQ(direct.currentMusic, only);
  // A countdown of 1 second that had not been set again would have run out by now.
  EXPECT_GT(direct.timeLeft, 0.5f) << "the same track started again";
}

TEST_F(MusicManagerTest, AdvanceWrapsAtBothEndsInBothModes) {
  ReferencedTracks(3, 60);
  MusicManager& byReference = Start();
  DirectTracks({Track("a", 60), Track("b", 60), Track("c", 60)});
  MusicManager& direct = Start();
  for (MusicManager* manager : {&byReference, &direct}) {
    // The first pick can be any of the three, so the walk to index 0 depends on it: two steps back
    // from index 2, none from index 0.
    const int start = manager->GetCurrentClipID();
    ASSERT_GE(start, 0);
    // Steps back to the first, once more back to the last, then forward over the end to the first.
    for (int i = start; i > 0; --i) {
      // Advance counts from the current track, which changes once the load is done. Without frames
      // in between, the next call would ask for the same neighbour again.
      manager->Advance(-1);
      h.RunFrames(2);
    }
    h.RunFrames(40);
    ASSERT_EQ(manager->GetCurrentClipID(), 0);
    manager->Advance(-1);
    h.RunFrames(40);
    EXPECT_EQ(manager->GetCurrentClipID(), 2);
    manager->Advance(1);
    h.RunFrames(40);
    EXPECT_EQ(manager->GetCurrentClipID(), 0);
    EXPECT_TRUE(manager->audioSource->isPlaying());
  }
}

TEST_F(MusicManagerTest, TwoStepsDuringOneLoadPlayOnlyTheSecondAndLetTheFirstGo) {
  // Three tracks are the fewest for which the current, next and previous keys all differ, so each
  // entry in the release list can be told apart.
  ReferencedTracks(3, 60);
  MusicManager& manager = Start();
  const auto at = [&manager](int offset) {
    // Adding 3 keeps the index from going negative before the remainder is taken: from index 0, an
    // offset of -1 gives (0 + 3 - 1) % 3 = 2.
    return manager.musicRefs[static_cast<std::size_t>((manager.GetCurrentClipID() + 3 + offset) % 3)].RuntimeKey;
  };
  const std::string current = manager.currentMusicRef.RuntimeKey;
  const std::string next = at(1);
  const std::string previous = at(-1);
  // Holding begins after Start, since the first track has to be loaded already for the steps to
  // have a current track to count from.
  assets->holdTracks = true;
  // The current track has not changed while the loads run, so the steps ask for its neighbours.
  manager.Advance(1);
  manager.Advance(-1);
  ASSERT_EQ(assets->held.size(), 2u);
  assets->CompleteHeld();
  h.RunFrames(1);
  // The first step's track arrives when the second step has already overtaken it, so it is
  // released unused. The old current track follows when its replacement takes over.
  EXPECT_EQ(assets->released, (std::vector<std::string>{next, current}));
  EXPECT_EQ(manager.currentMusicRef.RuntimeKey, previous);
  EXPECT_FALSE(manager.audioSource->isPlaying()) << "the start waits half a second";
  h.RunFor(0.6);
  EXPECT_TRUE(manager.audioSource->isPlaying());
  EXPECT_EQ(manager.audioSource->clip->name(), previous);
}

TEST_F(MusicManagerTest, AClipWithoutLengthIsFollowedAfterTheFallbackLength) {
  DirectTracks({Track("a", 0), Track("b", 0)});
  MusicManager& manager = Start();
  const auto first = manager.currentMusic;
  ASSERT_TRUE(first);
  // The two runs bracket the change: the first track is still current after 180.3 seconds and has
  // been replaced by 180.3 + 0.4 = 180.7.
  h.RunFor(180.3);
  EXPECT_EQ(manager.currentMusic, first);
  h.RunFor(0.4);
  EXPECT_NE(manager.currentMusic, first);
}

TEST_F(MusicManagerTest, ATrackThatFailsToLoadIsLoggedAndThePickRepeatsTenSecondsLater) {
  // "missing" is not in the asset map and loads as null, while "throws" has the prefix that ends
  // its load with an exception. Both have to lead to the same message and the same retry.
  for (const char* key : {"missing", "throws"}) {
    SCOPED_TRACE(key);
    assets->loads.clear();
    auto database = std::make_shared<MusicDatabaseSO>("music_db");
    database->musicRefs = {AssetReference(key)};
    assets->assets["music_db"] = database;
    engine::LogCapture log;
    MusicManager& manager = Start();
    EXPECT_TRUE(log.Contains(engine::LogType::Error,
                             std::string("[MusicManager] Failed to load music track '") + key + "'."))
        << log.Dump();
    // Start has already run two frames, so a little of the ten seconds is gone; the tolerance
    // covers that.
    EXPECT_NEAR(manager.timeLeft, 10.0f, 0.1f);
    // 9.8 seconds stop short of the retry and 9.8 + 0.4 = 10.2 go past it. The database has one
    // track, so the second pick asks for the same key.
    h.RunFor(9.8);
    EXPECT_EQ(assets->loads[key], 1);
    h.RunFor(0.4);
    EXPECT_EQ(assets->loads[key], 2);
    engine::Object::Destroy(&manager.gameObject());
    h.RunFrames(1);
  }
}

TEST_F(MusicManagerTest, MusicSwitchedOffAtStartStaysPausedUntilPlay) {
  settings->music = false;
  DirectTracks({Track("a", 30), Track("b", 30)});
  MusicManager& manager = Start();
  ASSERT_TRUE(manager.didInit);
  EXPECT_TRUE(manager.isPaused);
  h.RunFor(1);
  // A paused start does not even choose a track; the first pick happens after Play.
  EXPECT_FALSE(manager.currentMusic);
  EXPECT_FALSE(manager.audioSource->isPlaying());
  manager.Play();
  h.RunFrames(1);
  ASSERT_TRUE(manager.currentMusic);
  EXPECT_TRUE(manager.audioSource->isPlaying());
  EXPECT_FALSE(manager.audioSource->mute);
  manager.Pause();
  EXPECT_TRUE(manager.audioSource->mute);
  // The track is 30 seconds long, so the countdown is far from its end, and a second lost during
  // the pause would show.
  const float left = manager.timeLeft;
  h.RunFor(1);
  EXPECT_FLOAT_EQ(manager.timeLeft, left) << "paused time does not count";
}

TEST_F(MusicManagerTest, TheVolumeIsTheTracksTimesTheMusicVolume) {
  settings->musicVolume = 0.5f;
  DirectTracks({Track("a", 30, 0.1f)});
  MusicManager& manager = Start();
  // The track's 0.1 times the 0.5 from the settings.
  EXPECT_FLOAT_EQ(manager.audioSource->volume, 0.05f);
  // Writing the field raises no event, so the new factor reaches the source through the
  // ApplyVolume call below.
  settings->musicVolume = 1;
  manager.ApplyVolume();
  EXPECT_FLOAT_EQ(manager.audioSource->volume, 0.1f);
}

TEST(MusicShuffleTest, TheListKeepsItsElementsAndEveryOrderComesUp) {
  std::vector<int> empty;
  MusicManager::ShuffleList(empty);
  EXPECT_TRUE(empty.empty());
  std::vector<int> one{7};
  MusicManager::ShuffleList(one);
  EXPECT_EQ(one, std::vector<int>{7});

  std::vector<int> many{1, 2, 3, 4, 5, 6, 7, 8};
  // A vector that is not reallocated or replaced keeps its buffer, so the same address afterwards
  // means no second list was swapped in.
  const int* storage = many.data();
  MusicManager::ShuffleList(many);
  EXPECT_EQ(many.data(), storage) << "shuffled where it stands";
  std::vector<int> sorted = many;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));

  // An even shuffle swaps two elements in about 1000 of 2000 runs, with a standard deviation of
  // about 22. The limits lie 150 away on both sides, more than six deviations, so chance alone
  // practically cannot fail the test, although it sets no seed of its own.
  int swapped = 0;
  for (int run = 0; run < 2000; ++run) {
    std::vector<int> two{1, 2};
    MusicManager::ShuffleList(two);
    if (two == std::vector<int>{2, 1}) ++swapped;
  }
  EXPECT_GT(swapped, 850);
  EXPECT_LT(swapped, 1150);
}

}  // namespace music_manager_tests
