#include "features/passes/dromakpass/DromakPassOfferPopups.h"

#include "engine/Log.h"
#include "engine/task/Task.h"

engine::Task<std::optional<EDromakPassOffer>> DromakPassOfferPopups::ShowSelection(DromakPassSelectionOffer) {
  engine::Log::Warning("[DromakPass] The pass selection has no panel to show; nothing is bought.");
  co_return std::nullopt;
}

engine::Task<bool> DromakPassOfferPopups::ShowUpgrade(DromakPassUpgradeOffer) {
  engine::Log::Warning("[DromakPass] The pass upgrade has no panel to show; nothing is bought.");
  co_return false;
}
