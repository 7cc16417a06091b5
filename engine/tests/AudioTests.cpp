/*
 * Checks clip lookup, lengths read from files, playback timing, the choice of listener, gain and
 * the release of voices, with a recorder in place of an audio device. Sources send their plays to
 * the recorder, which keeps a history of them and the parameters of the voices still live, and
 * tests compare both. Playback follows real time, which tests advance by hand, while voice updates
 * and releases need a frame to run. Two helpers write small WAV and Ogg files, so no sound assets
 * are needed.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Time.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioOutput.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/AllocationCounter.h"
#include "tests/support/Harness.h"

namespace audio_tests {

using namespace engine;

// Appends the value lowest byte first, as WAV and Vorbis headers store it: 8000, or 0x1F40,
// becomes 40 1F 00 00.
void PutU32(std::vector<char>& b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<char>(v >> (8 * i)));
}

// A 16-bit PCM WAV of `seconds` silence, with an extra chunk before the data.
void WriteWav(const std::filesystem::path& path, int rate, int channels, double seconds) {
  // Cut to whole sample frames before the channel and sample sizes are applied: 0.75 s at 8000 Hz
  // is 6000 frames, or 12,000 bytes in mono.
  const std::uint32_t dataBytes = static_cast<std::uint32_t>(seconds * rate) * channels * 2;
  std::vector<char> b;
  b.insert(b.end(), {'R', 'I', 'F', 'F'});
  // The size counts what follows this field: 4 bytes for WAVE, 24 for the format chunk and 8 for
  // the data header make 36, and the extra chunk adds 8 + 2.
  PutU32(b, 36 + 10 + dataBytes);
  b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  PutU32(b, 16);
  // Format 1 is plain PCM; both fields take two bytes.
  b.insert(b.end(), {1, 0, static_cast<char>(channels), 0});
  PutU32(b, rate);
  // Bytes per second, then in the next line bytes per sample frame and bits per sample. They must
  // agree with rate and channels, since a reader may derive the length from them.
  PutU32(b, rate * channels * 2);
  b.insert(b.end(), {static_cast<char>(channels * 2), 0, 16, 0});
  b.insert(b.end(), {'L', 'I', 'S', 'T'});
  PutU32(b, 1);
  // The chunk states a size of 1 but takes 2 bytes. A reader that doesn't skip the padding byte
  // misses the data chunk.
  b.insert(b.end(), {'x', 0});  // odd size, padded
  b.insert(b.end(), {'d', 'a', 't', 'a'});
  PutU32(b, dataBytes);
  b.resize(b.size() + dataBytes, 0);
  std::ofstream(path, std::ios::binary).write(b.data(), static_cast<std::streamsize>(b.size()));
}

// The pages a length read needs: the Vorbis identification header first, a last page with the total
// sample count as its granule position.
void WriteOgg(const std::filesystem::path& path, std::uint32_t rate, std::uint64_t samples) {
  std::vector<char> b;
  // Writes the 27-byte page header: capture pattern, version and type, the 8-byte granule
  // position, then 13 zero bytes for serial number, sequence, checksum and segment count.
  auto page = [&](std::uint64_t granule) {
    b.insert(b.end(), {'O', 'g', 'g', 'S', 0, 0});
    for (int i = 0; i < 8; ++i) b.push_back(static_cast<char>(granule >> (8 * i)));
    b.resize(b.size() + 13, 0);
  };
  page(0);
  // Packet type 1, the codec name, a four-byte version of 0 and two channels; the sample rate
  // follows directly.
  b.insert(b.end(), {1, 'v', 'o', 'r', 'b', 'i', 's', 0, 0, 0, 0, 2});
  PutU32(b, rate);
  b.resize(b.size() + 200, 0);
  // A page in the middle carries half the count, so a reader that stops before the last page gets
  // half the length.
  page(samples / 2);
  b.resize(b.size() + 300, 0);
  page(samples);
  b.resize(b.size() + 40, 0);
  std::ofstream(path, std::ios::binary).write(b.data(), static_cast<std::streamsize>(b.size()));
}

class AudioTest : public ::testing::Test {
 protected:
  AudioTest() {
    // Clips, master volume and output are process-wide, so they are set here and put back in the
    // destructor; a test that fails halfway leaves nothing behind for the next.
    AudioClips::Clear();
    AudioListener::SetVolume(1);
    recorder = AudioOutput::UseRecorder();
    // The random seed and the test's name keep the folders of different tests apart.
    folder = std::filesystem::temp_directory_path() /
             ("dromak-audio-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder);
  }
  ~AudioTest() override {
    AudioClips::Clear();
    AudioOutput::Set(nullptr);
    AudioListener::SetVolume(1);
    std::filesystem::remove_all(folder);
  }

  AudioSource& Source(Vector3 at = Vector3::zero()) {
    GameObject& go = GameObject::Create("sound");
    go.transform().SetPosition(at);
    // The source has no clip yet when it is added, so adding it puts no play on record; tests
    // assign the clip and call Play.
    auto& s = go.AddComponent<AudioSource>();
    return s;
  }

  // Real time passes (the frame loop is not needed for timing).
  void Wait(double seconds) { h.AdvanceRealTime(seconds); }

  testing_support::Harness h;
  // Shared with the audio output, so the recorded plays can be read at any point of a test.
  std::shared_ptr<RecordingAudioOutput> recorder;
  std::filesystem::path folder;
};


TEST_F(AudioTest, ClipsWithoutAFileAreSilentLoadedAndZeroLong) {
  AudioClips::SetSearchFolders({folder.string()});
  const auto missing = AudioClips::Get("ui_click");
  ASSERT_NE(nullptr, missing);
  EXPECT_EQ("ui_click", missing->name());
  EXPECT_TRUE(missing->isSilent());
  EXPECT_EQ(AudioDataLoadState::Loaded, missing->loadState());
  EXPECT_EQ(0.0f, missing->length());
  EXPECT_EQ(missing, AudioClips::Get("ui_click"));

  AudioSource& s = Source();
  s.clip = missing;
  s.Play();
  // Nothing to hear: it ends at once, and the play is still on record for tests.
  EXPECT_FALSE(s.isPlaying());
  ASSERT_EQ(1u, recorder->Plays().size());
  EXPECT_EQ("ui_click", recorder->Plays()[0].clip);
  // A null clip is ignored and adds no play.
  s.PlayOneShot(nullptr);
  EXPECT_EQ(1u, recorder->Plays().size());
}

TEST_F(AudioTest, FileClipsTakeTheirLengthFromTheFile) {
  WriteWav(folder / "coin.wav", 8000, 1, 0.75);
  WriteWav(folder / "stereo.wav", 22050, 2, 2.0);
  WriteOgg(folder / "theme.ogg", 44100, 44100 * 93);
  // The file exists but can't be read as a WAV. Its clip is Failed with length 0, yet not silent:
  // silence stands for a name without a file.
  std::ofstream(folder / "broken.wav") << "RIFF....WAVEjunk";
  // The first folder doesn't exist, so lookup has to pass over it and go on to the second.
  AudioClips::SetSearchFolders({(folder / "absent").string(), folder.string()});
  struct Case {
    const char* name;
    float length;
    AudioDataLoadState state;
  } cases[] = {
      {"coin", 0.75f, AudioDataLoadState::Loaded},
      {"stereo", 2.0f, AudioDataLoadState::Loaded},
      {"theme", 93.0f, AudioDataLoadState::Loaded},
      {"broken", 0.0f, AudioDataLoadState::Failed},
  };
  for (const auto& c : cases) {
    const auto clip = AudioClips::Get(c.name);
    EXPECT_NEAR(c.length, clip->length(), 1e-4f) << c.name;
    EXPECT_EQ(c.state, clip->loadState()) << c.name;
    EXPECT_FALSE(clip->isSilent()) << c.name;
  }
  // A registered clip wins over the file.
  AudioClips::Register(AudioClip::Create("coin", 9));
  EXPECT_EQ(9.0f, AudioClips::Get("coin")->length());
}

TEST_F(AudioTest, OtherSearchFoldersResolveNamesAgainButKeepRegisteredClips) {
  AudioClips::SetSearchFolders({(folder / "absent").string()});
  const auto silent = AudioClips::Get("coin");
  ASSERT_TRUE(silent->isSilent());
  AudioClips::Register(AudioClip::Create("fanfare", 4));
  // Both files appear after the names are settled: "coin" is known as silent and "fanfare" is
  // registered with 4 s.
  WriteWav(folder / "coin.wav", 8000, 1, 0.75);
  WriteWav(folder / "fanfare.wav", 8000, 1, 0.5);

  // The same folders again change nothing; other folders find the file that silence stood for.
  AudioClips::SetSearchFolders({(folder / "absent").string()});
  EXPECT_EQ(silent, AudioClips::Get("coin"));
  AudioClips::SetSearchFolders({folder.string()});
  const auto found = AudioClips::Get("coin");
  EXPECT_FALSE(found->isSilent());
  EXPECT_NEAR(0.75f, found->length(), 1e-4f);
  EXPECT_TRUE(silent->isSilent()) << "a clip already handed out stays as it was";
  EXPECT_EQ(4.0f, AudioClips::Get("fanfare")->length()) << "registered clips stay";
}

TEST_F(AudioTest, PlaybackRunsOnRealTimeForLengthOverPitch) {
  AudioSource& s = Source();
  s.clip = AudioClip::Create("fanfare", 2.0f);
  s.pitch = 2;
  // The game clock standing still does not stop sounds.
  Time::SetTimeScale(0);
  // Runs a frame with the game clock stopped, so playback below can't depend on scaled time.
  h.RunFrames(1);
  s.Play();
  EXPECT_TRUE(s.isPlaying());
  // At pitch 2 the clip's 2 s last 1 s: 0.6 s of real time is position 1.2.
  Wait(0.6);
  EXPECT_NEAR(1.2f, s.time(), 1e-4f);
  s.Pause();
  EXPECT_FALSE(s.isPlaying());
  // Paused time doesn't count. After UnPause another 0.35 s makes 0.95 s, or position 1.9, and
  // 0.06 s more passes the end, where the position stays at 2.0.
  Wait(5);
  s.UnPause();
  EXPECT_TRUE(s.isPlaying());
  Wait(0.35);
  EXPECT_TRUE(s.isPlaying());
  Wait(0.06);
  EXPECT_FALSE(s.isPlaying());
  EXPECT_FLOAT_EQ(2.0f, s.time());

  // Looping never ends on its own; the position wraps.
  s.loop = true;
  s.pitch = 1;
  s.Play();
  // 5.5 s of a 2 s loop is two full rounds and 1.5 s.
  Wait(5.5);
  EXPECT_TRUE(s.isPlaying());
  EXPECT_NEAR(1.5f, s.time(), 1e-3f);
  s.Stop();
  EXPECT_FALSE(s.isPlaying());
  // The time scale is not reset by the fixture, so the test restores it.
  Time::SetTimeScale(1);
}

TEST_F(AudioTest, TheListenerIsKeptUntilItGoesAndSearchedForAgainAfterAChange) {
  EXPECT_EQ(AudioListener::Current(), nullptr);
  GameObject& first = GameObject::Create("first ears");
  auto& a = first.AddComponent<AudioListener>();
  EXPECT_EQ(AudioListener::Current(), &a) << "a new listener is found";
  {
    testing_support::AllocationScope allocations;
    for (int i = 0; i < 10; ++i) EXPECT_EQ(AudioListener::Current(), &a);
    EXPECT_EQ(allocations.Count(), 0u) << "the kept listener is answered without a search";
  }
  GameObject& second = GameObject::Create("second ears");
  auto& b = second.AddComponent<AudioListener>();
  EXPECT_EQ(AudioListener::Current(), &a) << "the first one found stays";
  a.SetEnabled(false);
  EXPECT_EQ(AudioListener::Current(), &b);
  a.SetEnabled(true);
  // The listener now in use becomes inactive, which forces a new search; it finds the first one,
  // enabled again.
  second.SetActive(false);
  EXPECT_EQ(AudioListener::Current(), &a);
  Object::DestroyImmediate(&first);
  EXPECT_EQ(AudioListener::Current(), nullptr) << "the other one is on an inactive object";
  second.SetActive(true);
  EXPECT_EQ(AudioListener::Current(), &b);
  Object::DestroyImmediate(&second);
  EXPECT_EQ(AudioListener::Current(), nullptr);
}

TEST_F(AudioTest, GainIsVolumeTimesMasterTimesRolloffAtTheListenerDistance) {
  GameObject& ears = GameObject::Create("listener");
  ears.AddComponent<AudioListener>();
  ears.transform().SetPosition({0, 0, 0});
  AudioSource& s = Source({6, 0, 0});
  s.volume = 0.8f;
  // Keys (4, 1) and (8, 0), linear between, as a curve would answer.
  s.customRolloff = [](float d) { return d <= 4 ? 1.0f : d >= 8 ? 0.0f : (8 - d) / 4; };
  struct Case {
    const char* name;
    float blend;
    AudioRolloffMode mode;
    float master;
    bool mute;
    // Worked at distance 6: linear falls from 1 to 11, so (11 - 6) / 10 = 0.5; logarithmic is 1 /
    // 6; half 3D mixes 1 and 0.5 to 0.75, times 0.8 is 0.6.
    float gain;
  } cases[] = {
      {"2D ignores distance", 0, AudioRolloffMode::Custom, 1, false, 0.8f},
      {"custom curve", 1, AudioRolloffMode::Custom, 1, false, 0.4f},
      {"linear 1..11", 1, AudioRolloffMode::Linear, 1, false, 0.8f * 0.5f},
      {"logarithmic min 1", 1, AudioRolloffMode::Logarithmic, 1, false, 0.8f / 6},
      {"half 3D", 0.5f, AudioRolloffMode::Custom, 1, false, 0.6f},
      {"master off", 0, AudioRolloffMode::Custom, 0, false, 0},
      {"muted", 1, AudioRolloffMode::Custom, 1, true, 0},
  };
  s.minDistance = 1;
  s.maxDistance = 11;
  for (const auto& c : cases) {
    s.spatialBlend = c.blend;
    s.rolloffMode = c.mode;
    s.mute = c.mute;
    AudioListener::SetVolume(c.master);
    EXPECT_NEAR(c.gain, s.CurrentParams().gain, 1e-5f) << c.name;
  }
  AudioListener::SetVolume(1);
  s.mute = false;
  s.spatialBlend = 1;
  s.rolloffMode = AudioRolloffMode::Custom;
  // Heard from the listener's right.
  EXPECT_NEAR(1.0f, s.CurrentParams().pan, 1e-5f);
  // Turning the listener round puts the same source on its left, so the pan changes sign while the
  // position stays.
  ears.transform().SetRotation(Quaternion::Euler(0, 180, 0));
  EXPECT_NEAR(-1.0f, s.CurrentParams().pan, 1e-5f);

  // The recorded play carries the values that decided its gain.
  s.clip = AudioClip::Create("engine_hum", 3);
  s.Play();
  const AudioPlay play = recorder->Plays().back();
  EXPECT_EQ("engine_hum", play.clip);
  EXPECT_FLOAT_EQ(6.0f, play.distance);
  EXPECT_FLOAT_EQ(1.0f, play.spatialBlend);
  EXPECT_NEAR(0.4f, play.gain, 1e-5f);
  // Moving closer raises the gain of the live voice at the next update.
  s.transform().SetPosition({3, 0, 0});
  // The live voice gets new parameters when a frame runs. Distance 3 is inside the flat part of
  // the curve, so the gain is the full volume, 0.8.
  h.RunFrames(1);
  ASSERT_EQ(1u, recorder->LiveVoices());
  EXPECT_NEAR(0.8f, recorder->Params(1).gain, 1e-5f);
}

TEST_F(AudioTest, OneShotsPlayTogetherAndFinishedVoicesAreReleased) {
  AudioSource& s = Source();
  s.clip = AudioClip::Create("music", 100);
  s.loop = true;
  s.Play();
  const auto hit = AudioClip::Create("hit", 0.5f);
  s.PlayOneShot(hit, 0.5f);
  Wait(0.2);
  s.PlayOneShot(hit);
  EXPECT_EQ(3u, recorder->LiveVoices());
  const auto plays = recorder->Plays();
  ASSERT_EQ(3u, plays.size());
  EXPECT_TRUE(plays[0].loop);
  EXPECT_TRUE(plays[1].oneShot);
  EXPECT_FLOAT_EQ(0.5f, plays[1].volume);
  // 0.6 s after the first hit it has ended, while the second, started at 0.2 s, has 0.1 s left.
  // With the looping music two voices remain.
  Wait(0.4);
  // Finished voices are released during a frame, not by the passing of time alone.
  h.RunFrames(1);
  EXPECT_EQ(2u, recorder->LiveVoices());
  // Stop ends the running one-shot together with the main clip.
  s.Stop();
  EXPECT_EQ(0u, recorder->LiveVoices());

  // A source with only a one-shot reads playing until it ends.
  s.clip = nullptr;
  s.PlayOneShot(hit);
  EXPECT_TRUE(s.isPlaying());
  // Exactly the clip's length: the end itself already counts as finished.
  Wait(0.5);
  EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioTest, EnablingPlaysOnAwakeAndDisablingStops) {
  GameObject& go = GameObject::Create("jukebox");
  // The object is inactive before the source is added, so the clip can be assigned before the play
  // on awake is due.
  go.SetActive(false);
  auto& s = go.AddComponent<AudioSource>();
  s.clip = AudioClip::Create("tune", 10);
  EXPECT_TRUE(recorder->Plays().empty());
  go.SetActive(true);
  EXPECT_TRUE(s.isPlaying());
  EXPECT_EQ(1u, recorder->Plays().size());
  go.SetActive(false);
  EXPECT_FALSE(s.isPlaying());
  EXPECT_EQ(0u, recorder->LiveVoices());
  s.playOnAwake = false;
  // With playOnAwake off, enabling neither starts a new play nor resumes the one that was stopped.
  go.SetActive(true);
  EXPECT_FALSE(s.isPlaying());
  s.Play();
  Object::Destroy(go);
  // The destruction takes effect as the frame runs; the source must take its playing voice with
  // it.
  h.RunFrames(1);
  EXPECT_EQ(0u, recorder->LiveVoices());
}

}  // namespace audio_tests
