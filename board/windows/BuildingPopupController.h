#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "board/windows/IBuildingPopupController.h"
#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/rx/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/task/Cancellation.h"
#include "engine/task/TaskFwd.h"
#include "startup/foundation/Initializables.h"

class IBuildingRewardPopup;
class IBuildingRewardPopupViews;
class IFightEndController;
class IItemVisualProvider;
class IRewardPopupDetails;

// Shows the building popup whenever a kiosk or business changes hands: bought or given, won in a claim fight,
// taken back, or lost to an enemy gang. Each announcement waits until no other reward popup and no fight
// result is on screen, then shows the tile's banner with the texts of its kind of change and closes by itself
// after `AutoCloseSeconds` unless a later announcement has come meanwhile. The popup is loaded on first use
// and kept; without it announcements are dropped.
class BuildingPopupController final : public IBuildingPopupController,
                                      public IInitializable,
                                      public engine::IDisposable,
                                      public std::enable_shared_from_this<BuildingPopupController> {
 public:
  static constexpr const char* TitleTopKioskKey = "Main/building.event.Purchased.Trade";
  static constexpr const char* TitleTopBusinessKey = "Main/building.event.Purchased.Business";
  static constexpr const char* TitleTopLost = "Main/building.event.Captured.Trade";
  static constexpr const char* TitleDownKeyBought = "Main/building.event.msg.Acquired";
  static constexpr const char* TitleDownKeyCaptured = "Main/tochka.claimed";
  static constexpr const char* TitleDownKeyRecaptured = "Main/building.event.msg.Reclaimed";
  static constexpr const char* TitleDownKeyLost = "Main/building.event.msg.Captured";
  static constexpr double AutoCloseSeconds = 3.0;

  using Interfaces = engine::di::Implements<IBuildingPopupController, IInitializable, engine::IDisposable>;
  using Inject =
      engine::di::Deps<engine::di::Optional<IBuildingRewardPopupViews>, engine::di::Lazy<IRewardPopupDetails>,
                       engine::di::Lazy<IItemVisualProvider>, engine::di::Lazy<IFightEndController>>;

  BuildingPopupController(std::shared_ptr<IBuildingRewardPopupViews> viewProvider,
                          engine::di::Lazy<IRewardPopupDetails> resultPopupVisualProvider,
                          engine::di::Lazy<IItemVisualProvider> itemVisualProvider,
                          engine::di::Lazy<IFightEndController> fightEndController);
  ~BuildingPopupController() override;

  // Subscribes to the board's purchase, claim and reclaim events and starts waiting for the defence manager.
  void Initialize() override;
  void Dispose() override;
  void ShowPopup(std::string tileId, EBuildingSource source) override;
  void HidePopup() override;

  // The loaded popup; null before the first announcement or once it is gone.
  IBuildingRewardPopup* View() const { return _viewObject ? _view : nullptr; }
  std::int32_t ShowId() const { return _showId; }

 private:
  static engine::Task<> WaitForDefenceAsync(std::weak_ptr<BuildingPopupController> weak,
                                            engine::CancellationToken token);
  static engine::Task<bool> LoadViewAsync(std::weak_ptr<BuildingPopupController> weak);
  static engine::Task<> ShowAsync(std::weak_ptr<BuildingPopupController> weak, std::string tileId,
                                  EBuildingSource source);
  static engine::Task<> AutoCloseAsync(std::weak_ptr<BuildingPopupController> weak, std::int32_t showId,
                                       engine::CancellationToken token);
  static engine::Task<> HideAsync(std::weak_ptr<BuildingPopupController> weak);
  // Whether another reward popup or a fight result is on screen.
  bool IsScreenBusy() const;

  std::shared_ptr<IBuildingRewardPopupViews> _viewProvider;
  engine::di::Lazy<IRewardPopupDetails> _resultPopupVisualProvider;
  engine::di::Lazy<IItemVisualProvider> _itemVisualProvider;
  engine::di::Lazy<IFightEndController> _fightEndController;
  IBuildingRewardPopup* _view = nullptr;
  // The popup's scene object, so that a destroyed popup reads as gone.
  engine::Ref<engine::Component> _viewObject;
  engine::rx::Disposable _subscription;
  bool _closeHandlerSubscribed = false;
  std::int32_t _showId = 0;
  engine::CancellationTokenSource _lifetime;
};
