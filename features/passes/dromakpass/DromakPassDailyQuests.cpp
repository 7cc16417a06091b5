#include "features/passes/dromakpass/DromakPassDailyQuests.h"

#include "goals/IDailyManager.h"

DromakPassDailyQuests::~DromakPassDailyQuests() {
  // A manager that is gone cannot be left; one still current is.
  if (_joined && _joined == IDailyManager::Current()) _joined->OnDailiesUpdated.Unsubscribe(_token);
}

IDailyManager* DromakPassDailyQuests::Join() const {
  IDailyManager* current = IDailyManager::Current();
  if (current == _joined) return current;
  // The manager joined before is no longer current; it may already be gone, so it is not touched.
  _joined = current;
  _token = 0;
  if (current) _token = current->OnDailiesUpdated.Subscribe([this] { _updated.Raise(); });
  return current;
}

bool DromakPassDailyQuests::Exists() const {
  return Join() != nullptr;
}

bool DromakPassDailyQuests::HasUnclaimedQuests() const {
  const IDailyManager* manager = Join();
  return manager && manager->HasUnclaimedDailies();
}

engine::Event<>& DromakPassDailyQuests::OnQuestsUpdated() {
  Join();
  return _updated;
}
