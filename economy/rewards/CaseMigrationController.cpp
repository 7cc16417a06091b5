/*
 * Runs one flow: wait for the game to be ready, show the popup, claim a lootbox per known case,
 * then remove the settled cases from storage. Removal follows the claim, so a case that was not
 * granted is still stored for another try. The flows are static and share a Core with the
 * controller, whose `disposed` flag they check after each wait. Positions in the stored list tie
 * each claim result back to its case.
 */
#include "economy/rewards/CaseMigrationController.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "economy/currency/CurrencyOpArgs.h"
#include "economy/rewards/ICaseStorage.h"
#include "economy/rewards/ILootboxDataProvider.h"
#include "economy/rewards/IRewardController.h"
#include "engine/Log.h"
#include "engine/task/Waits.h"
#include "platform/IGameLoadState.h"
#include "ui/IModalPopupController.h"

// Shared with the running flows, so that a flow outliving the controller reads `disposed` instead of it.
struct CaseMigrationController::Core {
  std::shared_ptr<IRewardController> rewards;
  // Resolved through Value() only when there are cases to announce.
  engine::di::Lazy<IModalPopupController> modalPopup;
  std::shared_ptr<ICaseStorage> cases;
  std::shared_ptr<IGameLoadState> gameLoadState;
  engine::di::Lazy<ILootboxDataProvider> catalogue;
  // Guards Initialize alone; DelayedInitialize and MigrateCase run on every call.
  bool started = false;
  // Set by Dispose and by the destructor, and never reset.
  bool disposed = false;
};

namespace {

// The lootbox id a stored case kind becomes; null for a kind the game no longer has.
const char* LootboxIdOfCase(const std::string& caseId) {
  // The match is exact, including letter case: "Big_case" becomes "Big_Case_1", while "big_case"
  // counts as unknown.
  if (caseId == "Case") return CaseMigrationController::CommonCaseId;
  if (caseId == "Big_case") return CaseMigrationController::BigCaseId;
  if (caseId == "Special_case") return CaseMigrationController::SpecialCaseId;
  return nullptr;
}

}  // namespace

CaseMigrationController::CaseMigrationController(std::shared_ptr<IRewardController> rewardController,
                                                 engine::di::Lazy<IModalPopupController> modalPopupController,
                                                 std::shared_ptr<ICaseStorage> caseStorage,
                                                 std::shared_ptr<IGameLoadState> gameLoadState,
                                                 engine::di::Lazy<ILootboxDataProvider> lootboxDataProvider)
    : _core(std::make_shared<Core>(Core{std::move(rewardController), std::move(modalPopupController),
                                        std::move(caseStorage), std::move(gameLoadState),
                                        std::move(lootboxDataProvider)})) {}

CaseMigrationController::~CaseMigrationController() { _core->disposed = true; }

void CaseMigrationController::Initialize() {
  if (_core->started) return;
  _core->started = true;
  engine::Task<> flow = DelayedInitialize();
  flow.Forget();
}

// The task gets the shared Core rather than `this`, so it may finish after the controller is
// destroyed.
engine::Task<> CaseMigrationController::DelayedInitialize() { return DelayedInitializeFlow(_core); }

engine::Task<> CaseMigrationController::MigrateCase() { return MigrateCaseFlow(_core); }

void CaseMigrationController::Dispose() { _core->disposed = true; }

engine::Task<> CaseMigrationController::DelayedInitializeFlow(std::shared_ptr<Core> core) {
  const std::shared_ptr<IGameLoadState> loadState = core->gameLoadState;
  if (!loadState) {
    engine::Log::Error("[CaseMigrationController] No game load state; the stored cases wait for a later start.");
    co_return;
  }
  if (!loadState->IsGameReady()) {
    // Built outside the co_await expression: GCC 12 mishandles capturing lambdas created inside one.
    engine::Wait ready = engine::WaitUntil([core, loadState] { return core->disposed || loadState->IsGameReady(); });
    // The condition also ends on `disposed`; otherwise the flow of a disposed controller would
    // keep waiting for the game.
    co_await ready;
  }
  // The list is read only now, after the wait, and an empty one means no popup.
  if (core->disposed || core->cases->CaseData().empty()) co_return;
  engine::Task<> migration = MigrateCaseFlow(core);
  migration.Forget();
}

engine::Task<> CaseMigrationController::MigrateCaseFlow(std::shared_ptr<Core> core) {
  // MigrateCase can be called directly, so the empty list is checked here too.
  if (core->cases->CaseData().empty()) co_return;
  ModalPopupParams popup;
  popup.DescriptionKey = PopupDescriptionKey;
  popup.ConfirmationKey = PopupButtonKey;
  engine::Task<bool> closed =
      core->modalPopup.Value()->ShowModal(std::move(popup), EModalViewMode::OnlyConfirmMode,
                                          EModalPopupSize::OnlyDescription);
  // The result is not used: the migration goes on however the popup was closed.
  co_await closed;
  if (core->disposed) co_return;

  // A copy, since CaseData returns a reference to the list that the removals below change. It is
  // taken after the popup's wait, and no further wait follows, so its positions match the list
  // being edited.
  const std::vector<CaseData> stored = core->cases->CaseData();
  std::vector<std::string> rewardIds;
  std::vector<CurrencyOpArgs> contexts;
  // The stored position of each claimed id, and which stored cases leave the list.
  std::vector<std::size_t> claimedFrom;
  // For stored cases "Case", "Other", "Big_case", where "Other" is unknown, claimedFrom becomes
  // {0, 2} and leaves[1] is set at once. If only the first claim succeeds, leaves ends as {true,
  // true, false}: positions 1 and then 0 are removed, and "Big_case" stays.
  std::vector<bool> leaves(stored.size(), false);
  for (std::size_t index = 0; index < stored.size(); ++index) {
    const char* lootboxId = LootboxIdOfCase(stored[index].caseID);
    if (!lootboxId) {
      leaves[index] = true;
      continue;
    }
    CurrencyOpArgs context;
    context.MechanicName = EMechanicName::CaseMigration;
    context.MechanicDetail = EMechanicDetail::Lootbox;
    context.ObjectName = lootboxId;
    // rewardIds, contexts and claimedFrom grow together, so one index k means the same case in all
    // three.
    rewardIds.emplace_back(lootboxId);
    contexts.push_back(std::move(context));
    claimedFrom.push_back(index);
  }

  RewardNodeList granted;
  if (!rewardIds.empty()) {
    try {
      // One call claims all the boxes, and its results are matched to the ids by position.
      granted = core->rewards->Claim(rewardIds, contexts, false);
    } catch (const std::exception& error) {
      engine::Log::Error(std::string("[CaseMigrationController] The claim of the stored cases failed; they stay for "
                                     "the next start: ") +
                         error.what());
      // With no results, every claimed case counts as not granted below and stays; cases of
      // unknown kinds still leave.
      granted.clear();
    }
  }
  const std::shared_ptr<ILootboxDataProvider>& catalogue = core->catalogue.Value();
  for (std::size_t k = 0; k < claimedFrom.size(); ++k) {
    // A missing or null result, or one without a reward, is not a grant. Without a catalogue, a
    // present reward is enough.
    const bool grantedBox = k < granted.size() && granted[k] && granted[k]->Reward() &&
                            (!catalogue || catalogue->IsAvailable(granted[k]->Reward().get()));
    if (grantedBox) {
      leaves[claimedFrom[k]] = true;
    } else {
      engine::Log::Warning("[CaseMigrationController] Case " + stored[claimedFrom[k]].caseID + " was not granted as " +
                           rewardIds[k] + "; it stays for the next start.");
    }
  }

  // When no case stays, one clear replaces the single removals, so the storage reports one change
  // instead of one per case.
  if (std::find(leaves.begin(), leaves.end(), false) == leaves.end()) {
    core->cases->ClearCaseData();
    co_return;
  }
  // From the back, so that the positions before each removal still hold.
  for (std::size_t index = stored.size(); index-- > 0;)
    if (leaves[index]) core->cases->RemoveCaseData(static_cast<std::int32_t>(index));
}
