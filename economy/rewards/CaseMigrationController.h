#pragma once

#include <memory>

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/task/Task.h"
#include "startup/foundation/Initializables.h"

class ICaseStorage;
class IGameLoadState;
class ILootboxDataProvider;
class IModalPopupController;
class IRewardController;

// Turns the cases carried over from a legacy save into lootbox rewards once the game is ready: a modal
// popup tells the player, then one claim grants a box per case of a known kind. A granted case and a case
// of an unknown kind leave the stored list; a case whose box the catalogue lacks or could not grant stays
// for the next start, so no case is lost to a bad catalogue.
class CaseMigrationController final : public IInitializable, public engine::IDisposable {
 public:
  static constexpr const char* CommonCaseId = "Common_Case_1";
  static constexpr const char* BigCaseId = "Big_Case_1";
  static constexpr const char* SpecialCaseId = "Special_Case_1";
  static constexpr const char* PopupDescriptionKey = "Items/case.migration";
  static constexpr const char* PopupButtonKey = "Items/case.migration.ok";

  using Inject = engine::di::Deps<IRewardController, engine::di::Lazy<IModalPopupController>, ICaseStorage,
                                  IGameLoadState, engine::di::Lazy<ILootboxDataProvider>>;
  using Interfaces = engine::di::Implements<IInitializable, engine::IDisposable>;

  CaseMigrationController(std::shared_ptr<IRewardController> rewardController,
                          engine::di::Lazy<IModalPopupController> modalPopupController,
                          std::shared_ptr<ICaseStorage> caseStorage, std::shared_ptr<IGameLoadState> gameLoadState,
                          engine::di::Lazy<ILootboxDataProvider> lootboxDataProvider);
  ~CaseMigrationController() override;

  void Initialize() override;
  engine::Task<> DelayedInitialize();
  engine::Task<> MigrateCase();
  void Dispose() override;

 private:
  struct Core;
  static engine::Task<> DelayedInitializeFlow(std::shared_ptr<Core> core);
  static engine::Task<> MigrateCaseFlow(std::shared_ptr<Core> core);

  std::shared_ptr<Core> _core;
};
