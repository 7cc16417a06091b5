#include "engine/audio/AudioClips.h"

#include <filesystem>
#include <map>
#include <mutex>
#include <set>

#include "engine/Log.h"
#include "engine/audio/AudioOutput.h"

namespace engine {

namespace {

struct Library {
  std::mutex mutex;
  std::map<std::string, std::shared_ptr<AudioClip>, std::less<>> clips;
  std::set<std::string, std::less<>> registered;
  std::vector<std::string> folders;
};

Library& Lib() {
  static Library lib;
  return lib;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClips::Get(std::string_view name) {
  auto& lib = Lib();
  std::vector<std::string> folders;
  {
    std::lock_guard lock(lib.mutex);
    if (auto it = lib.clips.find(name); it != lib.clips.end() && it->second->IsAlive()) return it->second;
    folders = lib.folders;
  }
  std::shared_ptr<AudioClip> clip;
  for (const auto& folder : folders) {
    for (const char* ext : {".wav", ".ogg", ".mp3"}) {
      std::error_code ec;
      const auto path = std::filesystem::path(folder) / (std::string(name) + ext);
      if (!std::filesystem::is_regular_file(path, ec)) continue;
      const float length = AudioOutput::Get().ProbeLength(path.string());
      clip = std::make_shared<AudioClip>(std::string(name), length >= 0 ? length : 0.0f, path.string());
      if (length < 0) {
        clip->SetLoadState(AudioDataLoadState::Failed);
        Log::Warning("[AudioClips] Cannot read the length of " + path.string());
      }
      break;
    }
    if (clip) break;
  }
  if (!clip) clip = AudioClip::Create(std::string(name), 0);
  std::lock_guard lock(lib.mutex);
  // Another thread may have resolved it meanwhile; the first one wins.
  auto [it, inserted] = lib.clips.try_emplace(std::string(name), clip);
  if (!inserted && !it->second->IsAlive()) it->second = clip;
  return it->second;
}

void AudioClips::Register(std::shared_ptr<AudioClip> clip) {
  if (!clip) return;
  auto& lib = Lib();
  std::lock_guard lock(lib.mutex);
  lib.registered.insert(clip->name());
  lib.clips[clip->name()] = std::move(clip);
}

void AudioClips::SetSearchFolders(std::vector<std::string> folders) {
  auto& lib = Lib();
  std::lock_guard lock(lib.mutex);
  if (folders == lib.folders) return;
  lib.folders = std::move(folders);
  // Names resolved against the old folders (a file, or silence where none was found) resolve again;
  // whoever holds such a clip keeps it.
  std::erase_if(lib.clips, [&lib](const auto& entry) { return !lib.registered.contains(entry.first); });
}

void AudioClips::Clear() {
  auto& lib = Lib();
  std::lock_guard lock(lib.mutex);
  lib.clips.clear();
  lib.registered.clear();
  lib.folders.clear();
}

int AudioClips::ReleaseUnused() {
  auto& lib = Lib();
  std::lock_guard lock(lib.mutex);
  // Copies only leave the library through Get, under this lock, so a count of 1 cannot grow meanwhile.
  return static_cast<int>(std::erase_if(lib.clips, [&lib](const auto& entry) {
    return entry.second.use_count() == 1 && !lib.registered.contains(entry.first);
  }));
}

}  // namespace engine
