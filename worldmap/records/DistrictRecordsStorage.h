#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "playerdata/AbstractPlayerDataStorage.h"

namespace district_records_detail {
// "Data for district {d} already exists!", after "{owner}: " when an owner is given.
void LogRecordExists(std::string_view owner, std::int32_t districtIndex);
}  // namespace district_records_detail

// The storage shape the seven kinds of per-district records share. `TModel` has `Version`, a nested
// district record type `Data` and `DistrictsData`, an ordered map of district index to `Data`;
// `TInterface` is the kind's storage interface, which begins with IDistrictRecordsStorage. Before the
// first load it answers (and fills) a new model.
template <class TModel, class TInterface>
class DistrictRecordsStorage : public AbstractPlayerDataStorage<TModel>, public TInterface {
 public:
  using Record = typename TModel::Data;
  using Interfaces = engine::di::Implements<TInterface, IPlayerDataStorage, engine::IDisposable>;

  engine::Event<>& OnModelUpdated() override { return AbstractPlayerDataStorage<TModel>::OnModelUpdated(); }

  std::vector<std::int32_t> DataIndexes() const override {
    std::vector<std::int32_t> indexes;
    indexes.reserve(Read().DistrictsData.Count());
    for (const auto& entry : Read().DistrictsData) indexes.push_back(entry.first);
    return indexes;
  }

  bool ContainsData(std::int32_t districtIndex) const override {
    return Read().DistrictsData.ContainsKey(districtIndex);
  }

  void CreateData(std::int32_t districtIndex) override {
    if (ContainsData(districtIndex)) {
      district_records_detail::LogRecordExists(RecordExistsOwner(), districtIndex);
      return;
    }
    Edit().DistrictsData.Set(districtIndex, Record());
    this->InvokeOnChange();
  }

  // The district's record, created first when missing.
  Record& GetDistrictData(std::int32_t mapIndex) {
    if (!ContainsData(mapIndex)) CreateData(mapIndex);
    return *Edit().DistrictsData.Find(mapIndex);
  }

  // Stores the record under its index (the record itself, after an edit in place) and marks the model
  // changed, which queues it for saving.
  void SetDistrictData(std::int32_t mapIndex, const Record& data) {
    Record& stored = Edit().DistrictsData.GetOrAdd(mapIndex);
    if (&stored != &data) stored = data;
    this->InvokeOnChange();
  }

 protected:
  // The owner named in front of the "already exists" error; none by default.
  virtual std::string_view RecordExistsOwner() const { return {}; }

  // One key of a map of the district's record: a missing key is written as a zero value first.
  template <class Map, class Key>
  const typename Map::mapped_type& GetEntry(std::int32_t districtIndex, Map Record::*field, const Key& key) {
    Record& record = GetDistrictData(districtIndex);
    if (!(record.*field).ContainsKey(key)) {
      (record.*field).Set(key, typename Map::mapped_type{});
      SetDistrictData(districtIndex, record);
    }
    return *(GetDistrictData(districtIndex).*field).Find(key);
  }

  template <class Map, class Key, class Value>
  void SetEntry(std::int32_t districtIndex, Map Record::*field, const Key& key, Value value) {
    Record& record = GetDistrictData(districtIndex);
    (record.*field).Set(key, std::move(value));
    SetDistrictData(districtIndex, record);
  }

  const TModel& Read() const {
    static const TModel kFresh;
    return this->Model ? *this->Model : kFresh;
  }
  TModel& Edit() {
    if (!this->Model) this->Model = std::make_shared<TModel>();
    return *this->Model;
  }
};
