#pragma once

#include <memory>

#include "engine/animation/AnimatorController.h"
#include "engine/json/JsonFwd.h"
#include "engine/scene/Object.h"

namespace engine {

// An animator controller authored as a content file:
//   {"name": "...", "parameters": [{"name": "die", "type": "Trigger"}, {"name": "state", "type": "Int",
//    "default": 0}],
//    "layers": [{"name": "Base Layer", "defaultWeight": 1, "defaultState": "Idle",
//      "states": [{"name": "Idle", "length": 1, "loop": true, "speed": 1, "speedParameter": "",
//                  "events": [{"time": 0.4, "function": "PunchHandAnimEvent", "int": 0}]}],
//      "transitions": [{"from": "", "to": "Die", "conditions": [{"mode": "If", "parameter": "die"}],
//                       "hasExitTime": false, "exitTime": 1, "duration": 0.1}]}]}
// A state's clip has its length, loop flag and events and no curves. Throws FormatError on a member of the
// wrong kind or an unknown parameter type or condition mode; missing members keep their defaults.
AnimatorControllerPtr ReadAnimatorController(const Json& content);

// An animator controller held as a content data asset.
class AnimatorControllerAsset final : public Object {
 public:
  explicit AnimatorControllerAsset(AnimatorControllerPtr controller) : controller_(std::move(controller)) {}
  const AnimatorControllerPtr& controller() const { return controller_; }

  // The content system's reader of such a file.
  static std::shared_ptr<Object> Read(const Json& content);

 private:
  AnimatorControllerPtr controller_;
};

}  // namespace engine
