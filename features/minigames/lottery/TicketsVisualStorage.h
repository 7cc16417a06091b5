#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Sprite;
class Texture;
}  // namespace engine

// One ticket design: the textures of the ticket's front and back faces.
struct TicketVisualData {
  std::shared_ptr<engine::Texture> FrontMaterialTexture;
  std::shared_ptr<engine::Texture> BackMaterialTexture;
};

// The ticket designs and cover art by language, shared by the wheel's tickets and the scratch ticket.
class TicketsVisualStorage {
 public:
  std::vector<TicketVisualData> RussianDesigns;
  std::vector<TicketVisualData> EnglishDesigns;
  std::map<std::string, std::shared_ptr<engine::Sprite>> ErasableLayers;

  // "Russian" for "Russian" or "ru" in any letter case, else "English".
  static std::string NormalizeLotteryLanguage(const std::string& language);
  // The design of an artwork number: wrapped by the count of Russian designs, for either language.
  const TicketVisualData* GetCyclicMaterial(int id, const std::string& language) const;
  const TicketVisualData* GetMaterial(int id, const std::string& languageKey) const;
  // The cover of the language; none, with an error, when the storage has none.
  std::shared_ptr<engine::Sprite> GetActualErasableLayer(const std::string& language) const;

  // The shipped designs and covers, from the content's sprites.
  static std::shared_ptr<TicketsVisualStorage> Shipped();
};
