/*
 * Checks that skin JSON becomes a DromakSO with model, icon, flip and tint, that the table from
 * skin ids to bundle keys loads as written, and that the shipped data hangs together. The last
 * test follows one chain for each id: config tables, reference entry, catalogue entry, skin file,
 * then an instantiated model and its portrait file. Tints are read back from the vertex colours of
 * the instantiated model, so they are tested as drawn and not as parsed. Tests that instantiate
 * models create a Harness first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "characters/DromakBundleRefs.h"
#include "characters/DromakSO.h"
#include "characters/model/CharacterModelContent.h"
#include "characters/model/DromakBodypartRenderer.h"
#include "content/ContentCatalog.h"
#include "core/Pool.h"
#include "engine/Application.h"
#include "engine/Exception.h"
#include "engine/LogCapture.h"
#include "engine/fs/File.h"
#include "engine/json/Json.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "tests/support/CodecTestSupport.h"
#include "tests/support/Harness.h"
#include "tests/support/SourceTree.h"

namespace dromak_skin_content_tests {

// Looks only at the first part of the given type and lets its first vertex colour stand for the
// whole mesh. Clear means either that no such part exists or that it has no renderer, mesh or
// colours; a caller can't tell these apart.
engine::Color PartColour(engine::GameObject& model, DromakBodypartType type) {
  for (DromakBodypartRenderer* part : model.GetComponentsInChildren<DromakBodypartRenderer>(true)) {
    if (part->type != type) continue;
    auto* renderer = part->GetComponent<engine::SkinnedMeshRenderer>();
    if (!renderer || !renderer->sharedMesh || renderer->sharedMesh->colors.empty())
      return engine::Color::clear();
    return renderer->sharedMesh->colors.front();
  }
  return engine::Color::clear();
}

TEST(DromakSOTest, ASkinReadsItsPortraitAndFlipAndDrawsItsModelInTheTint) {
  testing_support::Harness h;
  // Registered before the skin is read, because reading resolves modelTemplate by name and an
  // unknown name is refused. The renderers start without a mesh, so a colour found later was put
  // there when the model was made.
  engine::Templates::Register(
      "TestBody", engine::Template("TestBody", [](engine::GameObject& root) {
        for (auto type : {DromakBodypartType::Torso, DromakBodypartType::Head, DromakBodypartType::Legs}) {
          engine::GameObject& part = engine::GameObject::Create("part", &root.transform());
          part.AddComponent<engine::SkinnedMeshRenderer>();
          part.AddComponent<DromakBodypartRenderer>().type = type;
        }
      }));
  const auto asset = DromakSO::Read(engine::json::Parse(
      R"({"VisualId": "skin_3", "modelTemplate": "TestBody", "tint": [0.5, 0.25, 1], "Icon": "portrait_skin_3",
          "_flipPortraitX": true})"));
  const auto skin = std::dynamic_pointer_cast<DromakSO>(asset);
  ASSERT_TRUE(skin);
  EXPECT_EQ(skin->VisualId, "skin_3");
  EXPECT_EQ(skin->Icon, engine::Sprites::Get("portrait_skin_3"));
  EXPECT_TRUE(skin->FlipPortraitX);
  ASSERT_TRUE(skin->Model.IsValid());
  engine::GameObject& model = engine::Instantiate(skin->Model);
  const engine::Color torso = PartColour(model, DromakBodypartType::Torso);
  // The torso takes the tint unchanged, and a tint of three numbers gets alpha 1.
  EXPECT_EQ(torso, engine::Color(0.5f, 0.25f, 1.0f, 1.0f));
  const engine::Color head = PartColour(model, DromakBodypartType::Head);
  const engine::Color legs = PartColour(model, DromakBodypartType::Legs);
  // Green starts at 0.25 and so has room to rise, while blue is already at 1 and can only show
  // darkening. That is why the head is compared in green and the legs in blue.
  EXPECT_GT(head.g, torso.g) << "the head is lighter";
  EXPECT_LT(legs.b, torso.b) << "the legs are darker";

  const auto plain = std::dynamic_pointer_cast<DromakSO>(
      DromakSO::Read(engine::json::Parse(R"({"VisualId": "v", "modelTemplate": "TestBody"})")));
  engine::GameObject& untinted = engine::Instantiate(plain->Model);
  EXPECT_EQ(PartColour(untinted, DromakBodypartType::Torso), engine::Color::clear())
      << "no tint keeps the parts";
  EXPECT_FALSE(plain->FlipPortraitX);
  EXPECT_EQ(plain->Icon, nullptr);

  // In turn: a root that is no object, an unknown model, a tint of two numbers, and wrong value
  // types for the flip and the icon. Each must raise InvalidData and not fall back to a default.
  for (const char* broken :
       {R"([1])", R"({"modelTemplate": "NoSuchModel"})", R"({"modelTemplate": "TestBody", "tint": [1, 1]})",
        R"({"_flipPortraitX": "yes"})", R"({"Icon": 3})"}) {
    SCOPED_TRACE(broken);
    EXPECT_THROW(DromakSO::Read(engine::json::Parse(broken)), engine::InvalidData);
  }
}

TEST(DromakBundleRefsTest, EntriesKeepTheirOrderAndAnEntryWithoutAKeyTextKeepsAnEmptyReference) {
  codec_test::TempFolder folder;
  codec_test::WriteRaw(folder.File("refs.json"), R"({
    // comments are allowed
    "_dromakBundleRefsData": [{"SkinId": "a", "DromakBundleRef": "k_a"}, {"SkinId": "b", "DromakBundleRef": 5},
                              {"SkinId": "a", "DromakBundleRef": "k_a2"}, {"SkinId": "c"}]})");
  const auto refs = DromakBundleRefs::Load(folder.File("refs.json"));
  // Four rows give four entries: the repeated "a" is not merged, and rows whose key is a number or
  // absent are not dropped. FindRef stops at the first match, so "k_a2" is present but not
  // returned for "a".
  ASSERT_EQ(refs->DromakBundleRefsData().size(), 4u);
  EXPECT_EQ(refs->FindRef("a")->DromakBundleRef.RuntimeKey, "k_a") << "the first entry of an id";
  EXPECT_EQ(refs->FindRef("b")->DromakBundleRef.RuntimeKey, "");
  EXPECT_TRUE(refs->Contains("c"));
  EXPECT_FALSE(refs->Contains("A")) << "ids are compared exactly";
  EXPECT_EQ(refs->FindRef("d"), nullptr);

  codec_test::WriteRaw(folder.File("broken.json"),
                       R"({"_dromakBundleRefsData": [{"DromakBundleRef": "k"}]})");
  // Caught by hand because the message is checked too: it has to name the file, so that a bad
  // table can be located. Unlike a missing key, a missing skin id rejects the whole load.
  try {
    DromakBundleRefs::Load(folder.File("broken.json"));
    FAIL() << "an entry without a skin id is refused";
  } catch (const engine::FormatError& e) {
    EXPECT_NE(std::string(e.what()).find("broken.json"), std::string::npos) << e.what();
  }
}

// Every skin id of the baked templates, in table order, without repeats or empty ids.
std::vector<std::string> BakedSkinIds(const std::string& data) {
  std::vector<std::string> ids;
  // The set only filters repeats; the vector keeps the order of first appearance, which iterating
  // the set would lose.
  std::set<std::string> seen;
  for (const char* table : {"Dromaks", "Enemies"}) {
    const engine::Json rows = engine::json::Parse(
        engine::fs::ReadAllText(data + "/config/" + table + ".json"), {.allowComments = true});
    for (const engine::Json& row : rows) {
      // A row without SkinIds yields an empty text and adds no id.
      std::string list = row.value("SkinIds", std::string());
      std::size_t start = 0;
      while (start <= list.size()) {
        // Without the clamp a last piece would end at npos, end + 1 would wrap to 0 and the loop
        // would never finish. For "a,,b" the pieces are "a" (0 to 1), an empty one at 2 that is
        // dropped, and "b" (3 to 4); start then becomes 5, past the size of 4.
        const std::size_t end = std::min(list.find(',', start), list.size());
        const std::string id = list.substr(start, end - start);
        if (!id.empty() && seen.insert(id).second) ids.push_back(id);
        start = end + 1;
      }
    }
  }
  return ids;
}

TEST(DromakSkinContentTest, EveryBakedSkinHasAnEntryACatalogueAssetLabelledWithItsIdAndAPortrait) {
  testing_support::Harness h;
  testing_support::ShippedData shipped;
  CharacterModelContent models{engine::di::Optional<Pool>()};
  const std::string data = testing_support::ShippedDataFolder();
  const std::vector<std::string> ids = BakedSkinIds(data);
  // Keeps the loop below from passing on an empty or nearly empty list.
  ASSERT_GT(ids.size(), 60u);
  // Starts before the references and the catalogue are loaded, so an error logged there or by any
  // skin in the loop fails the final check.
  engine::LogCapture log;
  const auto refs = DromakBundleRefs::LoadShipped();
  const ContentCatalog catalog = ContentCatalog::LoadFile(data + "/content/catalog.json");
  std::set<std::string> tints;
  for (const std::string& id : ids) {
    SCOPED_TRACE(id);
    const DromakBundleRefsData* ref = refs->FindRef(id);
    // An ASSERT ends the whole test at the first skin that fails it, since the next steps
    // dereference the result; the trace above names the id.
    ASSERT_NE(ref, nullptr);
    const ContentCatalog::Entry* entry = catalog.Find(ref->DromakBundleRef.RuntimeKey);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->kind, ContentCatalog::Kind::Data);
    // Compares the full list, so an extra label fails just as a missing one does.
    EXPECT_EQ(entry->labels, std::vector<std::string>{id});
    const auto skin = std::dynamic_pointer_cast<DromakSO>(
        DromakSO::Read(engine::json::Parse(engine::fs::ReadAllText(data + "/content/" + entry->target))));
    ASSERT_TRUE(skin);
    EXPECT_EQ(skin->VisualId, id);
    ASSERT_TRUE(skin->Model.IsValid());
    ASSERT_TRUE(skin->Icon);
    EXPECT_TRUE(engine::fs::FileExists(data + "/content/sprites/" + skin->Icon->name() + ".png"));
    engine::GameObject& model = engine::Instantiate(skin->Model);
    const engine::Color torso = PartColour(model, DromakBodypartType::Torso);
    // Written as text to get an ordered key for the set. Skins may share a tint; only the number
    // of different ones is checked after the loop.
    tints.insert(std::to_string(torso.r) + "," + std::to_string(torso.g) + "," + std::to_string(torso.b));
  }
  EXPECT_GE(tints.size(), 15u) << "classes and rarities are told apart by their tint";
  EXPECT_EQ(log.Count(engine::LogType::Error), 0u) << log.Dump();
}

}  // namespace dromak_skin_content_tests
