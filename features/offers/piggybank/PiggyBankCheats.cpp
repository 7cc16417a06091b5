/*
 * Registers and runs the console commands that change the piggy bank during development. The
 * commands are static, so each looks its services up through the ServiceLocator when it runs and
 * reports a missing one as an error text. Adding and buying first fetch the current row through
 * the availability provider; clearing the claimed marks works on the whole save instead. Add and
 * clear return the line they log, so the console and the log say the same.
 */
#include "features/offers/piggybank/PiggyBankCheats.h"

#include <fmt/format.h>

#include <algorithm>
#include <climits>
#include <optional>

#include "core/ServiceLocator.h"
#include "engine/Log.h"
#include "features/offers/piggybank/IPiggyBankAvailabilityProvider.h"
#include "features/offers/piggybank/IPiggyBankPurchaseController.h"
#include "features/offers/piggybank/IPiggyBankStorage.h"
#include "features/offers/piggybank/PiggyBankData.h"
#include "features/offers/piggybank/PiggyBankModel.h"
#include "features/offers/piggybank/PiggyBankStorage.h"
#include "startup/foundation/GameConfigSO.h"

namespace {

// Logs the text and gives it back, so a command can log and answer in a single return.
std::string PiggyError(const std::string& error) {
  engine::Log::Error(error);
  return error;
}

// The current piggy bank's row; none, with the error in `error`, when there is none.
std::optional<PiggyBankData> CurrentPiggyBank(std::string& error) {
  ServiceLocator* locator = ServiceLocator::Instance();
  if (!locator) {
    error = PiggyError("[PiggyBankCheats]: ServiceLocator.Instance is null.");
    return std::nullopt;
  }
  // The test below depends on its order: the provider is checked first, then IsFeatureAvailable
  // fills `row`, and only after a true answer is the row's id read.
  const auto availability = locator->Get<IPiggyBankAvailabilityProvider>();
  const PiggyBankData* row = nullptr;
  if (!availability || !availability->IsFeatureAvailable(row) || row->OfferID.empty()) {
    error = PiggyError(
        "[PiggyBankCheats]: Не удалось получить текущий оффер копилки (фича недоступна или данные не загружены).");
    return std::nullopt;
  }
  // Returns a copy, so the caller's row does not depend on the provider's list staying as it is.
  return *row;
}

}  // namespace

PiggyBankCheats::PiggyBankCheats(std::shared_ptr<engine::console::DebugConsole> console,
                                 std::shared_ptr<GameConfigSO> config) {
  // In a build that is not in dev mode, or without a console or config, the object exists but no
  // command is registered.
  if (!console || !config || !config->IsDevMode()) return;
  console->Add("piggybank_add", "Добавляет в текущую копилку сумму (отрицательная убавляет, не ниже 0)",
               &PiggyBankCheats::Cmd_Add, {{"amount"}});
  console->Add("piggy_buy", "Покупает текущую копилку", &PiggyBankCheats::Cmd_Buy);
  console->Add("piggy_reset_claimed", "Снимает отметку «выкуплена» со всех копилок", &PiggyBankCheats::Cmd_ResetClaimed);
}

// Changes the saved amount directly and leaves the record's currency alone. Zero is a no-op with
// an empty answer, so it neither writes nor notifies.
std::string PiggyBankCheats::Cmd_Add(int amount) {
  if (amount == 0) return {};
  std::string error;
  const std::optional<PiggyBankData> row = CurrentPiggyBank(error);
  if (!row) return error;
  // The locator needs no second null check: CurrentPiggyBank has just returned a row, which it
  // can't do without one.
  const auto storage = ServiceLocator::Instance()->Get<IPiggyBankStorage>();
  if (!storage) return PiggyError("[PiggyBankCheats]: IPiggyBankStorage не найден.");
  const std::string& offerId = row->OfferID;
  // Added in 64 bits and then clamped, so neither end overflows. With 120 held, an amount of -200
  // gives -80 and is stored as 0; a sum past INT32_MAX is stored as INT32_MAX.
  const long long sum = static_cast<long long>(storage->GetAccumulatedAmount(offerId)) + amount;
  const int value = static_cast<int>(std::clamp<long long>(sum, 0, INT32_MAX));
  storage->SetAccumulatedAmount(offerId, value);
  // The displayed count moves along with the amount, so the screen has no difference left to count
  // up when it next opens.
  storage->SetLastDisplayedAccumulatedCount(offerId, value);
  // Below the first milestone both celebrations become due again. With Milestone1 at 500, going
  // from 600 to 300 clears both flags, while going from 900 to 600 leaves them as they were.
  if (value < row->Milestone1) {
    storage->SetMilestone1CelebrationAnimShown(offerId, false);
    storage->SetMilestone2CelebrationAnimShown(offerId, false);
  }
  // A negative amount prints its own minus sign, so only zero and above get the "+".
  const std::string line = fmt::format("[{0}]: Копилка {1}: accumulated и lastDisplayed = {2} ({3}{4}).",
                                       "PiggyBankCheats", offerId, value, amount >= 0 ? "+" : "", amount);
  engine::Log::Info(line);
  return line;
}

std::string PiggyBankCheats::Cmd_Buy() {
  std::string error;
  const std::optional<PiggyBankData> row = CurrentPiggyBank(error);
  if (!row) return error;
  const auto purchase = ServiceLocator::Instance()->Get<IPiggyBankPurchaseController>();
  if (!purchase) return PiggyError("[PiggyBankCheats]: IPiggyBankPurchaseController не найден.");
  // Goes through the regular purchase path with all its checks. The empty answer means only that
  // the request was handed over: the controller may turn it down without a word, for example below
  // the first milestone.
  purchase->TryPurchasePiggyBank(row->OfferID, nullptr);
  return {};
}

std::string PiggyBankCheats::Cmd_ResetClaimed() {
  ServiceLocator* locator = ServiceLocator::Instance();
  const auto storage = locator ? locator->Get<IPiggyBankStorage>() : nullptr;
  // SetClaimed can only turn the mark on, so clearing it needs the concrete storage and its model.
  auto* concrete = dynamic_cast<PiggyBankStorage*>(storage.get());
  PiggyBankModel* model = concrete ? concrete->CurrentModel() : nullptr;
  if (!model) return PiggyError("[PiggyBankCheats]: сейв копилки недоступен.");
  int cleared = 0;
  std::string last;
  for (PiggyBankOfferSave& save : model->OfferSaves) {
    if (!save.WasClaimed) continue;
    save.WasClaimed = false;
    ++cleared;
    last = save.OfferId;
  }
  // The marks were cleared straight in the model, which notifies nobody. Writing a record's
  // displayed count back unchanged goes through the storage's Changed and so announces the edit
  // once, for the last record cleared.
  if (cleared > 0) storage->SetLastDisplayedAccumulatedCount(last, storage->GetLastDisplayedAccumulatedCount(last));
  const std::string line =
      fmt::format("[{0}]: снята отметка «выкуплена» у {1} копилок.", "PiggyBankCheats", cleared);
  engine::Log::Info(line);
  return line;
}
