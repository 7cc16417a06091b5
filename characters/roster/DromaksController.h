#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "characters/IDromakShardsActiveMarker.h"
#include "characters/IDromakTemplatesProvider.h"
#include "characters/IDromaksController.h"
#include "characters/IDromaksStorage.h"
#include "characters/IShardsController.h"
#include "engine/di/Deps.h"

// Decides for each card handed in whether it is a new character or a duplicate of an owned one, stores
// it, and reports every stored addition (OnDromakAdded, then the play event). Shards mode is the bound
// marker; without it duplicates are counted as copies.
class DromaksController final : public IDromaksController {
 public:
  static constexpr std::int32_t StartRank = 1;

  using ShardsControllerRef = engine::di::Lazy<engine::di::Optional<IShardsController>>;
  using Inject =
      engine::di::Deps<IDromaksStorage, ShardsControllerRef, engine::di::Optional<IDromakShardsActiveMarker>,
                       engine::di::Optional<IDromakTemplatesProvider>>;
  // Without a shards controller, marker and templates: count mode, rarities from the cards themselves.
  explicit DromaksController(std::shared_ptr<IDromaksStorage> storage,
                             ShardsControllerRef shardsController = NoShards(),
                             std::shared_ptr<IDromakShardsActiveMarker> shardsActive = nullptr,
                             std::shared_ptr<IDromakTemplatesProvider> templates = nullptr);

  engine::Event<const std::vector<DromakCard>&>& NewDromaksAdded() override { return _newDromaksAdded; }
  engine::Event<const Analytics::Data::DromaksDetails&>& OnDromakAdded() override { return _onDromakAdded; }
  const std::vector<DromakCard>& DromakCards() const override { return _storage->DromakCards(); }
  const std::vector<std::int32_t>& GangPreset() const override { return _storage->GangPreset(); }
  bool HasDromakCard(std::int32_t id) const override { return _storage->HasDromakCard(id); }
  bool TryGetDromakCard(std::int32_t id, const DromakCard*& card) const override;
  void AddDromakCards(const std::vector<std::optional<DromakCard>>& cards, EMechanicDetail mechanic,
                      const std::string& objectId) override;
  void AddDromakCard(const std::optional<DromakCard>& card, EMechanicDetail mechanic,
                     const std::string& objectId) override;
  void RemoveDromakCard(std::int32_t id) override;

  static ShardsControllerRef NoShards() {
    return ShardsControllerRef([] { return engine::di::Optional<IShardsController>(); });
  }

 private:
  // The stored card when it was a new character.
  std::optional<DromakCard> Add(const std::optional<DromakCard>& card, EMechanicDetail mechanic,
                                const std::string& objectId);
  void AddDuplicate(const DromakCard& owned, EMechanicDetail mechanic, const std::string& objectId);
  void Report(const DromakCard& card, bool isNew, EMechanicDetail mechanic, const std::string& objectId,
              std::int32_t eventCount);

  std::shared_ptr<IDromaksStorage> _storage;
  ShardsControllerRef _shardsController;
  std::shared_ptr<IDromakShardsActiveMarker> _shardsActive;
  std::shared_ptr<IDromakTemplatesProvider> _templates;
  engine::Event<const std::vector<DromakCard>&> _newDromaksAdded;
  engine::Event<const Analytics::Data::DromaksDetails&> _onDromakAdded;
};
