#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "features/raids/IPlayerDeckController.h"

class IDromaksStorage;
class IRaidStorage;

// The raid deck in memory, built on raid entry from the roster, and the squad kept in the raid save.
class PlayerDeckController final : public IPlayerDeckController, public engine::IDisposable {
 public:
  using Inject = engine::di::Deps<IRaidStorage, IDromaksStorage>;
  using Interfaces = engine::di::Implements<IPlayerDeckController, engine::IDisposable>;

  PlayerDeckController(std::shared_ptr<IRaidStorage> storage, std::shared_ptr<IDromaksStorage> roster);

  void CreateDeck() override;
  std::vector<DromakCard> GetSelectedCards() const override;
  std::vector<DromakCard> GetAllAvailableCards() const override { return _cards; }
  bool TryGetDromakCard(std::int32_t id, DromakCard& card) const override;
  void SelectDromak(std::int32_t id) override;
  void DeselectDromak(std::int32_t id) override;
  bool IsDromakSelected(std::int32_t id) const override;
  std::int32_t GetSelectedCount() const override { return static_cast<std::int32_t>(_selected.size()); }
  void Dispose() override;

 private:
  void SaveSquad();

  std::shared_ptr<IRaidStorage> _storage;
  std::shared_ptr<IDromaksStorage> _roster;
  std::vector<std::int32_t> _selected;
  // The deck in roster order, with its index by id.
  std::vector<DromakCard> _cards;
  std::map<std::int32_t, std::size_t> _byId;
};
