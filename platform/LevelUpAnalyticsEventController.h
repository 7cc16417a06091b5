#pragma once

#include <memory>

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "platform/ICommonCachedDataProvider.h"
#include "startup/foundation/IAnalyticsEventDispatcher.h"
#include "startup/foundation/Initializables.h"

// "LevelUp": the common block then the balance block each time the cached player level moves to a new
// level. Subscribes at once: the cache raises level changes only from the running game.
class LevelUpAnalyticsEventController final : public IInitializable, public engine::IDisposable {
 public:
  static constexpr const char* EventName = "LevelUp";
  using Inject = engine::di::Deps<IAnalyticsEventDispatcher, ICommonCachedDataProvider>;
  using Interfaces = engine::di::Implements<IInitializable, engine::IDisposable>;

  LevelUpAnalyticsEventController(std::shared_ptr<IAnalyticsEventDispatcher> dispatcher,
                                  std::shared_ptr<ICommonCachedDataProvider> cache);
  ~LevelUpAnalyticsEventController() override;

  void Initialize() override;
  void Dispose() override;

 private:
  void OnLevelChanged();

  std::shared_ptr<IAnalyticsEventDispatcher> _dispatcher;
  std::shared_ptr<ICommonCachedDataProvider> _cache;
  bool _subscribed = false;
};
