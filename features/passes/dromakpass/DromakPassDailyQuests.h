#pragma once

#include "engine/Event.h"
#include "engine/di/Deps.h"
#include "features/passes/dromakpass/IDromakPassQuests.h"

class IDailyManager;

// The pass quests read from the current daily manager, which may come after the pass: each read first joins
// the manager then current and forwards its updates.
class DromakPassDailyQuests final : public IDromakPassQuests {
 public:
  using Inject = engine::di::Deps<>;
  using Interfaces = engine::di::Implements<IDromakPassQuests>;

  DromakPassDailyQuests() = default;
  DromakPassDailyQuests(const DromakPassDailyQuests&) = delete;
  DromakPassDailyQuests& operator=(const DromakPassDailyQuests&) = delete;
  ~DromakPassDailyQuests() override;

  bool Exists() const override;
  bool HasUnclaimedQuests() const override;
  engine::Event<>& OnQuestsUpdated() override;

 private:
  // Follows the current manager: leaves the one joined before when it is no longer current.
  IDailyManager* Join() const;

  engine::Event<> _updated;
  mutable IDailyManager* _joined = nullptr;
  mutable engine::SubscriptionToken _token = 0;
};
