#pragma once

#include "engine/scene/Component.h"

namespace engine {

// The ears of the scene: 3D sounds are attenuated and panned by their distance and direction from the
// first enabled listener on an active object. Its static volume is the master volume of every sound,
// music included.
class AudioListener : public Component {
 public:
  // 0..1; 0 silences everything.
  static float volume();
  static void SetVolume(float volume);
  // The listener sounds are heard from, or null. Found once and kept while it stays enabled on an active
  // object: the scene is searched again only after a listener was enabled, disabled or destroyed.
  static AudioListener* Current();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
};

}  // namespace engine
