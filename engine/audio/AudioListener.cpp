#include "engine/audio/AudioListener.h"

#include <atomic>

#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

namespace engine {

namespace {
std::atomic<float> g_volume{1.0f};
// The listener last found; main thread only, as are scene objects.
Ref<AudioListener> g_current;
// No listener was enabled, disabled or destroyed since the last search: an empty g_current means none.
bool g_searched = false;

bool Hears(const AudioListener& l) {
  return l.enabled() && l.gameObject().activeInHierarchy();
}
}

float AudioListener::volume() {
  return g_volume.load(std::memory_order_relaxed);
}
void AudioListener::SetVolume(float volume) {
  g_volume.store(Mathf::Clamp01(volume), std::memory_order_relaxed);
}

AudioListener* AudioListener::Current() {
  if (g_current && Hears(*g_current)) return g_current.get();
  if (!g_current && g_searched) return nullptr;
  g_current.Reset();
  g_searched = true;
  for (AudioListener* l : Object::FindObjectsOfType<AudioListener>()) {
    if (Hears(*l)) {
      g_current = l;
      break;
    }
  }
  return g_current.get();
}

void AudioListener::OnEnable() {
  g_searched = false;
}

void AudioListener::OnDisable() {
  g_searched = false;
}

void AudioListener::OnDestroy() {
  g_searched = false;
  if (g_current.get() == this) g_current.Reset();
}

}  // namespace engine
