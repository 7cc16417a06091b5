#pragma once

#include <optional>
#include <string>

#include "content/AssetReference.h"

// The content references of the app's scenes and root templates, from the build's content settings.
struct SceneContentReferences {
  AssetReference AppTemplate;
  AssetReference GameScene;
  AssetReference GameRootTemplate;
  AssetReference FightScene;
  AssetReference RaidScene;

  // The first reference that is missing or has an invalid key, in the order above, as a message; nullopt
  // when all five are usable.
  std::optional<std::string> Validate() const;
};
