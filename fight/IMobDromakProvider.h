#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/ERarity.h"
#include "fight/MobInfo.h"

// One member of a gang to build: a template id and its rarity. Lists of entries keep their order.
using GangEntry = std::pair<std::int32_t, ERarity>;
using GangEntries = std::vector<GangEntry>;

// Picks which characters make up an enemy gang.
class IMobDromakProvider {
 public:
  virtual ~IMobDromakProvider() = default;
  // The presets' members resolved by the templates provider, in order.
  virtual GangEntries GetDromaksFromPresets(const std::vector<std::string>& presetIds) = 0;
  // A saved lineup's ids (its presets afresh when it has none); an id without a template is skipped.
  virtual GangEntries ResolveDromaks(const MobInfo& info) = 0;
  // Up to `count` distinct unlocked non-boss enemies, drawn without replacement.
  virtual GangEntries SelectRandomAvailableDromaks(std::int32_t count) = 0;
  // The roster size, kept within 1 and 5.
  virtual std::int32_t GetRandomMobCount() = 0;
  virtual std::string GetRandomBotNameKey(std::int32_t dromakId) = 0;
};
