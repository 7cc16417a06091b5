#pragma once

#include <memory>
#include <string>

#include "engine/Event.h"
#include "engine/json/JsonFwd.h"
#include "playerdata/ModelType.h"

// One feature's save model as the storage controller, the cloud payload and the backend profile see it.
class IPlayerDataStorage {
 public:
  virtual ~IPlayerDataStorage() = default;

  virtual ModelType DataType() const = 0;
  // The model was replaced or reloaded.
  virtual engine::Event<>& OnModelUpdated() = 0;
  // The storage asks to be written at once.
  virtual engine::Event<IPlayerDataStorage&>& OnSaveRequested() = 0;
  // The model changed; the controller queues a write.
  virtual engine::Event<IPlayerDataStorage&>& OnDataChanged() = 0;
  // The model; empty while there is none.
  virtual ModelObject GetData() const = 0;
  // The model as a JSON object with its root "$type"; the same object until the model changes, null
  // while there is no model. Callers only read it or copy it.
  virtual std::shared_ptr<const engine::Json> GetJsonToken() = 0;
  // The compact text of GetJsonToken into `text`, within its capacity where that is enough; false, with
  // `text` empty, where the token is null. This form writes the token's text.
  virtual bool WriteJsonTokenText(std::string& text);
  // Replaces the model with events; a model of another type is refused with an error line.
  virtual void SetData(const ModelObject& dataObject) = 0;
  // Replaces the model without events (the fill of a load).
  virtual void SetDataSilent(const ModelObject& dataObject) = 0;
  virtual void NotifyModelUpdated() = 0;
};
