/*
 * Reads and changes the flags model held by the storage base. Each setter writes through Edit()
 * and then calls InvokeOnChange, in that order, so that the call finds the new value. Setting an
 * equal value still calls it.
 */
#include "platform/GeneralFlagsStorage.h"

#include <memory>
#include <utility>

const GeneralFlagsModel& GeneralFlagsStorage::Read() const {
  // One constant model serves all reads while none is held, so reading never creates one.
  static const GeneralFlagsModel kNew;
  return Model ? *Model : kNew;
}

GeneralFlagsModel& GeneralFlagsStorage::Edit() {
  // A write before any load starts from a new model's defaults.
  if (!Model) Model = std::make_shared<GeneralFlagsModel>();
  return *Model;
}

void GeneralFlagsStorage::SetClientVersion(std::optional<std::string> value) {
  Edit().ClientVersion = std::move(value);
  InvokeOnChange(*this);
}

void GeneralFlagsStorage::SetBundleCode(std::int32_t value) {
  Edit().BundleCode = value;
  InvokeOnChange(*this);
}

void GeneralFlagsStorage::SetHasLeftReview(bool value) {
  Edit().HasLeftReview = value;
  InvokeOnChange(*this);
}

void GeneralFlagsStorage::SetIsFirstEntrance(bool value) {
  Edit().IsFirstEntrance = value;
  InvokeOnChange(*this);
}

void GeneralFlagsStorage::SetAnsweredCloudSaveDialog(bool value) {
  Edit().AnsweredCloudSaveDialog = value;
  InvokeOnChange(*this);
}

void GeneralFlagsStorage::SetQuvixAuthDeclined(bool value) {
  Edit().QuvixAuthDeclined = value;
  InvokeOnChange(*this);
}

void GeneralFlagsStorage::SetBattleBalanceVersion(std::optional<std::string> value) {
  Edit().BattleBalanceVersion = std::move(value);
  InvokeOnChange(*this);
}
