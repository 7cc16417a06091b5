#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// Clips by name. A name resolves to a registered clip, else to the first "<folder>/<name>.wav|.ogg|.mp3"
// found in the search folders (its length read from the file), else to a silent clip of length 0. A name
// resolves once and later calls answer the same clip, until ReleaseUnused lets it go. Thread-safe.
class AudioClips {
 public:
  static std::shared_ptr<AudioClip> Get(std::string_view name);
  // Makes `name` answer this clip (tests register synthetic clips with lengths).
  static void Register(std::shared_ptr<AudioClip> clip);
  // Other folders than before make every name that was not registered resolve again.
  static void SetSearchFolders(std::vector<std::string> folders);
  // Forgets every clip and folder.
  static void Clear();
  // Forgets the resolved clips that nothing outside the library holds; answers how many. Registered clips
  // stay: nothing could load them again.
  static int ReleaseUnused();
};

}  // namespace engine
