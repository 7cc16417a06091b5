#pragma once

#include <memory>
#include <optional>

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/task/Cancellation.h"
#include "engine/scene/Object.h"
#include "engine/task/Task.h"
#include "features/liveops/eventinfo/IEventInfoWindowController.h"
#include "ui/IViewProvider.h"

class EventInfoWindowView;

// Loads the information window on the first Show and keeps it; concurrent Shows share one load. A load
// that gives no view, or fails, is dropped (a failure is logged) and the next Show loads again.
class EventInfoWindowController final : public IEventInfoWindowController, public engine::IDisposable {
 public:
  using Inject = engine::di::Deps<IViewProvider>;
  using Interfaces = engine::di::Implements<IEventInfoWindowController, engine::IDisposable>;

  explicit EventInfoWindowController(std::shared_ptr<IViewProvider> viewProvider);
  ~EventInfoWindowController() override;

  void Show(const EventInfoWindowData& data) override;
  void Hide() override;
  void Dispose() override;

  // The loaded window; null until a load gave one.
  IEventInfoWindowView* View() const;

 private:
  static engine::Task<> ShowAsync(EventInfoWindowController* self, EventInfoWindowData data,
                                  engine::CancellationToken token);
  static engine::Task<EventInfoWindowView*> LoadView(EventInfoWindowController* self, engine::CancellationToken token);

  std::shared_ptr<IViewProvider> _viewProvider;
  std::optional<engine::Task<EventInfoWindowView*>> _load;
  engine::Ref<EventInfoWindowView> _view;
  engine::SubscriptionToken _closeToken{};
  engine::CancellationTokenSource _lifetime;
};
