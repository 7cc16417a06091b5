/*
 * Filters the backend's issued entries down to ids the game can offer and claims the entries
 * themselves, in the form they arrived. The filtered ids serve the offer, the untouched list
 * serves claims, and the storage holds entries granted but not yet confirmed. SetIssuedRewards
 * fills the first two and may start a retry and a claim in the background; a claim then removes
 * its entries from the storage or keeps them there for a later check.
 */
#include "features/remoterewards/RemoteRewardsController.h"

#include <algorithm>
#include <exception>
#include <set>
#include <utility>

#include "engine/Log.h"
#include "engine/globalization/CultureInfo.h"
#include "engine/task/Task.h"
#include "engine/text/Format.h"
#include "engine/text/Text.h"
#include "features/remoterewards/RemoteRewardsStorage.h"

RemoteRewardsController::RemoteRewardsController(engine::di::Lazy<IBackendController> backendController,
                                                 engine::di::Lazy<IRewardController> rewardController,
                                                 std::shared_ptr<IRemoteRewardsStorage> storage)
    : _backendController(std::move(backendController)),
      _rewardController(std::move(rewardController)),
      _storage(storage ? std::move(storage) : std::make_shared<RemoteRewardsStorage>()) {}

// For example, the entries " a, b" and "c" become a, b and c: the first is trimmed to "a, b",
// loses its inner space and is split at the comma. Order and duplicates are kept.
std::vector<std::string> RemoteRewardsController::SplitIds(const std::vector<std::string>& issuedRewards) {
  std::vector<std::string> ids;
  for (const auto& element : issuedRewards) {
    const std::string joined = engine::text::Replace(engine::text::Trim(element), " ", "");
    for (auto& piece : engine::text::Split(joined, U',')) ids.push_back(std::move(piece));
  }
  return ids;
}

void RemoteRewardsController::SetIssuedRewards(std::vector<std::string> issuedRewards) {
  // Stored before any filtering, because MarkGranted and ClaimBody work with the backend's own
  // entries and not with the ids left over.
  originalRewards = std::move(issuedRewards);
  std::vector<std::string> ids = SplitIds(originalRewards);
  const std::vector<std::string> unclaimed = _storage->GrantedRewards();
  const std::vector<std::string> unclaimedIds = SplitIds(unclaimed);
  // Compared id by id, so a stored entry "a,b" also holds back an "a" that now arrives as an entry
  // of its own.
  const std::set<std::string> granted(unclaimedIds.begin(), unclaimedIds.end());
  const auto& rewards = _rewardController.Value();
  // The index moves on only when the id stays. After an erase the next id has slid into position
  // i, and stepping on would skip it.
  for (std::size_t i = 0; i < ids.size();) {
    // An id whose claim failed earlier was granted then; it is not offered again.
    if (granted.contains(ids[i]) || !rewards->IsContainsReward(ids[i]))
      ids.erase(ids.begin() + static_cast<std::ptrdiff_t>(i));
    else
      ++i;
  }
  _issuedRewards = std::move(ids);
  if (!unclaimed.empty()) RetryUnclaimedBody(shared_from_this()).Forget();
  // Nothing to offer means no player action would ever start the claim, so it starts here. The
  // test reads the list before the claim runs, since the claim resets it.
  if (_issuedRewards->empty()) ClaimRewards().Forget();
}

engine::Task<> RemoteRewardsController::ClaimRewards() {
  return ClaimBody(shared_from_this());
}

void RemoteRewardsController::MarkGranted() { KeepUnclaimed(originalRewards); }

// Merges whole entries and adds none twice, so a MarkGranted followed by a failed claim of the
// same list stores it once.
void RemoteRewardsController::KeepUnclaimed(const std::vector<std::string>& rewards) {
  std::vector<std::string> kept = _storage->GrantedRewards();
  for (const auto& element : rewards)
    if (std::find(kept.begin(), kept.end(), element) == kept.end()) kept.push_back(element);
  _storage->SetGrantedRewards(std::move(kept));
}

// Removes just the entries given, so others granted while a claim was under way stay stored.
void RemoteRewardsController::ForgetUnclaimed(const std::vector<std::string>& rewards) {
  std::vector<std::string> left;
  for (auto& element : _storage->GrantedRewards())
    if (std::find(rewards.begin(), rewards.end(), element) == rewards.end())
      left.push_back(std::move(element));
  _storage->SetGrantedRewards(std::move(left));
}

engine::Task<> RemoteRewardsController::ClaimBody(std::shared_ptr<Self> self) {
  engine::Log::Info("Backend Check - Claiming rewards automatically...");
  // Copied because SetIssuedRewards may replace the list during the await; the entries kept or
  // forgotten afterwards must be the ones that were sent.
  const std::vector<std::string> claimed = self->originalRewards;
  std::optional<ClaimResult> result;
  try {
    engine::Task<std::optional<ClaimResult>> claim = self->_backendController.Value()->ClaimAsync(claimed);
    result = co_await claim;
  } catch (...) {
    // The gift was taken all the same: it is not offered again, and the next check retries the claim.
    self->_issuedRewards.reset();
    self->KeepUnclaimed(claimed);
    // Passed on after the bookkeeping, so whoever awaits ClaimRewards still learns of the failure.
    throw;
  }
  if (result && result->Ok) {
    engine::Log::Info(engine::text::Format(engine::CultureInfo::Invariant(),
                                           "Backend Check - Successfully claimed {0} rewards",
                                           result->ClaimedCount));
    self->ForgetUnclaimed(claimed);
  } else {
    engine::Log::Info("Backend Check - Failed to claim rewards: " +
                      (result ? result->Error.value_or("") : ""));
    // A refusal or a missing answer is treated like a thrown error as far as the storage goes, but
    // the task ends normally.
    self->KeepUnclaimed(claimed);
  }
  self->_issuedRewards.reset();
}

engine::Task<> RemoteRewardsController::RetryUnclaimedBody(std::shared_ptr<Self> self) {
  // One retry at a time. The flag is set before the first await, so a second check during the call
  // returns here, and its entries wait in the storage for a later check.
  if (self->_retryRunning) co_return;
  self->_retryRunning = true;
  const std::vector<std::string> unclaimed = self->_storage->GrantedRewards();
  engine::Log::Info(engine::text::Format(engine::CultureInfo::Invariant(),
                                         "Backend Check - Retrying the claim of {0} unclaimed rewards",
                                         static_cast<std::int32_t>(unclaimed.size())));
  std::optional<ClaimResult> result;
  std::string failure;
  try {
    engine::Task<std::optional<ClaimResult>> claim = self->_backendController.Value()->ClaimAsync(unclaimed);
    result = co_await claim;
    if (!result || !result->Ok) failure = result ? result->Error.value_or("") : "";
  } catch (const std::exception& error) {
    result.reset();
    failure = engine::ExceptionFullText(error);
  }
  // Cleared before the result is looked at, so a failed retry does not block the next one. On
  // failure the storage is left untouched and the entries remain due.
  self->_retryRunning = false;
  if (!result || !result->Ok) {
    engine::Log::Info("Backend Check - Failed to claim rewards: " + failure);
    co_return;
  }
  engine::Log::Info(engine::text::Format(engine::CultureInfo::Invariant(),
                                         "Backend Check - Successfully claimed {0} rewards",
                                         result->ClaimedCount));
  // Uses the list read before the call: if a was sent and b was granted meanwhile, only a is
  // removed.
  self->ForgetUnclaimed(unclaimed);
}
