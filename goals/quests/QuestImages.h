#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/VezaDB.h"

// The sprite-list databases of one kind the build ships, read from a content file: data assets named
// after their catalogue templates, each a list of sprite names ({"databases": [{"name", "sprites"}]}).
// A details window finds the database its image reference loads here by the loaded template's name.
template <class T>
class ImagesLibrary {
 public:
  std::shared_ptr<const T> Find(const std::string& name) const {
    const auto found = databases_.find(name);
    return found == databases_.end() ? nullptr : found->second;
  }
  void Add(const std::string& name, std::shared_ptr<const T> database) {
    databases_.insert_or_assign(name, std::move(database));
  }
  const std::map<std::string, std::shared_ptr<const T>, std::less<>>& databases() const { return databases_; }

 private:
  std::map<std::string, std::shared_ptr<const T>, std::less<>> databases_;
};

using QuestImagesLibrary = ImagesLibrary<QuestImagesDB>;
using DailyImagesLibrary = ImagesLibrary<DailyImagesDB>;

namespace QuestImages {
inline constexpr const char* FileName = "quest_images.json";
// The shipped file under the app's content folder.
std::string DefaultPath();
// Reads a databases file; an unreadable one gives no databases and logs it, naming `source`.
std::shared_ptr<QuestImagesLibrary> Parse(const std::string& text, const std::string& source);
std::shared_ptr<QuestImagesLibrary> Load(const std::string& path);
// Registers a template of every database's name, for the content catalogue to resolve.
void RegisterTemplates(const QuestImagesLibrary& library);
}  // namespace QuestImages

// The daily task pictures' databases, in a file of the same form.
namespace DailyImages {
inline constexpr const char* FileName = "daily_images.json";
std::string DefaultPath();
std::shared_ptr<DailyImagesLibrary> Parse(const std::string& text, const std::string& source);
std::shared_ptr<DailyImagesLibrary> Load(const std::string& path);
void RegisterTemplates(const DailyImagesLibrary& library);
}  // namespace DailyImages
