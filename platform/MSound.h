#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "content/AssetReference.h"
#include "engine/math/Vector2.h"
#include "platform/SoundEntry.h"

// A named asset reference of the sound registry.
struct AssetReferenceWithKey {
  std::string Key;
  AssetReference Reference;
};

// The sound registry: the named sounds the game plays by name, and the static entry that plays any sound
// by name or by reference on a pooled sound object.
class MSound {
 public:
  // The registry in use; set by the game's pre-load stage (or Init), empty before.
  static std::shared_ptr<MSound> inst;

  std::vector<AssetReferenceWithKey> _soundRefs;

  static void Play(const std::string& name, std::optional<engine::Vector2> position = std::nullopt,
                   std::optional<SoundModifier> modifier = std::nullopt);
  // Returns at once; the sound starts once its asset has loaded. A null reference is logged.
  static void Play(const std::optional<AssetReference>& reference,
                   std::optional<engine::Vector2> position = std::nullopt,
                   std::optional<SoundModifier> modifier = std::nullopt);
  // The reference of a named sound; none for a name the registry lacks. A lacking name is logged as a warning
  // once per name and registry, however often it is asked for.
  static std::optional<AssetReference> FindRef(const std::string& name);

  // Makes `self` the registry in use.
  static void Init(std::shared_ptr<MSound> self) { inst = std::move(self); }

 private:
  const AssetReferenceWithKey* Find(const std::string& name) const;
  static void ReportMissing(const std::string& name);

  std::set<std::string, std::less<>> _reportedMissing;
};
