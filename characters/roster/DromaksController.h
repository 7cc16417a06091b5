#pragma once

#include <memory>

#include "characters/IDromaksController.h"
#include "characters/IDromaksStorage.h"
#include "engine/di/Deps.h"

// Least form until the roster controller lands: cards are counted (no shards), and additions are neither
// reported to analytics nor published as play events.
class DromaksController final : public IDromaksController {
 public:
  static constexpr std::int32_t StartRank = 1;

  using Inject = engine::di::Deps<IDromaksStorage>;
  explicit DromaksController(std::shared_ptr<IDromaksStorage> storage) : _storage(std::move(storage)) {}

  engine::Event<const std::vector<DromakCard>&>& NewDromaksAdded() override { return _newDromaksAdded; }
  bool HasDromakCard(std::int32_t id) const override { return _storage->HasDromakCard(id); }
  void AddDromakCards(const std::vector<std::optional<DromakCard>>& cards, EMechanicDetail mechanic,
                      const std::string& objectId) override;

 private:
  std::shared_ptr<IDromaksStorage> _storage;
  engine::Event<const std::vector<DromakCard>&> _newDromaksAdded;
};
