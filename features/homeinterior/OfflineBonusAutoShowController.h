#pragma once

#include <memory>
#include <string>

#include "engine/Event.h"
#include "engine/di/Deps.h"
#include "engine/task/TaskFwd.h"
#include "ui/popupqueue/IAutoShowController.h"

class IOfflineBonusController;

// The offline bonus's entry in the popup queue: available each time the bonus becomes available, and shown
// by opening its window; an empty pool shows nothing.
class OfflineBonusAutoShowController final : public IAutoShowController {
 public:
  static constexpr const char* ID = "OfflineBonus";

  using Inject = engine::di::Deps<IOfflineBonusController>;
  using Interfaces = engine::di::Implements<IAutoShowController, engine::IDisposable>;

  explicit OfflineBonusAutoShowController(std::shared_ptr<IOfflineBonusController> offlineBonus);
  ~OfflineBonusAutoShowController() override;

  std::string FeatureId() const override { return ID; }
  std::string Type() const override { return {}; }
  engine::Event<const std::string&>& OnBecameAvailable() override { return _onBecameAvailable; }
  engine::Task<bool> ShowAutoAsync() override;
  void Dispose() override;

 private:
  std::shared_ptr<IOfflineBonusController> _offlineBonus;
  engine::SubscriptionToken _availableToken = 0;
  bool _disposed = false;
  engine::Event<const std::string&> _onBecameAvailable;
};
