/*
 * Follows a sound from its name to the audio source. MSound looks the name up in its registry, the
 * provider loads the asset, the asset picks a variant by weight, and a pooled object plays it and
 * goes back to the pool after the clip. The fixture joins these parts with fake settings and a
 * fake provider, while the harness moves frames and time. The registry sits in a static pointer,
 * so the fixture sets it before each test and clears it afterwards. The last test leaves the fakes
 * aside and checks the shipped sound data.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "core/Pool.h"
#include "core/ServiceLocator.h"
#include "engine/LogCapture.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/di/Container.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/task/Task.h"
#include "platform/ISoundProvider.h"
#include "platform/IUserSettingsStorage.h"
#include "platform/MSound.h"
#include "platform/MSoundInstance.h"
#include "platform/MSoundPlayer.h"
#include "platform/SO_Sound.h"
#include "platform/SoundLibrary.h"
#include "tests/support/Harness.h"
#include "tests/support/SourceTree.h"

namespace sound_tests {

// Only the sound switch and the sound volume are stored; the other getters answer with constants
// and the other setters do nothing. No setter raises updated, so a test has to set its values
// before the play that should see them.
class FakeSettings final : public IUserSettingsStorage {
 public:
  bool sound = true;
  float soundVolume = 1;
  engine::Event<> updated;
  engine::Event<>& OnModelUpdated() override { return updated; }
  bool IsSoundEnabled() const override { return sound; }
  bool IsMusicEnabled() const override { return true; }
  bool IsVibrationEnabled() const override { return true; }
  float SoundVolume() const override { return soundVolume; }
  float MusicVolume() const override { return 1; }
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
  void SetIsSoundEnabled(bool value) override { sound = value; }
  void SetMusicEnabled(bool) override {}
  void SetVibrationEnabled(bool) override {}
  void SetSoundVolume(float value) override { soundVolume = value; }
  void SetMusicVolume(float) override {}
  void SetFightSpeed(float) override {}
  void SetConsentGiven(bool) override {}
  void SetLocale(std::int32_t) override {}
  void SetNotificationPermissionState(::ENotificationPermissionState) override {}
};

// Answers every reference with its asset of the same key, none for others.
class FakeSoundProvider final : public ISoundProvider {
 public:
  // Keyed by the reference's RuntimeKey, not by the name a sound is played under: "dice_throw_0"
  // is found here as "sound_dice".
  std::map<std::string, std::shared_ptr<SO_Sound>> assets;
  // Counts requests that find nothing too, so a test can tell a name that was never resolved from
  // an asset that did not load.
  int loads = 0;
  engine::Task<std::shared_ptr<SO_Sound>> GetSound(AssetReference reference) override {
    ++loads;
    auto it = assets.find(reference.RuntimeKey);
    // A missing asset is a completed task holding null, not a failed task.
    return engine::Task<std::shared_ptr<SO_Sound>>::FromResult(it == assets.end() ? nullptr : it->second);
  }
};

// Both random spreads are zero, which makes pitch and volume exact; a test that wants a spread
// sets it afterwards. The volume keeps the default of SoundEntry.
std::shared_ptr<SoundEntry> Entry(float clipSeconds, float pitch = 1, float chance = 1) {
  auto entry = std::make_shared<SoundEntry>();
  entry->clip = engine::AudioClip::Create("clip", clipSeconds);
  entry->pitch = pitch;
  entry->pitch_random = 0;
  entry->volume_random = 0;
  entry->chance = chance;
  return entry;
}

class SoundTest : public ::testing::Test {
 protected:
  SoundTest() {
    h.Boot();
    settings = std::make_shared<FakeSettings>();
    provider = std::make_shared<FakeSoundProvider>();
    container.BindInstance(std::static_pointer_cast<IUserSettingsStorage>(settings));
    container.BindInstance(std::static_pointer_cast<ISoundProvider>(provider));
    // The static MSound calls are never passed the settings or the provider, so the locator over
    // this container is their way to both.
    locator = std::make_unique<ServiceLocator>(container);
    registry = std::make_shared<MSound>();
    // Neither key has an asset yet. A test adds one through Asset, so "silent" can stand for a
    // known name with nothing to play.
    registry->_soundRefs = {{"dice_throw_0", AssetReference("sound_dice")}, {"silent", AssetReference("sound_none")}};
    MSound::Init(registry);
    engine::GameObject& tmpl = BuildSoundObjectTemplate(nullptr, 2);
    // Init takes no arguments, so the template has to be in the list before it runs.
    pool.templates.emplace_back(tmpl.GetComponent<MSoundInstance>());
    pool.Init();
  }
  // Without this, a later test would find the registry of this one still in use.
  ~SoundTest() override { MSound::inst.reset(); }

  // Takes the asset key rather than the sound name and replaces any earlier asset under it. An
  // empty list gives an asset that loads but has no variants.
  void Asset(const std::string& key, std::vector<std::shared_ptr<SoundEntry>> entries) {
    auto sound = std::make_shared<SO_Sound>();
    sound->entries = std::move(entries);
    provider->assets[key] = sound;
  }
  // The pooled sound objects that are out playing.
  std::vector<MSoundInstance*> Playing() {
    // The false argument leaves inactive objects out, which keeps the idle members of the pool
    // from being counted.
    return engine::Object::FindObjectsOfType<MSoundInstance>(false);
  }
  // Dereferenced without a check; this holds because the sound template carries its audio source
  // on the same object as MSoundInstance.
  engine::AudioSource& Source(MSoundInstance* s) { return *s->gameObject().GetComponent<engine::AudioSource>(); }

  // Declared first and therefore destroyed last, after the pool, the locator and the container.
  testing_support::Harness h;
  engine::di::Container container;
  std::shared_ptr<FakeSettings> settings;
  std::shared_ptr<FakeSoundProvider> provider;
  std::unique_ptr<ServiceLocator> locator;
  std::shared_ptr<MSound> registry;
  Pool pool;
};

TEST_F(SoundTest, NamesAndReferencesAreLookedUpAndMissesLogged) {
  engine::LogCapture log;
  ASSERT_TRUE(MSound::FindRef("dice_throw_0").has_value());
  EXPECT_EQ(MSound::FindRef("dice_throw_0")->RuntimeKey, "sound_dice");
  EXPECT_FALSE(MSound::FindRef("Dice_Throw_0").has_value()) << "names compare exactly";
  EXPECT_TRUE(log.Contains(engine::LogType::Warning, "Can't find the 'Dice_Throw_0' sound!"));

  // A lacking name is a warning, once per name, however often it is played or looked up.
  for (int i = 0; i < 3; ++i) MSound::Play(std::string("nope"));
  EXPECT_FALSE(MSound::FindRef("nope").has_value());
  // Three plays and one lookup make four misses but only one warning.
  EXPECT_EQ(log.Count("Can't find the 'nope' sound!"), 1u);
  EXPECT_EQ(log.Count(engine::LogType::Error), 0u);
  // Another registry in use reports it again.
  const auto kept = MSound::inst;
  MSound::Init(std::make_shared<MSound>());
  MSound::Play(std::string("nope"));
  EXPECT_EQ(log.Count("Can't find the 'nope' sound!"), 2u);
  // The empty registry lacks "silent", so the fixture's own has to be back before the rest of the
  // test.
  MSound::Init(kept);
  // An empty optional has no name to report, so the message is the general one, and the provider
  // is not asked.
  MSound::Play(std::optional<AssetReference>());
  EXPECT_TRUE(log.Contains("Can't find the sound!"));
  EXPECT_EQ(provider->loads, 0);

  // An asset that does not load, or one without variants, plays nothing.
  Asset("sound_none", {});
  MSound::Play(std::string("silent"));
  MSound::Play(std::optional<AssetReference>(AssetReference("unknown")));
  // Gives a wrongly started sound the frame it needs to show up; checking at once would prove
  // little.
  h.RunFrames(1);
  // Both references were valid enough to be requested: one yields an asset without variants, the
  // other null.
  EXPECT_EQ(provider->loads, 2);
  EXPECT_TRUE(Playing().empty());

  // Unlike a missing name, a missing registry must leave the log empty, so the log is cleared
  // first.
  MSound::inst.reset();
  log.Clear();
  MSound::Play(std::string("dice_throw_0"));
  EXPECT_TRUE(log.Lines().empty()) << "before the registry is set nothing plays, silently";
}

TEST_F(SoundTest, APlayTakesAPooledObjectPlacedAtThePointAndReturnsItAfterTheClip) {
  Asset("sound_dice", {Entry(2.0f, 2.0f)});
  MSound::Play(std::string("dice_throw_0"), engine::Vector2{3, -5});
  h.RunFrames(1);
  auto playing = Playing();
  ASSERT_EQ(playing.size(), 1u);
  // The 2D point is extended with a z of 0.
  EXPECT_EQ(playing[0]->transform().position(), (engine::Vector3{3, -5, 0}));
  EXPECT_TRUE(Source(playing[0]).isPlaying());
  EXPECT_FLOAT_EQ(Source(playing[0]).pitch, 2.0f);

  // 2 s at pitch 2 lasts 1 s; the object goes back 0.1 s later.
  h.RunFor(1.05);
  // 1.05 s lies past the end of the sound but short of the return at 1.1 s. The further 0.1 s
  // bring the total to 1.15 s, when the object must be gone.
  EXPECT_EQ(Playing().size(), 1u);
  h.RunFor(0.1);
  EXPECT_TRUE(Playing().empty());

  // Two quick plays use two objects.
  MSound::Play(std::string("dice_throw_0"));
  MSound::Play(std::string("dice_throw_0"));
  h.RunFrames(1);
  // The first object is still busy when the second play arrives, so the pool has to supply
  // another.
  EXPECT_EQ(Playing().size(), 2u);
}

TEST_F(SoundTest, SwitchOffStillCyclesTheObjectAtVolumeZeroAndAZeroLengthClipTakesTheFallback) {
  // Switching sound off does not skip the play: an object still goes out and comes back, only
  // muted.
  settings->sound = false;
  Asset("sound_dice", {Entry(0.0f)});
  MSound::Play(std::string("dice_throw_0"));
  h.RunFrames(1);
  auto playing = Playing();
  ASSERT_EQ(playing.size(), 1u);
  EXPECT_EQ(Source(playing[0]).volume, 0.0f);
  // A length of 0 would end the play almost at once. With the 10 s fallback the return is due at
  // 10.1 s, so the object is still out at 10.05 s and gone at 10.15 s.
  h.RunFor(10.05);
  EXPECT_EQ(Playing().size(), 1u);
  h.RunFor(0.1);
  EXPECT_TRUE(Playing().empty()) << "10 s of fallback length plus 0.1 s";
}

TEST_F(SoundTest, PlayerSetsPitchVolumeAndSpatialSettings) {
  engine::GameObject& go = BuildSoundObjectTemplate(nullptr, 0);
  // This object is used directly and not through the pool, so the test activates it itself.
  go.SetActive(true);
  auto& player = *go.GetComponent<MSoundPlayer>();
  auto& source = *go.GetComponent<engine::AudioSource>();
  settings->soundVolume = 0.5f;

  auto entry = Entry(3.0f, 1.5f);
  entry->volume = 0.8f;
  // The modifier scales volume by 0.5 and pitch by 2. Pitch becomes 1.5 * 2 = 3, volume 0.8 * 0.5
  // from the settings * 0.5 from the modifier = 0.2, and the 3 s clip lasts 3 / 3 = 1 s.
  SoundPlayerResult result = player.Play(*entry, SoundModifier{0.5f, 2.0f});
  EXPECT_FLOAT_EQ(source.pitch, 3.0f);
  EXPECT_FLOAT_EQ(source.volume, 0.8f * (0.5f * 0.5f));
  EXPECT_FLOAT_EQ(result.duration, 1.0f);
  EXPECT_FALSE(source.loop);
  EXPECT_EQ(source.spatialBlend, 1.0f);
  EXPECT_EQ(source.rolloffMode, engine::AudioRolloffMode::Custom);
  EXPECT_EQ(source.minDistance, 4.0f);
  EXPECT_EQ(source.maxDistance, 8.0f);
  // Fatal, because the curve is called next. It has to fall from full volume at the minimum
  // distance of 4 to silence at the maximum of 8.
  ASSERT_TRUE(source.customRolloff);
  EXPECT_FLOAT_EQ(source.customRolloff(4), 1.0f);
  EXPECT_FLOAT_EQ(source.customRolloff(8), 0.0f);

  auto flat = Entry(1.0f);
  flat->is_spatial = false;
  // The spatial play left 4 here; a different value shows whether the flat play writes the field
  // at all.
  source.minDistance = 1;
  player.Play(*flat, std::nullopt);
  EXPECT_EQ(source.spatialBlend, 0.0f);
  EXPECT_EQ(source.minDistance, 1.0f) << "a flat variant leaves the distances alone";

  // The spreads scale the values by 1 ± spread.
  auto spread = Entry(1.0f);
  spread->pitch_random = 0.1f;
  spread->volume_random = 0.2f;
  // The draws are random, so the loop checks only the limits: pitch 0.9 to 1.1 and, with the sound
  // setting still at 0.5, volume 0.4 to 0.6. The 1e-6 allows for float rounding.
  for (int i = 0; i < 50; ++i) {
    player.Play(*spread, std::nullopt);
    EXPECT_GE(source.pitch, 0.9f - 1e-6f);
    EXPECT_LE(source.pitch, 1.1f + 1e-6f);
    EXPECT_GE(source.volume, 0.8f * 0.5f - 1e-6f);
    EXPECT_LE(source.volume, 1.2f * 0.5f + 1e-6f);
  }
}

TEST_F(SoundTest, APitchOfZeroOrBelowIsRaisedSoThePlayStillEnds) {
  engine::GameObject& go = BuildSoundObjectTemplate(nullptr, 0);
  go.SetActive(true);
  auto& player = *go.GetComponent<MSoundPlayer>();
  engine::LogCapture log;
  // Length is clip time divided by pitch, so 0 would give no finite length and -1 a negative one.
  // Raising both to MinPitch keeps the length positive and finite, and the object can be returned.
  for (float pitch : {0.0f, -1.0f}) {
    SoundPlayerResult result = player.Play(*Entry(0.5f, pitch), std::nullopt);
    EXPECT_FLOAT_EQ(go.GetComponent<engine::AudioSource>()->pitch, MSoundPlayer::MinPitch);
    EXPECT_FLOAT_EQ(result.duration, 0.5f / MSoundPlayer::MinPitch);
  }
  // Checked once after both pitches, so it shows that the correction is logged, not how often.
  EXPECT_TRUE(log.ContainsPart("[MSoundPlayer] Pitch"));
}

TEST_F(SoundTest, VariantsArePickedByWeightAndAVariantWithoutClipPlaysNothing) {
  SO_Sound sound;
  auto never = Entry(1.0f, 1, 0);
  auto always = Entry(1.0f, 1, 1);
  sound.entries = {never, always};
  // With weights 0 and 1 the second variant must win every draw; the shared pointers are compared,
  // so it has to be the same object.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(sound.GetSound(), always);
  engine::LogCapture log;
  // An asset without entries returns null and logs it, so callers have to check the result.
  EXPECT_EQ(SO_Sound().GetSound(), nullptr);
  EXPECT_TRUE(log.Contains("[MRandom]: WeightedRandom items is null or empty."));

  auto clipless = Entry(1.0f);
  // The asset loads and its variant is picked, but there is no clip to play, so no object may
  // remain out.
  clipless->clip = nullptr;
  Asset("sound_dice", {clipless});
  MSound::Play(std::string("dice_throw_0"));
  h.RunFrames(1);
  EXPECT_TRUE(Playing().empty());
}

TEST(SoundLibraryTest, TheShippedRegistryHoldsEveryNamedSoundWithOneToThreeVariants) {
  auto library = SoundLibrary::Load(testing_support::ShippedDataFolder() + "/content/sounds.json");
  // Compared with the registry as a whole, so a sound added to the data or removed from it needs
  // the same change here.
  const std::set<std::string> names = {"dice_throw_0",  "coin_short_0",   "fee_income_0",     "kiosk_buy",
                                        "buy_tile_0",    "tile_slide_in",  "tile_slide_out",   "kiosk_upgrade",
                                        "business_buy",  "business_upgrade", "fight_enter",    "fight_footsteps",
                                        "enemy_damage",  "hero_damage",    "punch_0",          "not_enough_money",
                                        "button_exit",   "close_window",   "click_0",          "error_0",
                                        "jail_lock",     "jail_escape",    "jail_fail",        "yes",
                                        "cancel",        "event_good",     "event_bad",        "buy_goods",
                                        "dromak_upgrade", "dromak_merge", "footstep_right", "footstep_left"};
  std::set<std::string> keys;
  for (const auto& ref : library->registry->_soundRefs) {
    keys.insert(ref.Key);
    // Assets are found by a prefixed key: "click_0" is looked up as "SO_Sound_click_0". A registry
    // name without such an asset stops the test at the ASSERT.
    auto asset = library->Find("SO_Sound_" + ref.Key);
    ASSERT_TRUE(asset) << ref.Key;
    EXPECT_GE(asset->entries.size(), 1u) << ref.Key;
    EXPECT_LE(asset->entries.size(), 3u) << ref.Key;
    for (const auto& entry : asset->entries) EXPECT_TRUE(entry->clip) << ref.Key;
  }
  EXPECT_EQ(keys, names);
  EXPECT_GT(library->initialSpawnCount, 0);
}

}  // namespace sound_tests
