/*
 * Checks which cached sprites and clips UnloadUnusedAssets lets go and that a released name can be
 * asked for again. Weak pointers watch assets without holding them. The caches belong to the whole
 * process, so they are cleared first; entries left by another test would spoil the exact counts.
 */
#include "engine/Resources.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioClips.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "tests/support/Harness.h"

namespace resources_tests {

using engine::AudioClip;
using engine::AudioClips;
using engine::Resources;
using engine::Sprite;
using engine::Sprites;

TEST(ResourcesTest, UnloadUnusedAssetsReleasesWhatNoLiveObjectHolds) {
  testing_support::Harness harness;
  Sprites::Clear();
  AudioClips::Clear();

  auto& holder = engine::GameObject::Create("holder");
  auto& renderer = holder.AddComponent<engine::SpriteRenderer>();
  renderer.SetSprite(Sprites::Get("held_art"));
  auto& source = holder.AddComponent<engine::AudioSource>();
  source.clip = AudioClips::Get("held_clip");
  // The shared pointer from Get ends with the statement, so from here on only the cache holds the
  // asset.
  const std::weak_ptr<Sprite> looseArt = Sprites::Get("loose_art");
  const std::weak_ptr<AudioClip> looseClip = AudioClips::Get("loose_clip");
  // A clip made in code and registered: nothing could load it again, so the cache keeps it.
  AudioClips::Register(AudioClip::Create("registered_clip", 2.0f));

  EXPECT_EQ(Resources::UnloadUnusedAssets(), 2);
  EXPECT_TRUE(looseArt.expired());
  EXPECT_TRUE(looseClip.expired());
  EXPECT_EQ(Sprites::Get("held_art"), renderer.sprite()) << "the held sprite stays the cached one";
  EXPECT_EQ(AudioClips::Get("held_clip"), source.clip);
  EXPECT_EQ(AudioClips::Get("registered_clip")->length(), 2.0f);
  EXPECT_NE(Sprites::Get("loose_art"), nullptr) << "a released name loads again";

  // Once its object is gone, what it held is unused as well.
  const std::weak_ptr<Sprite> heldArt = renderer.sprite();
  engine::Object::Destroy(holder);
  harness.RunFrames(1);
  EXPECT_EQ(Resources::UnloadUnusedAssets(), 3) << "held_art, held_clip and the reloaded loose_art";
  EXPECT_TRUE(heldArt.expired());
  // The registered clip is in the cache still and is not counted.
  EXPECT_EQ(Resources::UnloadUnusedAssets(), 0);
}

}  // namespace resources_tests
