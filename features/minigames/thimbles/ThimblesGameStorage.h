/*
 * Offers the saved thimbles flag through the storage interface, with an event of its own beside
 * the general one of the base storage.
 */
#pragma once

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "features/minigames/thimbles/IThimblesGameStorage.h"
#include "features/minigames/thimbles/ThimblesGameStorageModel.h"
#include "playerdata/AbstractPlayerDataStorage.h"

namespace Thimbles_MiniGame {

class ThimblesGameStorage final : public AbstractPlayerDataStorage<ThimblesGameStorageModel>,
                                  public IThimblesGameStorage {
 public:
  using Interfaces = engine::di::Implements<IThimblesGameStorage, IPlayerDataStorage, engine::IDisposable>;

  // The qualified name is needed: an unqualified call would reach this override again and recurse
  // without end.
  engine::Event<>& OnModelUpdated() override { return AbstractPlayerDataStorage::OnModelUpdated(); }
  engine::Event<bool>& OnHasThimblesOpenedChanged() override { return _onHasThimblesOpenedChanged; }
  // Without a model the answer is false, so the start dialogue counts as not yet seen.
  bool HasThimblesOpened() const override { return Model && Model->HasThimblesOpened; }
  void SetThimblesOpened(bool value) override;
  void Dispose() override;

 protected:
  void OnModelChanged() override;

 private:
  engine::Event<bool> _onHasThimblesOpenedChanged;
};

}  // namespace Thimbles_MiniGame
