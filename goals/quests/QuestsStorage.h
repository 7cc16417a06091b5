#pragma once

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "engine/rx/Subject.h"
#include "goals/quests/IQuestsStorage.h"
#include "playerdata/AbstractPlayerDataStorage.h"

// Holds and persists the quest save. A record is stored by pointer, so the record Get hands out is the
// stored one.
class QuestsStorage final : public AbstractPlayerDataStorage<QuestsModel>, public IQuestsStorage {
 public:
  using Interfaces = engine::di::Implements<IQuestsStorage, IPlayerDataStorage, engine::IDisposable>;

  QuestsStorage() { Model = std::make_shared<QuestsModel>(); }

  engine::Event<>& OnModelUpdated() override { return AbstractPlayerDataStorage::OnModelUpdated(); }
  const std::vector<QuestDataPtr>* QuestsData() const override { return Model ? &Model->QuestsData : nullptr; }
  engine::rx::Observable<QuestDataPtr> OnChanged() const override { return _onChanged.AsObservable(); }
  void SaveSerializedQuestData(const Quest& quest) override;
  void AddQuestData(QuestDataPtr quest) override;
  void RemoveQuestData(const QuestDataPtr& quest) override;
  void Clear() override;
  QuestDataPtr Get(std::string_view id) const override;

  void Dispose() override;

 protected:
  // A saved list may hold nulls; they stand for nothing and are dropped.
  void OnValidateData() override;
  void OnModelChanged() override;

 private:
  QuestsModel& Edit();

  engine::rx::Subject<QuestDataPtr> _onChanged;
};
