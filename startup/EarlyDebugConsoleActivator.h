#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

class GameConfigSO;
namespace engine {
class GameObject;
}

// At start-up: the diagnostic logger follows the build configuration, and where the configuration enables
// the console, the console's object is switched on and the UI tap tracer installed. Elsewhere the console
// stays off.
class EarlyDebugConsoleActivator : public engine::Component {
 public:
  static constexpr const char* ObjectName = "EarlyDebugConsoleActivator";

  std::shared_ptr<GameConfigSO> config;
  // The console's root object, inactive until switched on here.
  engine::Ref<engine::GameObject> console;

 protected:
  void Awake() override;
};
