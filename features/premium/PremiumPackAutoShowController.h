#pragma once

#include <memory>
#include <string>

#include "engine/Event.h"
#include "engine/di/Deps.h"
#include "ui/popupqueue/IAutoShowController.h"

class IPremiumPackController;
class IViewProvider;

// The premium pack's entry in the popup queue: available each time the pack becomes available, and shown
// by opening the pack's popup and waiting until it hides, however it hides (a close button, a purchase). An
// opening that does not show the popup in time (no offer, content that does not load, an error) answers
// false, so the queue never waits on a popup that is not there.
class PremiumPackAutoShowController final : public IAutoShowController {
 public:
  static constexpr const char* ID = "PremiumPack";
  // Real seconds the popup may take to appear.
  static constexpr double OpenTimeoutSeconds = 15;

  using Inject = engine::di::Deps<IPremiumPackController, IViewProvider>;
  using Interfaces = engine::di::Implements<IAutoShowController, engine::IDisposable>;

  PremiumPackAutoShowController(std::shared_ptr<IPremiumPackController> premiumPack,
                                std::shared_ptr<IViewProvider> viewProvider);
  ~PremiumPackAutoShowController() override;

  std::string FeatureId() const override { return ID; }
  std::string Type() const override { return {}; }
  engine::Event<const std::string&>& OnBecameAvailable() override { return _onBecameAvailable; }
  engine::Task<bool> ShowAutoAsync() override;
  void Dispose() override;

 private:
  std::shared_ptr<IPremiumPackController> _premiumPack;
  std::shared_ptr<IViewProvider> _viewProvider;
  engine::SubscriptionToken _availableToken = 0;
  bool _disposed = false;
  engine::Event<const std::string&> _onBecameAvailable;
};
