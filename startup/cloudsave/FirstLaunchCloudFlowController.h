#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/di/Deps.h"
#include "engine/task/TaskFwd.h"
#include "playerdata/IFirstLaunchCloudFlowController.h"
#include "ui/QuickMessageScreenArgs.h"

class IModalPopupController;
class ICloudSaveController;
class IGeneralFlagsStorage;
class IStoreAuthenticationController;
class IStartupStageGuard;
class StartupProcesses;
class ICloudSaveAnalyticsEventSender;
class ILocalization;

// The fast first launch's cloud question. Sign-in and the cloud load run in the background of the boot;
// once the load screen shows, a known cloud copy is offered, a verified absence settles the question, and
// otherwise the player is asked whether they have a cloud save and, if so, waits for the cloud in a window
// they can close to play on locally. The question counts as settled only when the outcome is: until then
// nothing is uploaded.
class FirstLaunchCloudFlowController final : public IFirstLaunchCloudFlowController {
 public:
  static constexpr const char* QuestionDescriptionKey = "Main/title:cloud_save:ask_has_save";
  static constexpr const char* QuestionYesKey = "PopupInfo/modal.cloud_progress.yes";
  static constexpr const char* QuestionNoKey = "PopupInfo/modal.cloud_progress.no";
  static constexpr const char* KnownSaveDescriptionKey = "Main/title:cloud_save:has_save";
  static constexpr const char* KnownSaveLoadKey = "Main/button:cloud_save:load_online";
  static constexpr const char* KeepLocalButtonKey = "Main/button:cloud_save:keep_local";
  static constexpr const char* SearchingMessageKey = "Main/cloud_restore.search";
  static constexpr const char* RestoreNotFoundMessageKey = "Main/cloud_restore.not_found";
  static constexpr const char* NotSignedInMessageKey = "Main/account:not_signedin";

  static constexpr double WaitWindowShowDelay = 7.0;
  static constexpr double WaitWindowClosePollInterval = 0.25;
  static constexpr std::int32_t MaxWaitWindowCloseAttempts = 20;

  using Inject = engine::di::Deps<engine::di::Lazy<IModalPopupController>, ICloudSaveController, IGeneralFlagsStorage,
                                  IStoreAuthenticationController, IStartupStageGuard, StartupProcesses,
                                  ICloudSaveAnalyticsEventSender, ILocalization>;
  using Interfaces = engine::di::Implements<IFirstLaunchCloudFlowController>;
  FirstLaunchCloudFlowController(engine::di::Lazy<IModalPopupController> modalPopup,
                                 std::shared_ptr<ICloudSaveController> cloudSaveController,
                                 std::shared_ptr<IGeneralFlagsStorage> generalFlagsStorage,
                                 std::shared_ptr<IStoreAuthenticationController> authController,
                                 std::shared_ptr<IStartupStageGuard> startupStageGuard,
                                 std::shared_ptr<StartupProcesses> startupProcesses,
                                 std::shared_ptr<ICloudSaveAnalyticsEventSender> analyticsEventSender,
                                 std::shared_ptr<ILocalization> localization);
  ~FirstLaunchCloudFlowController() override;

  void StartConnections() override;
  engine::Task<bool> ResolveAsync() override;
  // The localised text as a quick message, once the overlay exists.
  void ShowQuickMessage(const std::string& localizationKey, QuickMessageType messageType);

 private:
  engine::Task<> ResolveInternalAsync();
  engine::Task<> ResolveKnownSaveAsync(std::shared_ptr<const std::vector<std::uint8_t>> cloudBytes);
  engine::Task<bool> WaitForCloudInterruptedByPlayerAsync();
  // Applies the chosen copy; a copy that did not apply settles nothing and tells the player.
  engine::Task<bool> ApplyAsync(std::shared_ptr<const std::vector<std::uint8_t>> cloudBytes);
  engine::Task<bool> Ask(const char* descriptionKey, const char* confirmKey, const char* cancelKey);
  IModalPopupController& ModalPopup();

  engine::di::Lazy<IModalPopupController> _modalPopup;
  std::shared_ptr<ICloudSaveController> _cloudSaveController;
  std::shared_ptr<IGeneralFlagsStorage> _generalFlagsStorage;
  std::shared_ptr<IStoreAuthenticationController> _authController;
  std::shared_ptr<IStartupStageGuard> _startupStageGuard;
  std::shared_ptr<StartupProcesses> _startupProcesses;
  std::shared_ptr<ICloudSaveAnalyticsEventSender> _analyticsEventSender;
  std::shared_ptr<ILocalization> _localization;
  bool _cloudSaveApplied = false;
};
