#pragma once

#include <map>
#include <memory>
#include <string>

class MSound;
class SO_Sound;

// The sound assets the build ships and the registry of named sounds, read from one content file. Each
// asset is a catalogue template of its own, so the content system decides when it may load.
class SoundLibrary {
 public:
  // Reads `path` (see data/content/sounds.json); a file that does not read leaves the library empty
  // (logged).
  static std::shared_ptr<SoundLibrary> Load(const std::string& path);

  std::shared_ptr<MSound> registry;
  // By template name.
  std::map<std::string, std::shared_ptr<SO_Sound>> assets;
  // Sound objects the pool makes ahead of use.
  int initialSpawnCount = 8;

  std::shared_ptr<SO_Sound> Find(const std::string& templateName) const;
  // Registers one empty template per asset in the current scene world: the asset's content entry
  // resolves to it.
  void RegisterTemplates() const;
};
