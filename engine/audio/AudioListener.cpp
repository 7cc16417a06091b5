#include "engine/audio/AudioListener.h"

#include <atomic>

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

namespace engine {

namespace {
std::atomic<float> g_volume{1.0f};
}

float AudioListener::volume() {
  return g_volume.load(std::memory_order_relaxed);
}
void AudioListener::SetVolume(float volume) {
  g_volume.store(Mathf::Clamp01(volume), std::memory_order_relaxed);
}

AudioListener* AudioListener::Current() {
  for (AudioListener* l : Object::FindObjectsOfType<AudioListener>())
    if (l->enabled() && l->gameObject().activeInHierarchy()) return l;
  return nullptr;
}

}  // namespace engine
