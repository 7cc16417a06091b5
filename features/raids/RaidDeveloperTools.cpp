/*
 * Builds and runs the developer overlay of the raid scene. AddTo creates a tools object with the
 * street test, a marker and three buttons; one button asks the raid system for a reset, the other
 * two act on the test component. While tracking is on, the test's Update passes the tracked
 * position to the location manager, and PlaceMarker asks the same manager for a spawn point.
 */
#include "features/raids/RaidDeveloperTools.h"

#include <fmt/format.h>

#include "core/ServiceLocator.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "features/raids/IRaidSystemController.h"
#include "features/raids/RaidLocationManager.h"

void RestartRaidButton::Awake() {
  // The fallback looks on the component's own object, so the Button has to be added before this
  // component wakes. Without one, no listener is added and _click stays 0.
  if (!_button) _button = gameObject().GetComponent<engine::ui::Button>();
  if (!_button) return;
  _click = _button->onClick.AddListener([] {
    // The raid system is looked up at each click instead of being captured, so a click does
    // nothing when the locator or the system is absent.
    const auto locator = ServiceLocator::Instance();
    if (const auto system = locator ? locator->Get<IRaidSystemController>() : nullptr) system->ResetRaid();
  });
}

void RestartRaidButton::OnDestroy() {
  // Token 0 means that no listener was added; resetting it afterwards keeps a second call from
  // removing anything.
  if (_button && _click != 0) _button->onClick.RemoveListener(_click);
  _click = 0;
}

void DebugRaidLocationTest::Update() {
  // Returning before the clock advances means that time counts only while tracking is on and both
  // references are set.
  if (!tracking || !manager || !trackedObject) return;
  _sinceFocus += engine::Time::deltaTime();
  // With frames of 0.04 s the sum goes 0.04, 0.08, 0.12, so the third frame moves the focus. The
  // counter then restarts from 0, not from the 0.02 left over, so the gap is at least 0.1 s.
  if (_sinceFocus < 0.1f) return;
  _sinceFocus = 0;
  manager->UpdateFocusPosition(trackedObject->position());
}

void DebugRaidLocationTest::PlaceMarker() {
  if (!manager || !spawnTarget) return;
  engine::Vector3 start = spawnTarget->position();
  if (useOffset) start = manager->GetNextSpawnPositionOffset(start);
  engine::Vector3 spawn;
  // On failure the marker keeps its last position, and the logged start already includes the
  // offset when useOffset is on.
  if (!manager->TryGetNextSpawnPosition(start, spawn)) {
    engine::Log::Warning(fmt::format("The spawn position could not be found: {0}", start.ToString()));
    return;
  }
  if (marker) marker->SetPosition(spawn);
}

namespace {

// A labelled button at the overlay's top right, `row` buttons below the first.
engine::ui::Button& AddToolButton(engine::Transform& overlay, const std::string& name, const std::string& label,
                                  int row) {
  auto& object = engine::GameObject::CreateUI(name, &overlay);
  auto& rect = *object.rectTransform();
  rect.SetAnchorMin({1, 1});
  rect.SetAnchorMax({1, 1});
  rect.SetPivot({1, 1});
  rect.SetSizeDelta({200, 44});
  // A step of 52 is the 44 height plus a gap of 8: row 0 sits at -120, row 2 at -224.
  rect.SetAnchoredPosition({-12, -120.0f - 52.0f * static_cast<float>(row)});
  auto& plate = object.AddComponent<engine::ui::Image>();
  plate.SetColor({0.1f, 0.1f, 0.12f, 0.8f});
  plate.raycastTarget = true;
  auto& caption = engine::GameObject::CreateUI("Label", &object.transform());
  auto& captionRect = *caption.rectTransform();
  // Anchors on opposite corners with a zero size delta stretch the caption over the whole plate.
  captionRect.SetAnchorMin({0, 0});
  captionRect.SetAnchorMax({1, 1});
  captionRect.SetSizeDelta({});
  auto& text = caption.AddComponent<engine::ui::Text>();
  text.SetText(label);
  text.SetFontSize(18);
  text.alignment = engine::ui::TextAlignment::Center;
  // The plate takes the pointer, so the caption must not catch it.
  text.raycastTarget = false;
  return object.AddComponent<engine::ui::Button>();
}

}  // namespace

bool RaidDeveloperTools::AddTo(RaidLocationManager& manager) {
  engine::Transform& sceneRoot = manager.transform().root();
  // The object's name is the only mark that the tools exist, so it has to be checked before
  // anything is created.
  if (sceneRoot.Find(kObjectName)) return false;
  auto& tools = engine::GameObject::Create(kObjectName, &sceneRoot);

  auto& test = tools.AddComponent<DebugRaidLocationTest>();
  test.manager = engine::Ref<RaidLocationManager>(manager);
  // Without this object both references stay unset: the buttons still appear, but Update and
  // PlaceMarker return early.
  if (engine::Transform* camera = sceneRoot.Find("FightCameraParent")) {
    test.trackedObject = engine::Ref<engine::Transform>(*camera);
    test.spawnTarget = engine::Ref<engine::Transform>(*camera);
  }
  auto& marker = engine::GameObject::Create("SpawnMarker", &tools.transform());
  test.marker = engine::Ref<engine::Transform>(marker.transform());

  auto& overlay = engine::GameObject::CreateUI("Overlay", &tools.transform());
  overlay.AddComponent<engine::ui::Canvas>().sortingOrder = 900;
  // Woken with its button set, so the restart listens from the start.
  auto& restart = AddToolButton(overlay.transform(), "RestartRaid", "RESTART RAID", 0);
  restart.gameObject().AddComponent<RestartRaidButton>();
  auto& follow = AddToolButton(overlay.transform(), "FollowCamera", "FOLLOW CAMERA", 1);
  // The click handlers hold a Ref and test it before use, instead of keeping a bare C++ reference
  // to the component.
  engine::Ref<DebugRaidLocationTest> testRef(test);
  follow.onClick.AddListener([testRef] {
    if (testRef) testRef->tracking = !testRef->tracking;
  });
  auto& mark = AddToolButton(overlay.transform(), "MarkSpawn", "NEXT SPAWN", 2);
  mark.onClick.AddListener([testRef] {
    if (testRef) testRef->PlaceMarker();
  });
  return true;
}
