/*
 * Declares an analytics listener that holds the offers window as a shared pointer, subscribes a
 * private handler to its shown signal and takes that subscription off again on destruction.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/di/Deps.h"
#include "features/offers/ui/IOffersWindowController.h"
#include "platform/AbstractEventController.h"
#include "platform/IGameLoadState.h"
#include "startup/foundation/IAnalyticsEventDispatcher.h"

// "OfferShowed": each offer window shown, with its order, object and mechanic detail.
class OfferShowedEventController final : public AbstractEventController {
 public:
  static constexpr const char* EventName = "OfferShowed";
  using Inject = engine::di::Deps<IAnalyticsEventDispatcher, IOffersWindowController, IGameLoadState>;
  using Interfaces = engine::di::Implements<IInitializable, engine::IDisposable>;

  OfferShowedEventController(std::shared_ptr<IAnalyticsEventDispatcher> dispatcher,
                             std::shared_ptr<IOffersWindowController> offersWindow,
                             std::shared_ptr<IGameLoadState> gameLoadState);
  ~OfferShowedEventController() override;

 protected:
  void SubscribeToEvents() override;
  void UnsubscribeFromEvents() override;

 private:
  // The argument order has to match the signal's: all three are strings, so a swap would compile
  // and log values under the wrong parameter names.
  void OnOfferShowed(const std::string& orderName, const std::string& objectName, const std::string& mechanicDetail);

  // Null is accepted: both subscription methods check it first.
  std::shared_ptr<IOffersWindowController> _offersWindow;
};
