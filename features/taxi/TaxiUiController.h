#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "board/IJailController.h"
#include "core/ILocalization.h"
#include "core/ITimeProvider.h"
#include "engine/di/Deps.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "features/taxi/ITaxiBoard.h"
#include "features/taxi/ITaxiChooseTilePopup.h"
#include "features/taxi/ITaxiDataProvider.h"
#include "features/taxi/ITaxiStorage.h"
#include "features/taxi/ITaxiUiController.h"
#include "features/taxi/TaxiCameraController.h"
#include "player/IGameReadiness.h"
#include "startup/foundation/Initializables.h"
#include "ui/IViewProvider.h"
#include "worldmap/districts/IDistrictsStorage.h"

// Takes the rides and brings them back. A district's rides recover on the countdown "TaxiRecovery_<n>",
// n drawn once and saved with the district: every whole `TimeRestore` period that passed, the time the game
// was closed included, gives back `RidesRestore` rides up to `Limit`, and the countdown goes on while rides
// are missing.
class TaxiUiController final : public ITaxiUiController, public IInitializable {
 public:
  static constexpr const char* RecoveryKeyPrefix = "TaxiRecovery_";
  static constexpr const char* JailRefusalKey = "Main/taxi.refusal.jail";
  static constexpr const char* BusyRefusalKey = "Main/taxi.refusal.busy";
  static constexpr const char* NoRidesRefusalKey = "Main/taxi.refusal.no_rides";

  using Inject = engine::di::Deps<ITaxiDataProvider, ITaxiStorage, IDistrictsStorage, ITimeProvider, ITaxiBoard,
                                  TaxiCameraController, engine::di::Optional<IJailController>,
                                  engine::di::Optional<ILocalization>, engine::di::Optional<IViewProvider>>;
  using Interfaces = engine::di::Implements<ITaxiUiController, IInitializable>;

  TaxiUiController(std::shared_ptr<ITaxiDataProvider> data, std::shared_ptr<ITaxiStorage> storage,
                   std::shared_ptr<IDistrictsStorage> districts, std::shared_ptr<ITimeProvider> time,
                   std::shared_ptr<ITaxiBoard> board, std::shared_ptr<TaxiCameraController> camera,
                   std::shared_ptr<IJailController> jail, std::shared_ptr<ILocalization> localization,
                   std::shared_ptr<IViewProvider> views);

  // Brings every district's rides up to date.
  void Initialize() override;

  void HideTaxiPopup() override;
  engine::Task<bool> ShowTaxiPopup(std::string questId) override;
  bool TryRide(const std::string& tileId) override;
  int RidesLeft() override;

  // The recovery due in the district so far.
  void ApplyRecovery(std::int32_t districtIndex);
  // A popup to use in place of the loaded one (tests hand in their own).
  void SetPopup(ITaxiChooseTilePopup* popup) { _givenPopup = popup; }

 private:
  void StartRecovery(std::int32_t districtIndex, const TaxiData& row);
  void Refuse(const char* key);

  std::shared_ptr<ITaxiDataProvider> _data;
  std::shared_ptr<ITaxiStorage> _storage;
  std::shared_ptr<IDistrictsStorage> _districts;
  std::shared_ptr<ITimeProvider> _time;
  std::shared_ptr<ITaxiBoard> _board;
  std::shared_ptr<TaxiCameraController> _camera;
  std::shared_ptr<IJailController> _jail;
  std::shared_ptr<ILocalization> _localization;
  std::shared_ptr<IViewProvider> _views;
  ITaxiChooseTilePopup* Popup() const;

  ITaxiChooseTilePopup* _givenPopup = nullptr;
  // The loaded popup's object; null once it is destroyed.
  engine::Ref<engine::Component> _popupObject;
};
