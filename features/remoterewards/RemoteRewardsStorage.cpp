/*
 * Reads and replaces the list of granted gift entries in the save model, and reports a change only
 * when the new list differs.
 */
#include "features/remoterewards/RemoteRewardsStorage.h"

#include <memory>
#include <utility>

std::vector<std::string> RemoteRewardsStorage::GrantedRewards() const {
  return Model ? Model->GrantedRewards : std::vector<std::string>();
}

void RemoteRewardsStorage::SetGrantedRewards(std::vector<std::string> rewards) {
  if (!Model) Model = std::make_shared<RemoteRewardsModel>();
  if (Model->GrantedRewards == rewards) return;
  Model->GrantedRewards = std::move(rewards);
  InvokeOnChange();
  InvokeSaveRequest();
}
