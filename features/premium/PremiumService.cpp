/*
 * Works out whether premium is active and until when, from a saved record plus older end dates
 * kept per sku. The latest of these dates wins, and the other queries build on that. New dates
 * come in through ApplyDate, which merges them with the current state, saves and then raises
 * events. Grants made on an unverified clock are corrected once the clock is verified. The last
 * announced active state is remembered, so that expiry or a replaced save can be noticed later.
 */
#include "features/premium/PremiumService.h"

#include <utility>

#include "engine/Log.h"
#include "features/premium/PremiumSourceExtensions.h"

namespace {

constexpr const char* kName = "PremiumService";

// ApplyDateCore stores the record only when this returns false, so a field left out here could
// change without being saved.
bool SameRecord(const PremiumEntitlementSaveData& a, const PremiumEntitlementSaveData& b) {
  return a.EndUtc == b.EndUtc && a.Source == b.Source && a.AutoRenewing == b.AutoRenewing &&
         a.SubscriptionSku == b.SubscriptionSku && a.GrantedUtc == b.GrantedUtc &&
         a.GrantedOnUnverifiedClock == b.GrantedOnUnverifiedClock;
}

}  // namespace

PremiumService::PremiumService(std::shared_ptr<IPremiumEntitlementStorage> storage,
                               std::shared_ptr<IGameTime> gameTime)
    : _storage(std::move(storage)), _gameTime(std::move(gameTime)) {
  // Both handlers capture a raw this, so Dispose has to unsubscribe them before the object goes
  // away.
  _verifiedToken = _gameTime->Verified().Subscribe([this] { ClampUnverifiedGrant(std::nullopt); });
  _modelToken = _storage->OnModelUpdated().Subscribe([this] { OnModelUpdated(); });
  _lastNotifiedActive = IsActive();
}

PremiumService::~PremiumService() { Dispose(); }

void PremiumService::Dispose() {
  if (_disposed) return;
  _disposed = true;
  _gameTime->Verified().Unsubscribe(_verifiedToken);
  _storage->OnModelUpdated().Unsubscribe(_modelToken);
  _activeChanged.OnCompleted();
  _changed.OnCompleted();
}

std::shared_ptr<const PremiumEntitlementSaveData> PremiumService::Record() const { return _storage->Premium(); }

std::optional<engine::DateTime> PremiumService::EndUtc() const {
  std::optional<engine::DateTime> end;
  if (const auto record = Record(); record && record->EndUtc != engine::DateTime()) end = record->EndUtc;
  for (const auto& [sku, date] : _storage->LegacyEndDates())
    if (!end || date > *end) end = date;
  return end;
}

EPremiumSource PremiumService::Source() const {
  const auto end = EndUtc();
  const auto record = Record();
  // The record names the source only while no older date outlasts it. With a record ending 10 May
  // and an older date of 20 May the answer is Legacy, and AutoRenewing and SubscriptionSku then
  // ignore the record too.
  if (record && record->Source != EPremiumSource::None && (!end || !(record->EndUtc < *end))) return record->Source;
  return end ? EPremiumSource::Legacy : EPremiumSource::None;
}

bool PremiumService::AutoRenewing() const {
  const auto record = Record();
  return record && PremiumSourceExtensions::IsStoreSubscription(Source()) && record->AutoRenewing;
}

std::string PremiumService::SubscriptionSku() const {
  const auto record = Record();
  return record && PremiumSourceExtensions::IsStoreSubscription(Source()) ? record->SubscriptionSku : std::string();
}

bool PremiumService::IsActive() const {
  const auto end = EndUtc();
  return end && *end > _gameTime->UtcNow();
}

bool PremiumService::IsInRenewalWindow() const {
  const auto end = EndUtc();
  const engine::DateTime now = _gameTime->UtcNow();
  // True from exactly RenewalBuffer before the end up to, but not including, the end itself.
  return AutoRenewing() && end && *end > now && !(*end - RenewalBuffer > now);
}

void PremiumService::NotifyIfActiveChanged(bool wasActive) {
  const bool active = IsActive();
  _lastNotifiedActive = active;
  if (active == wasActive) return;
  ++_activeNotifications;
  _activeChanged.OnNext(active);
}

// The passing of time raises no event by itself; a call here after the end date is what announces
// the expiry.
void PremiumService::RefreshActive() {
  if (IsActive() == _lastNotifiedActive) return;
  NotifyIfActiveChanged(_lastNotifiedActive);
  _changed.OnNext();
}

// The caller passes the earlier active state when the record has already been replaced, since
// IsActive would then describe the new one.
void PremiumService::ClampUnverifiedGrant(std::optional<bool> wasActiveBefore) {
  const auto record = Record();
  if (!record || !record->GrantedOnUnverifiedClock || !_gameTime->IsVerified()) return;
  const bool wasActive = wasActiveBefore.value_or(IsActive());
  const engine::DateTime now = _gameTime->UtcNow();
  const engine::DateTime end = record->EndUtc;
  // Keeps the granted length but counts it from verified time. A 30-day grant stamped 10 June,
  // verified on 1 June, ends 1 July instead of 10 July. If the clock was behind, the end stays and
  // only the flag is cleared.
  const engine::DateTime anchored = now + (end - record->GrantedUtc);
  auto copy = std::make_shared<PremiumEntitlementSaveData>(*record);
  copy->GrantedOnUnverifiedClock = false;
  const bool ranAhead = end > anchored;
  if (ranAhead) {
    copy->EndUtc = anchored;
    copy->GrantedUtc = now;
  }
  _storage->SetPremium(copy);
  if (ranAhead) {
    std::vector<std::string> moved;
    // Copies of the old end must move as well, or EndUtc would still pick the later date. The skus
    // are gathered first so the map isn't written during the loop.
    for (const auto& [sku, date] : _storage->LegacyEndDates())
      if (date == end) moved.push_back(sku);
    for (const std::string& sku : moved) _storage->SetLegacyEndDate(sku, anchored);
  }
  NotifyIfActiveChanged(wasActive);
  if (ranAhead) _changed.OnNext();
}

bool PremiumService::ApplyDate(EPremiumSource source, engine::DateTime endUtc, const std::string& sku,
                               bool autoRenewing, bool computedFromClock) {
  return ApplyDateCore(source, endUtc, sku, {sku}, autoRenewing, computedFromClock);
}

bool PremiumService::ApplyDate(EPremiumSource source, engine::DateTime endUtc, const std::vector<std::string>& skus) {
  std::string sku;
  for (const std::string& candidate : skus) {
    if (candidate.empty()) continue;
    sku = candidate;
    break;
  }
  return ApplyDateCore(source, endUtc, sku, skus, false, false);
}

bool PremiumService::ApplyDateCore(EPremiumSource source, engine::DateTime endUtc, const std::string& sku,
                                   const std::vector<std::string>& legacySkus, bool autoRenewing,
                                   bool computedFromClock) {
  if (source == EPremiumSource::None || endUtc == engine::DateTime()) return false;
  const std::string sourceName = engine::Enum::ToString(source);
  if (!Record()) {
    engine::Log::Error(std::string("[") + kName + "] ApplyDate до загрузки сейва (" + sourceName + ", " + sku +
                       ") — дата не записана");
    return false;
  }
  if (sku.empty())
    engine::Log::Error(std::string("[") + kName + "] ApplyDate без sku (" + sourceName +
                       "): копии в старое поле нет, дату не найдёт WebGL 1.42");

  const bool store = PremiumSourceExtensions::IsStoreSubscription(source);
  // Premium outlasts the store's date by the buffer. Adding it before the comparison makes a
  // repeated store date match the stored end.
  if (store && autoRenewing) endUtc += RenewalBuffer;

  // Must come before the current end is read, so the new date is compared with the corrected one.
  ClampUnverifiedGrant(std::nullopt);

  const bool wasActive = IsActive();
  const std::optional<engine::DateTime> current = EndUtc();
  const EPremiumSource currentSource = Source();
  const auto old = Record();

  // A date that is not later by more than MinExtension leaves the current end in place, so this
  // method never shortens premium.
  const bool extends = !current || endUtc > *current + MinExtension;
  if (!extends) endUtc = *current;

  PremiumEntitlementSaveData next;
  next.EndUtc = endUtc;
  next.Source = currentSource;
  if (PremiumSourceExtensions::IsStoreSubscription(currentSource)) {
    next.SubscriptionSku = old->SubscriptionSku;
    next.AutoRenewing = old->AutoRenewing;
  }
  next.GrantedUtc = old->GrantedUtc;
  next.GrantedOnUnverifiedClock = old->GrantedOnUnverifiedClock;

  const auto takeGrant = [&](bool renewing, const std::string& grantSku) {
    next.Source = source;
    next.AutoRenewing = renewing;
    next.SubscriptionSku = grantSku;
  };
  if (extends) {
    next.GrantedUtc = _gameTime->UtcNow();
    // A date taken from the store does not depend on the local clock, so it needs no later
    // correction.
    if (store && !computedFromClock) {
      next.GrantedOnUnverifiedClock = false;
      takeGrant(autoRenewing, sku);
    } else {
      next.GrantedOnUnverifiedClock = !_gameTime->IsVerified();
      if (store) {
        takeGrant(autoRenewing, sku);
      } else if (!PremiumSourceExtensions::IsStoreSubscription(currentSource) || !old->AutoRenewing || !wasActive) {
        takeGrant(false, std::string());
      }
      // Otherwise a one-time grant over a running renewing subscription moves only the end.
    }
  } else if (store) {
    // The end stays, yet the subscription's details are still taken, for instance when renewal was
    // switched off.
    takeGrant(autoRenewing, sku);
  }

  bool changed = !SameRecord(next, *old);
  if (changed) _storage->SetPremium(std::make_shared<PremiumEntitlementSaveData>(next));

  for (const std::string& legacySku : legacySkus) {
    if (legacySku.empty() || legacySku == PremiumPackSku) continue;
    const auto& dates = _storage->LegacyEndDates();
    const auto found = dates.find(legacySku);
    // Older dates are only raised, never lowered.
    if (found != dates.end() && !(found->second < next.EndUtc)) continue;
    _storage->SetLegacyEndDate(legacySku, next.EndUtc);
    changed = true;
  }

  if (changed) {
    _storage->SaveNow();
    NotifyIfActiveChanged(wasActive);
    _changed.OnNext();
    return true;
  }
  NotifyIfActiveChanged(wasActive);
  return false;
}

void PremiumService::Revoke() {
  const bool wasActive = IsActive();
  // An empty record is stored rather than none, because ApplyDate refuses to work without one. The
  // older dates must go too, or they would keep premium active.
  _storage->SetPremium(std::make_shared<PremiumEntitlementSaveData>());
  _storage->ClearLegacyEndDates();
  _storage->SaveNow();
  NotifyIfActiveChanged(wasActive);
  _changed.OnNext();
}

void PremiumService::OnModelUpdated() {
  const bool remembered = _lastNotifiedActive;
  const std::int32_t count = _activeNotifications;
  ClampUnverifiedGrant(remembered);
  // The correction above may already have announced the change; the counter prevents a second
  // notice.
  if (_activeNotifications == count) NotifyIfActiveChanged(remembered);
  _changed.OnNext();
}
