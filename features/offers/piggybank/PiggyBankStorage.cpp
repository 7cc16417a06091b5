/*
 * Keeps the piggy bank's saved progress, one record per offer, and announces each change. Getters
 * look a record up without creating anything, while most setters create the model and the record
 * on first use. Every change to a record goes through Changed, which notifies the storage's
 * general listeners and then publishes the record. The two flags that belong to no offer raise
 * only the general notification. When the model is replaced as a whole, OnModelChanged publishes
 * each of its records.
 */
#include "features/offers/piggybank/PiggyBankStorage.h"

#include <cstdint>
#include <optional>
#include <string>

#include "engine/globalization/CultureInfo.h"
#include "engine/time/DateTimeParse.h"

namespace {

constexpr const char* kFirstOpenedFormat = "yyyy-MM-dd";

// Empty and malformed text give the same answer, so callers treat a damaged date as one never set.
std::optional<engine::DateTime> ParseFirstOpened(const std::string& text) {
  if (text.empty()) return std::nullopt;
  const auto parsed = engine::TryParseExactDateTime(
      text, kFirstOpenedFormat, engine::CultureInfo::Invariant(),
      engine::DateTimeStyles::AssumeUniversal | engine::DateTimeStyles::AdjustToUniversal);
  if (!parsed) return std::nullopt;
  // The stored text names no time zone, so the result is marked as UTC explicitly.
  return parsed->WithKind(engine::DateTimeKind::Utc);
}

}  // namespace

// Before a save exists, readers see a shared default model. Thus a getter answers zero or false
// without creating a save just by asking.
const PiggyBankModel& PiggyBankStorage::Read() const {
  static const PiggyBankModel kNew;
  return Model ? *Model : kNew;
}

// The pointer goes into the record list, so it must not be kept across a call that may add a
// record.
const PiggyBankOfferSave* PiggyBankStorage::Find(std::string_view offerId) const {
  for (const PiggyBankOfferSave& record : Read().OfferSaves)
    if (record.OfferId == offerId) return &record;
  return nullptr;
}

// The reference is valid only until the list next grows. Setters therefore finish their writes
// before Changed, whose subscribers may add records, and don't touch the reference afterwards.
PiggyBankOfferSave& PiggyBankStorage::FindOrAdd(std::string_view offerId) {
  if (!Model) Model = std::make_shared<PiggyBankModel>();
  for (PiggyBankOfferSave& record : Model->OfferSaves)
    if (record.OfferId == offerId) return record;
  PiggyBankOfferSave& added = Model->OfferSaves.emplace_back();
  added.OfferId = std::string(offerId);
  return added;
}

// Call this after all fields are written: the copy taken here is what subscribers receive, so a
// later edit would not reach them.
void PiggyBankStorage::Changed(const PiggyBankOfferSave& record) {
  // A subscriber may write again and grow the list, so it gets its own copy.
  const PiggyBankOfferSave published = record;
  InvokeOnChange(*this);
  _onChanged.OnNext(published);
}

int PiggyBankStorage::GetAccumulatedAmount(std::string_view offerId) const {
  const PiggyBankOfferSave* record = Find(offerId);
  return record ? record->AccumulatedAmount : 0;
}

int PiggyBankStorage::GetLastDisplayedAccumulatedCount(std::string_view offerId) const {
  const PiggyBankOfferSave* record = Find(offerId);
  return record ? record->LastDisplayedAccumulatedCount : 0;
}

// Stores and announces even an unchanged value; the console command that clears claimed marks
// relies on this to publish its edit.
void PiggyBankStorage::SetLastDisplayedAccumulatedCount(std::string_view offerId, int amount) {
  PiggyBankOfferSave& record = FindOrAdd(offerId);
  record.LastDisplayedAccumulatedCount = amount;
  Changed(record);
}

// Stores the amount as given. Limits such as staying at zero or above are up to the caller.
void PiggyBankStorage::SetAccumulatedAmount(std::string_view offerId, int amount) {
  PiggyBankOfferSave& record = FindOrAdd(offerId);
  record.AccumulatedAmount = amount;
  Changed(record);
}

void PiggyBankStorage::AddAccumulatedAmount(std::string_view offerId, int delta, std::string_view currencyIfNew) {
  PiggyBankOfferSave& record = FindOrAdd(offerId);
  // Saturates rather than wrapping around into a negative amount.
  const long long sum = static_cast<long long>(record.AccumulatedAmount) + delta;
  // With 2147483600 held, a gain of 100 stores 2147483647. A negative delta is accepted and may
  // take the amount below zero.
  record.AccumulatedAmount = sum > INT32_MAX ? INT32_MAX : (sum < INT32_MIN ? INT32_MIN : static_cast<int>(sum));
  // The first non-empty currency sticks; later gains don't replace it, even if they name another.
  if (!currencyIfNew.empty() && record.Currency.empty()) record.Currency = std::string(currencyIfNew);
  Changed(record);
}

bool PiggyBankStorage::WasClaimed(std::string_view offerId) const {
  const PiggyBankOfferSave* record = Find(offerId);
  return record && record->WasClaimed;
}

void PiggyBankStorage::SetClaimed(std::string_view offerId) {
  PiggyBankOfferSave& record = FindOrAdd(offerId);
  record.WasClaimed = true;
  Changed(record);
}

// Belongs to no single offer, so there is no record to publish and only the general notification
// is raised.
void PiggyBankStorage::SetOnboardingShown() {
  if (!Model) Model = std::make_shared<PiggyBankModel>();
  Model->OnboardingShown = true;
  InvokeOnChange(*this);
}

void PiggyBankStorage::SetFeatureFirstOpened() {
  if (!Model) Model = std::make_shared<PiggyBankModel>();
  Model->IsFeatureFirstOpened = true;
  InvokeOnChange(*this);
}

bool PiggyBankStorage::IsMilestone1CelebrationAnimShown(std::string_view offerId) const {
  const PiggyBankOfferSave* record = Find(offerId);
  return record && record->Milestone1CelebrationAnimShown;
}

void PiggyBankStorage::SetMilestone1CelebrationAnimShown(std::string_view offerId, bool value) {
  PiggyBankOfferSave& record = FindOrAdd(offerId);
  record.Milestone1CelebrationAnimShown = value;
  Changed(record);
}

bool PiggyBankStorage::IsMilestone2CelebrationAnimShown(std::string_view offerId) const {
  const PiggyBankOfferSave* record = Find(offerId);
  return record && record->Milestone2CelebrationAnimShown;
}

void PiggyBankStorage::SetMilestone2CelebrationAnimShown(std::string_view offerId, bool value) {
  PiggyBankOfferSave& record = FindOrAdd(offerId);
  record.Milestone2CelebrationAnimShown = value;
  Changed(record);
}

bool PiggyBankStorage::IsDiscountActivated(std::string_view offerId) const {
  const PiggyBankOfferSave* record = Find(offerId);
  return record && record->DiscountActivated;
}

// Both flags are set in one change, so subscribers never see an active discount without its popup
// owed. Another call would make the popup owed again; GetActiveSku avoids that by checking
// IsDiscountActivated first.
void PiggyBankStorage::SetDiscountActivated(std::string_view offerId) {
  PiggyBankOfferSave& record = FindOrAdd(offerId);
  record.DiscountActivated = true;
  record.ShowDiscountPopupOnNextLaunch = true;
  Changed(record);
}

bool PiggyBankStorage::IsDiscountPopupPendingShow(std::string_view offerId) const {
  const PiggyBankOfferSave* record = Find(offerId);
  return record && record->ShowDiscountPopupOnNextLaunch;
}

// Unlike the setters it never creates a model or record, and it stays silent if no popup is owed.
void PiggyBankStorage::ClearDiscountPopupPendingShow(std::string_view offerId) {
  if (!Model) return;
  for (PiggyBankOfferSave& record : Model->OfferSaves) {
    if (record.OfferId != offerId) continue;
    if (!record.ShowDiscountPopupOnNextLaunch) return;
    record.ShowDiscountPopupOnNextLaunch = false;
    Changed(record);
    // Has to leave the loop at once: a subscriber notified by Changed may have grown the list and
    // invalidated the iteration.
    return;
  }
}

// The first call for an offer fixes its day; later calls return that day and ignore utcNow. An
// empty id is answered with utcNow and stored nowhere.
engine::DateTime PiggyBankStorage::GetOrSetFirstOpenedUtc(std::string_view offerId, engine::DateTime utcNow) {
  if (offerId.empty()) return utcNow;
  PiggyBankOfferSave& record = FindOrAdd(offerId);
  // Text that doesn't parse falls through and is overwritten below, so a damaged date repairs
  // itself on the next call.
  if (const auto stored = ParseFirstOpened(record.FirstOpenedUtcDate)) return *stored;
  const engine::DateTime utc =
      utcNow.Kind() == engine::DateTimeKind::Utc ? utcNow : utcNow.ToUniversalTime();
  // Only the day is kept, so a date read back carries no time of day. The conversion to UTC comes
  // first, because a local time near midnight may belong to a different UTC day.
  record.FirstOpenedUtcDate = utc.ToString(kFirstOpenedFormat, engine::CultureInfo::Invariant());
  Changed(record);
  return utc;
}

// The read-only counterpart: it never starts the clock for an offer, and on false leaves `utc` at
// the default value.
bool PiggyBankStorage::TryGetFirstOpenedUtc(std::string_view offerId, engine::DateTime& utc) const {
  utc = engine::DateTime();
  if (offerId.empty()) return false;
  const PiggyBankOfferSave* record = Find(offerId);
  if (!record) return false;
  const auto stored = ParseFirstOpened(record->FirstOpenedUtcDate);
  if (!stored) return false;
  utc = *stored;
  return true;
}

void PiggyBankStorage::OnModelChanged() {
  if (!Model) return;
  // Iterates over a copy, since a subscriber may write to the storage and grow or reallocate the
  // live list mid-loop.
  const std::vector<PiggyBankOfferSave> records = Model->OfferSaves;
  for (const PiggyBankOfferSave& record : records) _onChanged.OnNext(record);
}

void PiggyBankStorage::Dispose() {
  // Completion has to be sent while the subject still works, so it precedes the disposal; the base
  // class is shut down last.
  _onChanged.OnCompleted();
  _onChanged.Dispose();
  AbstractPlayerDataStorage<PiggyBankModel>::Dispose();
}
