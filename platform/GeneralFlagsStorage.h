/*
 * Gives typed access to the general flags on top of the shared player-data storage. Getters go
 * through Read(), which leaves the storage as it is, and setters through Edit(), which creates the
 * model when there is none.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "platform/GeneralFlagsModel.h"
#include "platform/IGeneralFlagsStorage.h"
#include "playerdata/AbstractPlayerDataStorage.h"

// Holds and persists the general flags; the flows that read and write them decide what they mean.
// Before the first load the getters answer a new model's values.
class GeneralFlagsStorage final : public AbstractPlayerDataStorage<GeneralFlagsModel>,
                                  public IGeneralFlagsStorage {
 public:
  using Interfaces = engine::di::Implements<IGeneralFlagsStorage, IPlayerDataStorage, engine::IDisposable>;

  // The qualified name picks the base's event; without it the function would call itself.
  engine::Event<>& OnModelUpdated() override { return AbstractPlayerDataStorage::OnModelUpdated(); }
  // Answers a copy, so the caller's text stays valid when the model changes.
  std::optional<std::string> ClientVersion() const override { return Read().ClientVersion; }
  void SetClientVersion(std::optional<std::string> value) override;
  std::int32_t BundleCode() const override { return Read().BundleCode; }
  void SetBundleCode(std::int32_t value) override;
  bool HasLeftReview() const override { return Read().HasLeftReview; }
  void SetHasLeftReview(bool value) override;
  bool IsFirstEntrance() const override { return Read().IsFirstEntrance; }
  void SetIsFirstEntrance(bool value) override;
  bool AnsweredCloudSaveDialog() const override { return Read().AnsweredCloudSaveDialog; }
  void SetAnsweredCloudSaveDialog(bool value) override;
  bool QuvixAuthDeclined() const override { return Read().QuvixAuthDeclined; }
  void SetQuvixAuthDeclined(bool value) override;
  std::optional<std::string> BattleBalanceVersion() const override { return Read().BattleBalanceVersion; }
  void SetBattleBalanceVersion(std::optional<std::string> value) override;

 private:
  // The reference may point into the held model, so take what is needed from it before that model
  // is replaced.
  const GeneralFlagsModel& Read() const;
  // Does not announce the change: a new setter has to call InvokeOnChange itself after writing.
  GeneralFlagsModel& Edit();
};
