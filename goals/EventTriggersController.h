#pragma once

#include <map>
#include <memory>

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "goals/IEventTriggersController.h"
#include "goals/ITriggerListener.h"

// Hands each published play moment to the one listener bound for its type (the first bound, when several
// claim a type); a type without a listener is reported as unsupported.
class EventTriggersController final : public IEventTriggersController, public engine::IDisposable {
 public:
  using Inject = engine::di::Deps<engine::di::List<ITriggerListener>>;
  using Interfaces = engine::di::Implements<IEventTriggersController, engine::IDisposable>;
  explicit EventTriggersController(engine::di::List<ITriggerListener> listeners);
  void PublishTrigger(ETriggerType type) override;
  // Forgets every listener: a trigger published afterwards is unsupported.
  void Dispose() override;

 private:
  std::map<ETriggerType, std::shared_ptr<ITriggerListener>> _listeners;
};
