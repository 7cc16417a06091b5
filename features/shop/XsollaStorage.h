#pragma once

#include "engine/IDisposable.h"
#include "engine/di/Deps.h"
#include "features/shop/XsollaModel.h"
#include "playerdata/AbstractPlayerDataStorage.h"

// Keeps the web-store purchases' save known to the save system, so that an older version's file is read and
// its document is there for the shop's migration; nothing else reads or changes it.
class XsollaStorage final : public AbstractPlayerDataStorage<XsollaModel> {
 public:
  using Interfaces = engine::di::Implements<IPlayerDataStorage, engine::IDisposable>;
};
