#pragma once

#include "engine/di/Deps.h"
#include "features/passes/dromakpass/IDromakPassQuests.h"

// The pass quests read from the daily manager.
// Least form until EDailyState exists. No pass quests are kept yet: there are none, none waits and none changes.
class DromakPassDailyQuests final : public IDromakPassQuests {
 public:
  using Inject = engine::di::Deps<>;
  using Interfaces = engine::di::Implements<IDromakPassQuests>;

  bool Exists() const override { return false; }
  bool HasUnclaimedQuests() const override { return false; }
  engine::Event<>& OnQuestsUpdated() override { return _updated; }

 private:
  engine::Event<> _updated;
};
