#pragma once

#include <memory>
#include <string>

#include "engine/Event.h"
#include "engine/di/Deps.h"
#include "ui/popupqueue/IAutoShowController.h"

class IOffersController;
class IOffersWindowController;
struct ActiveOfferModel;

// The personal offers' entry in the popup queue, typed by offer id: every started offer is announced with
// its id, and a turn opens the window of the offer the queue's row names, while that offer still runs, and
// waits until it closes.
class OffersAutoShowController final : public ITypedAutoShowController {
 public:
  static constexpr const char* ID = "OffersSystem";
  static constexpr const char* AutoMechanicDetail = "auto";

  using Inject = engine::di::Deps<IOffersController, IOffersWindowController>;
  using Interfaces = engine::di::Implements<IAutoShowController>;

  OffersAutoShowController(std::shared_ptr<IOffersController> offersController,
                           std::shared_ptr<IOffersWindowController> windowController);
  ~OffersAutoShowController() override;

  std::string FeatureId() const override { return ID; }
  std::string Type() const override { return _type; }
  engine::Event<const std::string&>& OnBecameAvailable() override { return _onBecameAvailable; }
  void SetType(const std::string& type) override { _type = type; }
  // False without a type or once that offer no longer runs; else the window's answer once it has closed.
  engine::Task<bool> ShowAutoAsync() override;
  void Dispose() override;

 private:
  void OnOfferStarted(const ActiveOfferModel& offer);

  std::shared_ptr<IOffersController> _offersController;
  std::shared_ptr<IOffersWindowController> _windowController;
  std::string _type;
  bool _disposed = false;
  engine::Event<const std::string&> _onBecameAvailable;
};
