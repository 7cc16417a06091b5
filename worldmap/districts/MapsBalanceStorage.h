#pragma once

#include <cstdint>
#include <map>

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "playerdata/AbstractPlayerDataStorage.h"
#include "worldmap/districts/IMapsBalanceStorage.h"
#include "worldmap/districts/MapsBalanceModel.h"

// Keeps the per-district balances; before the first load it answers a new model's values.
class MapsBalanceStorage final : public AbstractPlayerDataStorage<MapsBalanceModel>,
                                 public IMapsBalanceStorage {
 public:
  using Interfaces = engine::di::Implements<IMapsBalanceStorage, IPlayerDataStorage, engine::IDisposable>;

  engine::Event<>& OnModelUpdated() override { return AbstractPlayerDataStorage::OnModelUpdated(); }
  engine::Event<EMapValueKind>& OnValueChanged() override { return _onValueChanged; }
  std::int32_t Get(EMapValueKind kind, std::int32_t districtIndex) const override;
  void Set(EMapValueKind kind, std::int32_t districtIndex, std::int32_t value) override;
  bool Remove(EMapValueKind kind, std::int32_t districtIndex) override;
  void Clear(EMapValueKind kind) override;
  bool ContainsKey(EMapValueKind kind, std::int32_t districtIndex) const override;
  bool TryGetValue(EMapValueKind kind, std::int32_t districtIndex, std::int32_t& value) const override;

  // Also drops every OnValueChanged handler.
  void Dispose() override;

 protected:
  // Lets every listener redraw from the restored values.
  void OnModelChanged() override;

 private:
  using Values = std::map<std::int32_t, std::int32_t>;
  static Values MapsBalanceModel::*Select(EMapValueKind kind);
  // The map of the kind; null, with the error line, for a kind that names none.
  const Values* Find(EMapValueKind kind) const;
  Values* FindForEdit(EMapValueKind kind);
  void Changed(EMapValueKind kind);

  engine::Event<EMapValueKind> _onValueChanged;
};
