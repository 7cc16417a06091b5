#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Event.h"
#include "engine/IDisposable.h"
#include "engine/json/JsonFwd.h"
#include "playerdata/IPlayerDataStorage.h"
#include "playerdata/ModelType.h"

namespace playerdata_detail {
void LogModelIsNull(const ModelType& type);
void LogNotOfType(std::string_view operation, const ModelObject& dataObject, const ModelType& type);
// The model written with the save settings, with its root "$type".
std::shared_ptr<const engine::Json> WriteModelToken(const ModelType& type, const ModelObject& model);
// The compact text of WriteModelToken's token, written straight into `text`.
void WriteModelTokenText(const ModelType& type, const ModelObject& model, std::string& text);
}  // namespace playerdata_detail

// The base of every feature storage over one save model. Setters of a derived storage change `Model`
// and then call InvokeOnChange(*this); data that must reach the disk before the next frame is followed by
// InvokeSaveRequest(*this). Main thread only.
template <class TModel>
class AbstractPlayerDataStorage : public IPlayerDataStorage, public engine::IDisposable {
 public:
  ModelType DataType() const override { return ModelType::Of<TModel>(); }
  engine::Event<>& OnModelUpdated() override { return _onModelUpdated; }
  engine::Event<IPlayerDataStorage&>& OnSaveRequested() override { return _onSaveRequested; }
  engine::Event<IPlayerDataStorage&>& OnDataChanged() override { return _onDataChanged; }

  ModelObject GetData() const override { return Model ? ModelObject::Of(Model) : ModelObject(); }

  std::shared_ptr<const engine::Json> GetJsonToken() override {
    if (cachedJsonToken && !isModelDirty) return cachedJsonToken;
    UpdateCachedJsonToken();
    return cachedJsonToken;
  }

  // The same text written straight from the model, without the token's tree, and kept like the token
  // until the model changes.
  bool WriteJsonTokenText(std::string& text) override {
    if (!Model) return IPlayerDataStorage::WriteJsonTokenText(text);
    if (isTextDirty) {
      playerdata_detail::WriteModelTokenText(DataType(), ModelObject::Of(Model), cachedTokenText);
      isTextDirty = false;
    }
    text.assign(cachedTokenText);
    return true;
  }

  void SetData(const ModelObject& dataObject) override {
    if (!Accepts("SetData", dataObject)) return;
    Model = dataObject.As<TModel>();
    OnValidateData();
    OnModelChanged();
    isModelDirty = true;
    isTextDirty = true;
    _onModelUpdated.Raise();
  }

  void SetDataSilent(const ModelObject& dataObject) override {
    if (!Accepts("SetDataSilent", dataObject)) return;
    Model = dataObject.As<TModel>();
    OnValidateData();
    isModelDirty = true;
    isTextDirty = true;
  }

  void NotifyModelUpdated() override { _onModelUpdated.Raise(); }

  // Drops the handlers of OnSaveRequested and OnModelUpdated; those of OnDataChanged stay.
  void Dispose() override {
    _onSaveRequested.Clear();
    _onModelUpdated.Clear();
  }

 protected:
  // May repair or index a freshly set model; runs on every load and every SetData.
  virtual void OnValidateData() {}
  // After SetData replaced the model; may republish it to the feature's listeners.
  virtual void OnModelChanged() {}
  // After every InvokeOnChange.
  virtual void OnChangeInvoked() {}

  void InvokeOnChange(IPlayerDataStorage& storage) {
    _onDataChanged.Raise(storage);
    isModelDirty = true;
    isTextDirty = true;
    OnChangeInvoked();
  }
  void InvokeOnChange() { InvokeOnChange(*this); }
  // Leaves the cached document as it is: nothing in the model changed.
  void InvokeSaveRequest(IPlayerDataStorage& storage) { _onSaveRequested.Raise(storage); }
  void InvokeSaveRequest() { InvokeSaveRequest(*this); }
  void SetModelDirty() {
    isModelDirty = true;
    isTextDirty = true;
  }

  // Null until the first load fills it.
  std::shared_ptr<TModel> Model;

 private:
  bool Accepts(std::string_view operation, const ModelObject& dataObject) const {
    if (dataObject.Is(DataType())) return true;
    playerdata_detail::LogNotOfType(operation, dataObject, DataType());
    return false;
  }

  void UpdateCachedJsonToken() {
    if (!Model) {
      playerdata_detail::LogModelIsNull(DataType());
      return;
    }
    cachedJsonToken = playerdata_detail::WriteModelToken(DataType(), ModelObject::Of(Model));
    isModelDirty = false;
  }

  engine::Event<> _onModelUpdated;
  engine::Event<IPlayerDataStorage&> _onSaveRequested;
  engine::Event<IPlayerDataStorage&> _onDataChanged;
  std::shared_ptr<const engine::Json> cachedJsonToken;
  bool isModelDirty = false;
  // The token's text as WriteJsonTokenText last wrote it, and whether the model changed since.
  std::string cachedTokenText;
  bool isTextDirty = true;
};
