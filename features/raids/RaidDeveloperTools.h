#pragma once

#include <cstdint>

#include "engine/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class RaidLocationManager;
namespace engine {
class Transform;
namespace ui {
class Button;
}
}  // namespace engine

// A developer control that clears the raid and makes a new one at a click; development builds only.
class RestartRaidButton final : public engine::Component {
 public:
  // Taken from the button's own object when not set.
  engine::Ref<engine::ui::Button> _button;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::SubscriptionToken _click = 0;
};

// A developer object of the raid scene: keeps the street's focus on a tracked object every 0.1 s while
// tracking is on, and puts a marker on the next spawn point after a target.
class DebugRaidLocationTest final : public engine::Component {
 public:
  engine::Ref<RaidLocationManager> manager;
  engine::Ref<engine::Transform> trackedObject;
  bool tracking = false;
  engine::Ref<engine::Transform> spawnTarget;
  engine::Ref<engine::Transform> marker;
  // Asks for the spawn point after the offset point ahead of the target instead of the target itself.
  bool useOffset = false;

  // Moves the marker to the next spawn point after the target; logs when there is none.
  void PlaceMarker();

 protected:
  void Update() override;

 private:
  float _sinceFocus = 0;
};

namespace RaidDeveloperTools {

// Name of the object the tools are put under, beside the street.
inline constexpr const char* kObjectName = "RaidDeveloperTools";

// Puts the developer tools on the raid scene of `manager`, once: an overlay with a restart button
// (`RestartRaidButton`) and a marker button, and the street test following the scene's camera parent.
// Answers false when they were there already.
bool AddTo(RaidLocationManager& manager);

}  // namespace RaidDeveloperTools
