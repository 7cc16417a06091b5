/*
 * Adds up what the sprite and audio clip caches each release.
 */
#include "engine/Resources.h"

#include "engine/audio/AudioClips.h"
#include "engine/render/Sprite.h"

namespace engine {

int Resources::UnloadUnusedAssets() {
  return Sprites::ReleaseUnused() + AudioClips::ReleaseUnused();
}

}  // namespace engine
