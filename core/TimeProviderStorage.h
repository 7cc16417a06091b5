/*
 * Declares a keyed store of event models built on the shared player-data storage base, with a
 * single TimeProviderModel as the stored model. Reads go through const methods, while writers can
 * reach the model through EditModel, which also covers a write that comes before any load.
 */
#pragma once

#include <string>
#include <vector>

#include "core/ITimeProviderStorage.h"
#include "core/TimeProviderModel.h"
#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "playerdata/AbstractPlayerDataStorage.h"

class TimeProviderStorage final : public AbstractPlayerDataStorage<TimeProviderModel>,
                                  public ITimeProviderStorage {
 public:
  using Interfaces = engine::di::Implements<ITimeProviderStorage, IPlayerDataStorage, engine::IDisposable>;

  // The base-class qualifier matters: an unqualified call would resolve to this override and
  // recurse without end.
  engine::Event<>& OnModelUpdated() override { return AbstractPlayerDataStorage::OnModelUpdated(); }
  std::vector<std::string> AllKeys() const override;
  void CopyKeys(std::vector<std::string>& keys) const override;
  bool TryGet(const std::string& key, EventModel& model) const override;
  void Add(const std::string& key, const EventModel& model) override;
  void Set(const std::string& key, const EventModel& model) override;
  void Remove(const std::string& key) override;
  bool ReplaceInPlace(const std::string& key, const EventModel& model) override;

 private:
  // The model exists before the first load only when a caller writes first.
  TimeProviderModel& EditModel();
};
