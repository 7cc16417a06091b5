/*
 * Fills a shard tile from one record: the inner tile takes the whole record, while the mosaic
 * takes its icon and rarity colour.
 */
#include "economy/presentation/ShardItemView.h"

#include "characters/ShardMozaicView.h"
#include "economy/presentation/ItemFlexView.h"
#include "economy/visuals/DromakVisual.h"
#include "engine/Log.h"

void ShardItemView::Show(const std::shared_ptr<const DromakShardsVisual>& data) {
  if (!data) {
    engine::Log::Error("[ShardItemView] No shards to show");
    return;
  }
  // Each part is optional: an unset one is skipped and the others still update.
  if (_flexView) {
    ItemFlexViewParams params;
    params.Item = data;
    _flexView->Show(params);
  }
  if (_flatIcon) _flatIcon->SetActive(false);
  if (_mozaic) _mozaic->Show(data->DromakIcon, data->RarityColor);
}
