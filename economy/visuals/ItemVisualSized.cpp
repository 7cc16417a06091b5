/*
 * Turns a list of sized icons into a lookup map once and keeps it in a cache slot that the caller
 * owns.
 */
#include "economy/visuals/ItemVisualSized.h"

#include <fmt/format.h>

#include "engine/Exception.h"

IconMapRef BuildSizedIconMap(const std::vector<ItemVisualSized>* list, IconMapRef& cache) {
  if (cache) return cache;
  if (!list) throw engine::ArgumentNull("source");
  auto map = std::make_shared<IconMap>();
  for (const ItemVisualSized& entry : *list) {
    // emplace leaves an existing key alone and reports false, which is how a repeated size is
    // noticed.
    if (!map->emplace(entry.ItemSize(), entry.Icon()).second)
      throw engine::ArgumentError(fmt::format("An item with the same key has already been added. Key: {0}",
                                              engine::Enum::ToString(entry.ItemSize())));
  }
  // Stored only after the whole list went in, so a throw above leaves the slot empty.
  cache = std::move(map);
  return cache;
}
