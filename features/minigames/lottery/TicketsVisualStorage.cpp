/*
 * Holds the ticket art by language and finds the design or cover for a request. Each lookup first
 * reduces the language to one of two keys, so an unknown language gets the English art. Shipped
 * fills a storage from the content's sprites under those same keys.
 */
#include "features/minigames/lottery/TicketsVisualStorage.h"

#include <string>

#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/text/Text.h"

namespace {

bool EqualsIgnoringCase(const std::string& a, const char* b) {
  return engine::text::Equals(a, b, engine::text::StringComparison::OrdinalIgnoreCase);
}

// The shipped art: four designs per language and one cover each.
constexpr int kShippedDesigns = 4;

}  // namespace

std::string TicketsVisualStorage::NormalizeLotteryLanguage(const std::string& language) {
  return EqualsIgnoringCase(language, "Russian") || EqualsIgnoringCase(language, "ru") ? "Russian" : "English";
}

const TicketVisualData* TicketsVisualStorage::GetCyclicMaterial(int id, const std::string& language) const {
  const int count = static_cast<int>(RussianDesigns.size());
  int index = id;
  // The second modulo brings negative numbers into range: with 4 designs, 5 gives 1 and -1 gives
  // 3. With no Russian designs the id passes unchanged, and GetMaterial checks its range.
  if (count > 0) index = ((id % count) + count) % count;
  return GetMaterial(index, language);
}

// The pointer leads into the design list, so it holds only until that list is changed; an id out
// of range gives null.
const TicketVisualData* TicketsVisualStorage::GetMaterial(int id, const std::string& languageKey) const {
  const auto& designs = NormalizeLotteryLanguage(languageKey) == "Russian" ? RussianDesigns : EnglishDesigns;
  if (id < 0 || id >= static_cast<int>(designs.size())) return nullptr;
  return &designs[static_cast<std::size_t>(id)];
}

std::shared_ptr<engine::Sprite> TicketsVisualStorage::GetActualErasableLayer(const std::string& language) const {
  const std::string key = NormalizeLotteryLanguage(language);
  const auto found = ErasableLayers.find(key);
  // A key stored with a null sprite counts as missing too, and the log lists the keys there are.
  if (found != ErasableLayers.end() && found->second) return found->second;
  std::string keys;
  for (const auto& [name, sprite] : ErasableLayers) keys += (keys.empty() ? "" : ", ") + name;
  engine::Log::Error(fmt::format("Can't find erasable layer {0}. Keys: {1}", key, keys));
  return nullptr;
}

std::shared_ptr<TicketsVisualStorage> TicketsVisualStorage::Shipped() {
  auto storage = std::make_shared<TicketsVisualStorage>();
  // A missing sprite gives a null texture, yet its design is still added, so the later designs
  // keep their numbers.
  const auto texture = [](const std::string& name) -> std::shared_ptr<engine::Texture> {
    const auto sprite = engine::Sprites::Get(name);
    return sprite ? sprite->texture() : nullptr;
  };
  for (int i = 0; i < kShippedDesigns; ++i) {
    storage->RussianDesigns.push_back({texture(fmt::format("lottery_ticket_ru_{0}_front", i)),
                                       texture(fmt::format("lottery_ticket_ru_{0}_back", i))});
    storage->EnglishDesigns.push_back({texture(fmt::format("lottery_ticket_en_{0}_front", i)),
                                       texture(fmt::format("lottery_ticket_en_{0}_back", i))});
  }
  storage->ErasableLayers["Russian"] = engine::Sprites::Get("lottery_cover_ru");
  storage->ErasableLayers["English"] = engine::Sprites::Get("lottery_cover_en");
  return storage;
}
