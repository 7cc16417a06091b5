#include "features/raids/RaidDeveloperTools.h"

#include <fmt/format.h>

#include "core/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Controls.h"
#include "features/raids/IRaidSystemController.h"
#include "features/raids/RaidLocationManager.h"

void RestartRaidButton::Awake() {
  if (!_button) _button = gameObject().GetComponent<engine::ui::Button>();
  if (!_button) return;
  _click = _button->onClick.AddListener([] {
    const auto locator = ServiceLocator::Instance();
    if (const auto system = locator ? locator->Get<IRaidSystemController>() : nullptr) system->ResetRaid();
  });
}

void RestartRaidButton::OnDestroy() {
  if (_button && _click != 0) _button->onClick.RemoveListener(_click);
  _click = 0;
}

void DebugRaidLocationTest::Update() {
  if (!tracking || !manager || !trackedObject) return;
  _sinceFocus += engine::Time::deltaTime();
  if (_sinceFocus < 0.1f) return;
  _sinceFocus = 0;
  manager->UpdateFocusPosition(trackedObject->position());
}

void DebugRaidLocationTest::PlaceMarker() {
  if (!manager || !spawnTarget) return;
  engine::Vector3 start = spawnTarget->position();
  if (useOffset) start = manager->GetNextSpawnPositionOffset(start);
  engine::Vector3 spawn;
  if (!manager->TryGetNextSpawnPosition(start, spawn)) {
    engine::Log::Warning(fmt::format("The spawn position could not be found: {0}", start.ToString()));
    return;
  }
  if (marker) marker->SetPosition(spawn);
}
