/*
 * Boots the game on the shipped audio folder and plays sounds by name through MSound. A known
 * sound must occupy one pooled object and give it back without the pool growing, while an unknown
 * name must leave a log message.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/tests/BootedGameRuns.h"
#include "board/Game.h"
#include "engine/LogCapture.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "platform/MSound.h"
#include "platform/MSoundInstance.h"
#include "tests/support/SourceTree.h"

namespace sound_in_game_test {

class SoundInGameTest : public BootedGameRuns {
 protected:
  // The folders are static state, so they are set before the test body boots the game and cleared
  // again in the destructor for later tests.
  SoundInGameTest() { engine::AudioClips::SetSearchFolders({testing_support::ShippedDataFolder() + "/content/audio"}); }
  ~SoundInGameTest() override { engine::AudioClips::SetSearchFolders({}); }
};

TEST_F(SoundInGameTest, ShippedSoundsPlayFromTheRegistryOnPooledObjects) {
  const auto h = Boot(start);
  ASSERT_TRUE(h->RunUntil([] { return engine::SceneManager::GetActiveScene().name() == "Scn_Game"; }));
  // The game root's pre-load stage put its registry, the app's sound library's, in use.
  ASSERT_TRUE(Game::inst && Game::inst->mSound);
  EXPECT_EQ(MSound::inst, Game::inst->mSound);
  // Passing false counts active objects only and true counts idle ones too, so the difference is
  // the pool's free part.
  const auto playing = [] { return engine::Object::FindObjectsOfType<MSoundInstance>(false).size(); };
  const auto pooled = engine::Object::FindObjectsOfType<MSoundInstance>(true).size();
  ASSERT_GT(pooled, 1u) << "the pool is warm";
  ASSERT_EQ(playing(), 0u);

  MSound::Play(std::string("kiosk_buy"));
  ASSERT_TRUE(h->RunUntil([&] { return playing() == 1; }, 10));
  auto* sound = engine::Object::FindObjectsOfType<MSoundInstance>(false).front();
  EXPECT_TRUE(sound->gameObject().GetComponent<engine::AudioSource>()->isPlaying());
  // The placeholder clip lasts 0.3 s (pitch within 5 %), the object returns 0.1 s after it.
  h->RunFor(0.6);
  // At the slowest pitch the clip takes 0.3 / 0.95, about 0.32 s; with the 0.1 s delay that is
  // about 0.42 s, inside the 0.6 s waited.
  EXPECT_EQ(playing(), 0u);
  EXPECT_EQ(engine::Object::FindObjectsOfType<MSoundInstance>(true).size(), pooled) << "no object was added";

  engine::LogCapture log;
  MSound::Play(std::string("no_such_sound"));
  EXPECT_TRUE(log.Contains("Can't find the 'no_such_sound' sound!"));
  Quit(*h);
}

}  // namespace sound_in_game_test
