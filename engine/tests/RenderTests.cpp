/*
 * Checks the render layer through what it yields: pixels read back, bounds, particle counts and
 * lists of draw commands. The tests that create game objects declare a Harness first; those on
 * images, textures, meshes and draw lists do without. The later tests build a DrawList in a
 * lambda, alter a second build of it and ask FrameChangeTracker what differs from the frame it was
 * given to keep. Many edits address commands by index, so they depend on the order in which the
 * lambda adds them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/LogCapture.h"
#include "engine/render/BitmapFont.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameChangeTracker.h"
#include "engine/render/Image.h"
#include "engine/render/PngReader.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/Harness.h"

namespace render_tests {

using engine::BitmapFont;
using engine::Color;
using engine::Color32;
using engine::DrawList;
using engine::FrameChangeTracker;
using engine::GameObject;
using engine::Graphics;
using engine::Image;
using engine::Material;
using engine::MaterialPropertyBlock;
using engine::Rect;
using engine::Sprite;
using engine::SpriteRenderer;
using engine::Sprites;
using engine::Texture2D;
using engine::Vector2;
using engine::Vector3;
using testing_support::Harness;

// Compares by the length of the difference, since rotations and scales leave small float errors;
// it fits types that have subtraction and magnitude().
MATCHER_P(Near, expected, "") {
  return (arg - expected).magnitude() < 1e-4f;
}

// A content folder of its own, removed afterwards.
class ContentFolder {
 public:
  // The process id keeps test processes running side by side out of each other's folder. Two of
  // these alive in one process would share a path, and the first to go would delete the other's
  // files. The sprites folder has to exist before AddSprite writes into it.
  ContentFolder() {
    path_ = std::filesystem::temp_directory_path() / ("dromak-content-" + std::to_string(::getpid()));
    std::filesystem::create_directories(path_ / "sprites");
    Sprites::SetContentRoot(path_.string());
  }
  // The content root is shared by the whole process, so it is reset before the folder it names is
  // deleted.
  ~ContentFolder() {
    Sprites::SetContentRoot({});
    std::filesystem::remove_all(path_);
  }
  // The assertion returns from this helper only: after a failed save the calling test is marked
  // failed but runs on. The helper must return void for ASSERT_TRUE to compile.
  void AddSprite(const std::string& name, const Image& image) {
    ASSERT_TRUE(engine::SavePngFile((path_ / "sprites" / (name + ".png")).string(), image));
  }

 private:
  std::filesystem::path path_;
};

// The built-in font reads UTF-8 one character at a time: a no-break space is one blank as wide as a space
// (a text measured by characters then fits the box it was measured for), and a letter it has no glyph for
// is one "?".
TEST(BitmapFontText, EachCharacterIsOneGlyphAndUnicodeSpacesDrawAsBlanks) {
  // Every text is drawn at the same place on an image of the same size, so equal pixel arrays mean
  // equal glyphs at equal positions.
  const auto drawn = [](std::string_view text) {
    Image image(60, 10);
    BitmapFont::Draw(image, 0, 8, text, {255, 255, 255, 255});
    return image.pixels;
  };
  const struct {
    const char* text;
    const char* same;
  } cases[] = {
      {"A\u00A0B", "A B"},
      {"1\u202F000", "1 000"},
      {"\u00E9t\u00E9", "?T?"},
      {"\u0416", "?"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.same);
    // The width is compared apart from the pixels, because a wrong advance after the last glyph
    // would leave the image the same.
    EXPECT_EQ(BitmapFont::TextWidth(c.text), BitmapFont::TextWidth(c.same));
    EXPECT_EQ(drawn(c.text), drawn(c.same));
  }
}

TEST(Materials, SharedEditsShowEverywhereInstancesAndBlocksStayLocal) {
  Harness h;
  auto shared = Material::Create("Sprites/Default", "Tile");
  auto& a = GameObject::Create("a").AddComponent<engine::MeshRenderer>();
  auto& b = GameObject::Create("b").AddComponent<engine::MeshRenderer>();
  a.SetSharedMaterial(shared);
  b.SetSharedMaterial(shared);

  shared->SetColor(Color::red());
  EXPECT_EQ(b.sharedMaterial()->color(), Color::red()) << "one asset, seen by both";

  // Only a asks for material(), so only a gets a copy; b goes on using the shared one, whose
  // colour must stay red when the copy turns green.
  auto own = a.material();
  EXPECT_NE(own, shared) << "the first read of material makes the renderer's copy";
  EXPECT_EQ(own->name(), "Tile (Instance)");
  EXPECT_EQ(a.material(), own) << "and keeps it";
  own->SetColor(Color::green());
  EXPECT_EQ(shared->color(), Color::red());

  // GetPropertyBlock fills the block it is handed; a renderer that was never given one yields an
  // empty block.
  MaterialPropertyBlock block;
  b.GetPropertyBlock(block);
  EXPECT_TRUE(block.isEmpty());
  block.SetColor(Material::kColor, Color::white());
  b.SetPropertyBlock(block);
  MaterialPropertyBlock readBack;
  b.GetPropertyBlock(readBack);
  // A block is extended by reading it back, adding to it and setting it again, so the colour set
  // earlier must still stand beside the new "_Intensity".
  readBack.SetFloat("_Intensity", 2);
  b.SetPropertyBlock(readBack);
  b.GetPropertyBlock(readBack);
  EXPECT_EQ(readBack.GetColor(Material::kColor), Color::white()) << "earlier values survive a read-back";
  EXPECT_EQ(readBack.GetFloat("_Intensity"), 2);
  EXPECT_EQ(shared->color(), Color::red()) << "blocks leave the shared material alone";

  EXPECT_EQ(Material::Create()->color(), Color::white()) << "_Color defaults to white";
  // Written through the main-texture setter and read by property name, the offset must be the same
  // value both ways; the scale, never set, stays at one.
  shared->SetMainTextureOffset({0.5f, 0});
  EXPECT_EQ(shared->GetTextureOffset(Material::kMainTex), Vector2(0.5f, 0));
  EXPECT_EQ(shared->mainTextureScale(), Vector2(1, 1));
}

TEST(Textures, PixelsReadAsBytesOver255AndFormatsKeepTheirChannels) {
  auto rgba = Texture2D::Create(2, 2);
  // Channels are rounded to the nearest byte: 0.5 * 255 = 127.5 is stored as 128 and 0.25 * 255 =
  // 63.75 as 64. The exact float comparison below holds because the expected value is the same
  // byte over 255.
  rgba->SetPixel(1, 0, Color(0.5f, 0.25f, 1, 1));
  const Color read = rgba->GetPixel(1, 0);
  EXPECT_EQ(read.r, 128 / 255.0f) << "0.5 is stored as byte 128";
  EXPECT_EQ(read.g, 64 / 255.0f);

  auto mask = Texture2D::Create(1, 1, engine::TextureFormat::R8);
  // 0.2 * 255 is byte 51. The green, blue and alpha written here are lost: green and blue read
  // back as 0 and alpha as 1.
  mask->SetPixel(0, 0, Color(0.2f, 0.9f, 0.9f, 0.1f));
  EXPECT_EQ(mask->GetPixel(0, 0), Color(51 / 255.0f, 0, 0, 1)) << "R8 keeps red alone";
}

TEST(Textures, DrawIntoATargetFromTheTopLeftAndReadBack) {
  auto target = engine::RenderTexture::Create({4, 4}, "mask");
  // Filled first, so that the red pixels counted below can only come from the draw.
  Graphics::Fill(*target, Color::black());
  auto red = Texture2D::Create(1, 1);
  red->SetPixel(0, 0, Color::red());
  // The top-left 2×1 pixels.
  Graphics::DrawTexture(*target, Rect(0, 0, 2, 1), *red);

  // Drawing counts rows from the top and GetPixel from the bottom, so the rectangle at y 0 reads
  // back in row 4 - 1 - 0 = 3.
  auto copy = Texture2D::Create(4, 4);
  Graphics::ReadPixels(*target, Rect(0, 0, 4, 4), *copy, 0, 0);
  // The exact count shows that the draw covered its two pixels and spilled onto no neighbour.
  int redPixels = 0;
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x)
      if (copy->GetPixel(x, y).r > 0.5f) ++redPixels;
  EXPECT_EQ(redPixels, 2);
  EXPECT_EQ(copy->GetPixel(0, 3), Color::red()) << "row 3 is the top one";
  EXPECT_EQ(copy->GetPixel(0, 0), Color::black());

  target->Release();
  EXPECT_FALSE(target->IsCreated());
  auto released = Texture2D::Create(8, 8);
  // The shared pointer keeps the C++ object alive through DestroyImmediate, so width() can still
  // be called on it, while the Ref made from the same object reports it as gone.
  engine::Ref<Texture2D> ref(released.get());
  engine::Object::DestroyImmediate(released.get());
  EXPECT_FALSE(ref) << "a destroyed asset reads absent";
  EXPECT_EQ(released->width(), 0) << "and its pixels are gone";
}

TEST(Textures, PngRoundTripKeepsEveryPixel) {
  Image image(3, 2);
  image.At(0, 0) = {255, 0, 0, 255};
  // A colour with partial alpha must come back byte for byte: multiplying it by alpha on the way
  // would change 10, 20 and 30.
  image.At(2, 1) = {10, 20, 30, 40};
  Image decoded;
  ASSERT_TRUE(engine::DecodePng(engine::EncodePng(image), decoded));
  EXPECT_EQ(decoded.width, 3);
  EXPECT_EQ(decoded.pixels, image.pixels);
  std::string error;
  // Three bytes are shorter than the eight-byte PNG signature, so decoding returns false and puts
  // the reason into the string passed in.
  EXPECT_FALSE(engine::DecodePng({1, 2, 3}, decoded, &error));
  EXPECT_EQ(error, "not a PNG file");
}

TEST(SpritesByName, ArtFromTheContentFolderElseAStablePlaceholder) {
  ContentFolder content;
  // The size of the file decides the sprite's rect: 64 by 32 pixels give Rect(0, 0, 64, 32).
  content.AddSprite("tile_grass", Image(64, 32, {0, 255, 0, 255}));

  auto art = Sprites::Get("tile_grass");
  EXPECT_FALSE(art->isPlaceholder);
  EXPECT_EQ(art->rect(), Rect(0, 0, 64, 32));
  EXPECT_EQ(art->texture()->GetPixel(3, 3), Color::green());
  EXPECT_EQ(Sprites::Get("tile_grass"), art) << "a name resolves once";

  // No file of this name was written. The lookup still returns a sprite that can be used, marked
  // as a placeholder and carrying the name asked for.
  auto missing = Sprites::Get("miss");
  EXPECT_TRUE(missing->isPlaceholder);
  EXPECT_EQ(missing->name(), "miss");
  EXPECT_EQ(Sprites::MakePlaceholder("miss").pixels, missing->texture()->image().pixels)
      << "same pixels every time";
  // Different names must give different pictures, so that missing sprites can be told apart on
  // screen.
  EXPECT_NE(Sprites::MakePlaceholder("knockout").pixels, Sprites::MakePlaceholder("miss").pixels);
}

TEST(SpriteBounds, FollowRectPixelsPerUnitPivotAndScale) {
  Harness h;
  auto texture = Texture2D::Create(200, 100);
  // Pivot at the bottom-left: the quad spans (0, 0) to (2, 1) at 100 pixels per unit.
  auto sprite = Sprite::Create(texture, Rect(0, 0, 200, 100), {0, 0}, 100);
  GameObject& go = GameObject::Create("icon");
  go.transform().SetPosition({10, 0, 0});
  go.transform().SetLocalScale({3, 1, 1});
  auto& renderer = go.AddComponent<SpriteRenderer>();
  renderer.SetSprite(sprite);

  // Local bounds come before position and scale: 200 by 100 pixels at 100 per unit are 2 by 1,
  // centred at (1, 0.5) from the bottom-left pivot.
  EXPECT_THAT(renderer.localBounds().center, Near(Vector3(1, 0.5f, 0)));
  // In the world the left edge sits at the position, 10, and the right edge at 10 + 2 * 3 = 16;
  // the height keeps its scale of 1.
  EXPECT_THAT(renderer.bounds().min(), Near(Vector3(10, 0, 0)));
  EXPECT_THAT(renderer.bounds().max(), Near(Vector3(16, 1, 0))) << "local scale applies";

  // In Sliced mode the size that was set replaces the one worked out from the pixels. It reads 4
  // and not 12, because local bounds leave the scale of 3 out.
  renderer.drawMode = engine::SpriteDrawMode::Sliced;
  renderer.SetSize({4, 2});
  EXPECT_THAT(renderer.localBounds().size(), Near(Vector3(4, 2, 0)));
}

TEST(Meshes, TrianglesAreCheckedAndPartsCombineThroughTheirMatrices) {
  auto quad = engine::MakeQuadMesh();
  // A quad has four vertices, so index 9 points past them; the next call fails for another reason,
  // since two indices do not make a triangle.
  EXPECT_THROW(quad->SetTriangles({0, 1, 9}, 0), engine::ArgumentError);
  EXPECT_THROW(quad->SetTriangles({0, 1}, 0), engine::ArgumentError);

  engine::Mesh combined("combined");
  // Each quad brings 4 vertices and 6 indices, 8 and 12 together. The first part fills index slots
  // 0 to 5, so slot 6 opens the second part, where vertex 0 has become 0 + 4 = 4. The moved quad
  // reaches x = 10 + 0.5.
  engine::CombineMeshes(combined, {{quad, 0, engine::Matrix4x4::Translate({10, 0, 0})},
                                   {quad, 0, engine::Matrix4x4::identity()}});
  EXPECT_EQ(combined.vertexCount(), 8);
  EXPECT_EQ(combined.subMeshCount(), 1);
  EXPECT_EQ(combined.GetTriangles(0).size(), 12u);
  EXPECT_EQ(combined.GetTriangles(0)[6], 4) << "the second part's indices are shifted";
  EXPECT_THAT(combined.bounds().max(), Near(Vector3(10.5f, 0.5f, 0)));

  engine::Mesh separate;
  // With both flags false each part stays a sub-mesh of its own, so two parts give two.
  engine::CombineMeshes(separate, {{quad, 0, {}}, {quad, 0, {}}}, false, false);
  EXPECT_EQ(separate.subMeshCount(), 2);
}

TEST(Particles, EmitAlongForwardAndKeepLivingAfterStop) {
  Harness h(0.1);
  GameObject& go = GameObject::Create("blow");
  // A quarter turn about y takes forward from +z to +x, so with no spread and a speed of 2 the
  // velocity must be (2, 0, 0).
  go.transform().SetRotation(engine::Quaternion::Euler(0, 90, 0));
  auto& particles = go.AddComponent<engine::ParticleSystem>();
  // The fixed seed makes the run repeat exactly. These settings come after AddComponent, when the
  // system is already playing, but before the first frame, so they hold from the first particle
  // on.
  particles.useAutoRandomSeed = false;
  particles.randomSeed = 7;
  particles.main.spreadAngle = 0;
  particles.main.startSpeed = 2;
  particles.main.startLifetime = 1;
  particles.emission.rateOverTime = 10;

  EXPECT_TRUE(particles.isPlaying()) << "plays on awake";
  EXPECT_THAT(particles.forward(), Near(Vector3(1, 0, 0)));
  // Half a second is less than the lifetime of 1 s, so none of the five has died yet and the count
  // equals the number emitted.
  h.RunFrames(5);
  EXPECT_EQ(particles.particleCount(), 5) << "10 a second over five frames of 0.1 s";
  std::vector<engine::Particle> live;
  particles.GetParticles(live);
  EXPECT_THAT(live.front().velocity, Near(Vector3(2, 0, 0)));

  particles.Stop();
  EXPECT_FALSE(particles.isPlaying());
  // The oldest particle has lived at most 0.7 s after these two frames, so all five remain. Ten
  // more frames carry even the youngest past 1 s.
  h.RunFrames(2);
  EXPECT_EQ(particles.particleCount(), 5) << "stopping ends emission only";
  h.RunFrames(10);
  EXPECT_EQ(particles.particleCount(), 0);

  // The vector is a copy taken before Stop, so it still holds five particles although the system
  // is now empty. Moving up at 1 unit a second for 0.5 s brings the first one to y = 0.5.
  live[0].velocity = {0, 1, 0};
  particles.SetParticles(live);
  particles.Simulate(0.5f);
  particles.GetParticles(live);
  EXPECT_NEAR(live[0].position.y, 0.5f, 1e-4f);
  live.resize(4);
  particles.SetParticles(live, 2);
  EXPECT_EQ(particles.particleCount(), 2) << "only the first `count` of a larger buffer";
  // A negative count takes no particles at all; it does not stand for the whole buffer.
  particles.SetParticles(live, -1);
  EXPECT_EQ(particles.particleCount(), 0);
  particles.Clear();
  particles.main.maxParticles = 2;
  // Emitting stops at the limit: five are asked for, two are made.
  particles.Emit(5);
  EXPECT_EQ(particles.particleCount(), 2);
}

TEST(FrameChangeTrackerTest, OnlyAFrameUnlikeTheOneOnScreenIsDrawnAgain) {
  // One texture serves every frame built below. A new one on each call would make two frames
  // differ even where nothing was edited.
  const auto texture = Texture2D::Create(2, 2);
  const auto frame = [&] {
    // The commands land at fixed indices that the edits rely on: 0 is the clear, 1 the quad and 2
    // the text.
    DrawList list(100, 50);
    list.Clear(Color32{0, 0, 0, 255});
    const Vector2 quad[4] = {{10, 10}, {20, 10}, {20, 20}, {10, 20}};
    list.AddQuad(quad, Rect(0, 0, 1, 1), Color32{255, 255, 255, 255}, texture);
    list.AddText("12:00", {5, 5}, 14, Color32{255, 255, 255, 255});
    return list;
  };
  struct Case {
    const char* name;
    std::function<void(DrawList&)> edit;
    bool changed;
  };
  // Textures are told apart as objects: a fresh one of the same size counts as a change. The last
  // row leaves the list alone and calls Apply() on the texture both frames share, so the tracker
  // can notice it only from something it recorded when the frame was kept.
  const Case cases[] = {
      {"the same frame", [](DrawList&) {}, false},
      {"a vertex moves by a fraction of a pixel", [](DrawList& l) { l.commands[1].vertices[0].x += 0.25f; }, true},
      {"a text changes", [](DrawList& l) { l.commands[2].text = "12:01"; }, true},
      {"a colour changes", [](DrawList& l) { l.commands[1].vertices[2].color.a = 128; }, true},
      {"a clip appears", [](DrawList& l) { l.commands[2].clip = Rect(0, 0, 10, 10); }, true},
      {"one more command", [](DrawList& l) { l.AddRect(Rect(0, 0, 1, 1), Color32{1, 2, 3, 255}); }, true},
      {"another texture", [](DrawList& l) { l.commands[1].texture = Texture2D::Create(2, 2); }, true},
      {"the window's size", [](DrawList& l) { l.width = 101; }, true},
      {"the texture's pixels change", [&](DrawList&) { texture->Apply(); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new tracker for each row, because the first check needs one that has kept nothing.
    FrameChangeTracker tracker;
    EXPECT_TRUE(tracker.Changed(frame())) << "nothing is on screen yet";
    tracker.Keep(frame());
    DrawList next = frame();
    c.edit(next);
    // Copied before next is moved into the tracker, since a moved-from list can no longer be
    // compared.
    const DrawList drawn = next;
    EXPECT_EQ(tracker.Changed(next), c.changed);
    tracker.Keep(std::move(next));
    EXPECT_FALSE(tracker.Changed(drawn)) << "the kept frame is the one drawn last";
    // Invalidate drops the kept frame, so the very list that just counted as unchanged has to be
    // drawn again.
    tracker.Invalidate();
    EXPECT_TRUE(tracker.Changed(drawn)) << "after the window lost its contents";
  }
}

}  // namespace render_tests

namespace render_tests {

// A cover drops what it hides and nothing else: the frame looks the same with the commands gone.
TEST(DrawListDropHidden, OnlyWhatAnOpaqueFillOfTheWholeFrameHidesGoes) {
  const auto texture = Texture2D::Create(2, 2);
  struct Case {
    const char* name;
    std::function<void(DrawList&)> cover;
    // How many commands DropHidden must report and remove. The three are the clear, the quad and
    // the text added before the cover.
    std::size_t dropped;
  };
  const Color32 opaque{30, 40, 50, 255};
  // Returns the command just added, so that a row can change its clip, texture, indices or
  // vertices in place. No texture is passed, which makes the rectangle flat.
  const auto quad = [](DrawList& l, float x0, float y0, float x1, float y1, Color32 color) -> engine::DrawCommand& {
    const Vector2 corners[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    return l.AddQuad(corners, Rect(0, 0, 1, 1), color);
  };
  // Each row with 0 breaks one condition and keeps the rest: alpha 254 lets a little through, and
  // the clip from x = 1 leaves the first column open. In the last row the vertices still span 0 to
  // 40 by 0 to 30, so comparing their bounding box with the frame would not be enough; the slanted
  // right edge leaves a corner bare.
  const Case cases[] = {
      {"a flat opaque rectangle over the whole frame", [&](DrawList& l) { quad(l, 0, 0, 40, 30, opaque); }, 3},
      {"one reaching past the frame", [&](DrawList& l) { quad(l, -5, -5, 45, 35, opaque); }, 3},
      {"a clear of the whole frame", [&](DrawList& l) { l.Clear(opaque); }, 3},
      {"a clip that holds the frame", [&](DrawList& l) { quad(l, 0, 0, 40, 30, opaque).clip = Rect(0, 0, 40, 30); }, 3},
      {"a translucent rectangle", [&](DrawList& l) { quad(l, 0, 0, 40, 30, Color32{30, 40, 50, 254}); }, 0},
      {"a textured rectangle", [&](DrawList& l) { quad(l, 0, 0, 40, 30, opaque).texture = texture; }, 0},
      {"a rectangle a pixel short", [&](DrawList& l) { quad(l, 0, 0, 40, 29, opaque); }, 0},
      {"a clip inside the frame", [&](DrawList& l) { quad(l, 0, 0, 40, 30, opaque).clip = Rect(1, 0, 39, 30); }, 0},
      {"a clear of part of the frame", [&](DrawList& l) { l.Clear(Rect(0, 0, 20, 30), opaque); }, 0},
      {"one triangle of the two", [&](DrawList& l) { quad(l, 0, 0, 40, 30, opaque).indices = {0, 1, 2}; }, 0},
      {"a vertex off the rectangle's corners",
       [&](DrawList& l) { quad(l, 0, 0, 40, 30, opaque).vertices[1].x = 20; }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DrawList list(40, 30);
    list.Clear(Color32{0, 0, 0, 255});
    quad(list, 2, 2, 30, 20, Color32{200, 10, 10, 255});
    list.AddText("HI", {4, 4}, 14, Color32{255, 255, 255, 255});
    c.cover(list);
    // Drawn after the cover, so it must stay. With a cover that works, five commands become two:
    // the cover and this one.
    quad(list, 10, 10, 20, 20, Color32{10, 200, 10, 128});
    // The picture and the count are taken first, because DropHidden edits the list in place.
    const Image before = engine::SoftwareRasterizer::Render(list);
    const std::size_t count = list.commands.size();
    EXPECT_EQ(list.DropHidden(), c.dropped);
    EXPECT_EQ(list.commands.size(), count - c.dropped);
    EXPECT_EQ(engine::SoftwareRasterizer::Render(list).pixels, before.pixels) << "what shows stays the same";
  }
}

}  // namespace render_tests

namespace render_tests {

TEST(FrameChangeTrackerTest, TheChangedAreaBoundsWhatDiffersAsKeptAndAsNew) {
  const auto frame = [] {
    DrawList list(100, 50);
    list.Clear(Color32{0, 0, 0, 255});
    const Vector2 quad[4] = {{10, 10}, {20, 10}, {20, 20}, {10, 20}};
    list.AddQuad(quad, Rect(0, 0, 1, 1), Color32{255, 255, 255, 255});
    list.AddText("12:00", {60, 5}, 14, Color32{255, 255, 255, 255});
    return list;
  };
  // Texts are 30 x 14 from their corner, as a backend measures them.
  const FrameChangeTracker::TextBounds measured = [](const engine::DrawCommand& c) {
    return std::optional<Rect>(Rect(c.at.x, c.at.y, 30, 14));
  };
  // Stands for a text whose size cannot be told. With no bounds to go by, a change in that text
  // has to count as the whole frame.
  const FrameChangeTracker::TextBounds unknown = [](const engine::DrawCommand&) { return std::optional<Rect>(); };
  const Rect whole(0, 0, 100, 50);
  struct Case {
    const char* name;
    std::function<void(DrawList&)> edit;
    // Points at one of the two functions above, which are declared first and outlive the table.
    const FrameChangeTracker::TextBounds* bounds;
    // The area to draw again, or nothing when the two frames are equal.
    std::optional<Rect> area;
  };
  // An area joins the old place and the new one, is rounded out to whole pixels, and gets a margin
  // of one pixel. The quad goes from 10..20 to 15.5..25.5, together 10..25.5, rounded to 10..26
  // and widened to 9..27, hence a width of 18. The text at 60..90 by 5..19 becomes 59..91 by
  // 4..20. An added command gives the whole frame, however small it is.
  const Case cases[] = {
      {"the same frame", [](DrawList&) {}, &measured, std::nullopt},
      {"a quad moves right by 5.5", [](DrawList& l) { for (auto& v : l.commands[1].vertices) v.x += 5.5f; },
       &measured, Rect(9, 9, 18, 12)},
      {"a text changes", [](DrawList& l) { l.commands[2].text = "12:01"; }, &measured, Rect(59, 4, 32, 16)},
      {"a text that cannot be measured changes", [](DrawList& l) { l.commands[2].text = "12:01"; }, &unknown, whole},
      {"one more command", [](DrawList& l) { l.AddRect(Rect(0, 0, 1, 1), Color32{1, 2, 3, 255}); }, &measured,
       whole},
      {"a quad moving off the frame's right edge",
       [](DrawList& l) { for (auto& v : l.commands[1].vertices) v.x += 200; }, &measured, Rect(9, 9, 12, 12)},
      {"a quad clipped away leaves where it was",
       [](DrawList& l) {
         // The clip ends at 5 and the quad starts at 10, so the new command shows nothing and adds
         // no area. What remains is the place the kept quad has to be wiped from, 10..20 with its
         // margin.
         l.commands[1].clip = Rect(0, 0, 5, 5);
         l.commands[1].vertices[0].x += 1;
       },
       &measured, Rect(9, 9, 12, 12)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FrameChangeTracker tracker;
    // With no kept frame to compare against, the answer is the whole frame and not "no change".
    EXPECT_EQ(tracker.ChangedArea(frame(), measured), whole) << "nothing is on screen yet";
    tracker.Keep(frame());
    DrawList next = frame();
    c.edit(next);
    EXPECT_EQ(tracker.ChangedArea(next, *c.bounds), c.area);
  }
}

}  // namespace render_tests

namespace render_tests {

TEST(FrameChangeTrackerTest, ChangesFarApartKeepTheirOwnAreasAndEveryChangedPixelIsInOne) {
  // 10 x 10 quads over a background; each listed one moves right by a pixel.
  const auto frame = [](const std::vector<engine::Vector2>& quads, const std::vector<std::size_t>& moved) {
    DrawList list(800, 600);
    list.Clear(Color32{0, 0, 0, 255});
    for (std::size_t i = 0; i < quads.size(); ++i) {
      // A quad listed as moved is shifted by one whole pixel; its index in quads is what the moved
      // list holds.
      const float x = quads[i].x + (std::find(moved.begin(), moved.end(), i) != moved.end() ? 1.0f : 0.0f);
      const float y = quads[i].y;
      const engine::Vector2 corners[4] = {{x, y}, {x + 10, y}, {x + 10, y + 10}, {x, y + 10}};
      list.AddQuad(corners, Rect(0, 0, 1, 1), Color32{255, 255, 255, 255});
    }
    return list;
  };
  // Shared edges count as contained, so an area that fits exactly passes.
  const auto contains = [](const Rect& outer, const Rect& inner) {
    return outer.xMin() <= inner.xMin() && outer.yMin() <= inner.yMin() && outer.xMax() >= inner.xMax() &&
           outer.yMax() >= inner.yMax();
  };
  struct Case {
    const char* name;
    std::vector<engine::Vector2> quads;
    std::vector<std::size_t> moved;
    // The exact number expected, so merging too much fails just as merging too little does.
    std::size_t areas;
    // The most pixels the areas may hold together.
    float mostPixels;
  };
  std::vector<engine::Vector2> grid;
  // The steps of 90 and 70 set the eight quads apart in both directions, from (20, 20) to (650,
  // 510), all inside the frame.
  for (int i = 0; i < 8; ++i) grid.push_back({20.0f + 90.0f * static_cast<float>(i), 20.0f + 70.0f * static_cast<float>(i)});
  // A quad at 50 moved by one covers 11 by 10 pixels, 13 by 12 with the margin. Side by side,
  // 49..62 and 63..76 lie one pixel apart and are joined into 49..76, 27 wide. For the grid, one
  // box around everything would be 643 by 502, or 322786 pixels, far above the 120000 allowed, so
  // the areas must be merged in groups.
  const Case cases[] = {
      {"one quad", {{50, 50}}, {0}, 1, 13 * 12},
      {"two in opposite corners", {{5, 5}, {780, 580}}, {0, 1}, 2, 2 * 13 * 12},
      {"two side by side are one", {{50, 50}, {64, 50}}, {0, 1}, 1, 27 * 12},
      {"a still one between moving ones costs nothing", {{5, 5}, {400, 300}, {780, 580}}, {0, 2}, 2, 2 * 13 * 12},
      {"more far apart than the areas kept", grid, {0, 1, 2, 3, 4, 5, 6, 7}, FrameChangeTracker::kMaxAreas,
       800 * 600 / 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FrameChangeTracker tracker;
    tracker.Keep(frame(c.quads, {}));
    const DrawList next = frame(c.quads, c.moved);
    std::vector<Rect> areas;
    // An empty measuring function will do, as these frames hold no text. The areas are returned
    // through the last argument.
    tracker.ChangedAreas(next, {}, areas);
    EXPECT_EQ(areas.size(), c.areas);
    float pixels = 0;
    for (const Rect& a : areas) {
      pixels += a.width * a.height;
      EXPECT_TRUE(contains(Rect(0, 0, 800, 600), a)) << a;
    }
    EXPECT_LE(pixels, c.mostPixels);
    for (std::size_t i : c.moved) {
      // The old and the new place together, without the margin. They must lie inside a single
      // area; being split between two does not count.
      const Rect changed(c.quads[i].x, c.quads[i].y, 11, 10);
      EXPECT_TRUE(std::any_of(areas.begin(), areas.end(), [&](const Rect& a) { return contains(a, changed); }))
          << "quad " << i << " at " << changed;
    }
    // Stops the test here if the list is empty, because front() on an empty vector is undefined.
    ASSERT_FALSE(areas.empty());
    Rect bounds = areas.front();
    for (const Rect& a : areas)
      bounds = Rect::MinMaxRect(std::min(bounds.xMin(), a.xMin()), std::min(bounds.yMin(), a.yMin()),
                                std::max(bounds.xMax(), a.xMax()), std::max(bounds.yMax(), a.yMax()));
    EXPECT_EQ(tracker.ChangedArea(next, {}), bounds) << "the one area bounds them all";
  }
  FrameChangeTracker fresh;
  std::vector<Rect> areas;
  fresh.ChangedAreas(frame({{5, 5}}, {}), {}, areas);
  EXPECT_THAT(areas, ::testing::ElementsAre(Rect(0, 0, 800, 600))) << "nothing on screen yet: all of it";
}

}  // namespace render_tests

namespace render_tests {

TEST(DeferredTextures, MadeTogetherEachGetsItsOwnPixelsAndWarningsAndOneThatThrowsWaitsForItsUse) {
  // Created before any pixels are made, so that it catches the warnings logged on the way.
  engine::LogCapture log;
  std::vector<std::shared_ptr<engine::Texture2D>> textures;
  // The size is given at once and the pixels come later. Each callback holds its own copy of i,
  // since the loop is over by the time it runs; red becomes 0, 10 and so on up to 50.
  for (int i = 0; i < 6; ++i)
    textures.push_back(engine::Texture2D::CreateDeferred(2, 1, [i] {
      engine::DeferredPixels made{Image(2, 1, Color32{static_cast<std::uint8_t>(10 * i), 0, 0, 255}), {}};
      if (i == 4) made.warning = "picture 4 is a placeholder";
      return made;
    }));
  // Counts the calls of the last callback, which throws on the first and succeeds on the second.
  int tries = 0;
  textures.push_back(engine::Texture2D::CreateDeferred(1, 1, [&tries] {
    if (++tries == 1) throw std::runtime_error("not yet");
    return engine::DeferredPixels{Image(1, 1, Color32{1, 2, 3, 255}), {}};
  }));
  // Plain pointers, kept valid by the shared pointers in textures for the whole test.
  std::vector<const engine::Texture*> drawn;
  for (const auto& t : textures) drawn.push_back(t.get());
  // The first texture is listed twice, as happens when two commands draw it; the repeat must
  // change nothing in the result.
  drawn.push_back(textures[0].get());
  // The exception thrown by the last callback must neither escape from this call nor keep the
  // other textures from being made.
  engine::Texture::MakePixelsTogether(drawn);
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    // Asked before image(), because reading the image makes missing pixels by itself and would
    // hide a texture that had been skipped.
    ASSERT_TRUE(textures[static_cast<std::size_t>(i)]->pixelsMade());
    EXPECT_EQ(textures[static_cast<std::size_t>(i)]->image().At(1, 0).r, 10 * i);
  }
  EXPECT_EQ(log.Lines(engine::LogType::Warning), std::vector<std::string>{"picture 4 is a placeholder"});
  EXPECT_FALSE(textures[6]->pixelsMade());
  // Reading the image runs the callback a second time, and this time it returns its pixel.
  EXPECT_EQ(textures[6]->image().At(0, 0), (Color32{1, 2, 3, 255})) << "made on its first use";
}

}  // namespace render_tests

namespace render_tests {

TEST(FrameChangeTrackerTest, AChangeWhollyOutsideTheFrameHasNoArea) {
  const auto frame = [](float x) {
    DrawList list(100, 50);
    const Vector2 quad[4] = {{x, 10}, {x + 10, 10}, {x + 10, 20}, {x, 20}};
    list.AddQuad(quad, Rect(0, 0, 1, 1), Color32{255, 255, 255, 255});
    return list;
  };
  FrameChangeTracker tracker;
  // Both places, x = 200 and x = 230, lie beyond the frame's width of 100. Changed compares the
  // commands and says yes, while the area is cut to the frame and comes out empty, so a caller has
  // to be ready for a change with nothing to draw.
  tracker.Keep(frame(200));
  EXPECT_TRUE(tracker.Changed(frame(230)));
  EXPECT_EQ(tracker.ChangedArea(frame(230), {}), std::nullopt) << "nothing on screen differs";
}

}  // namespace render_tests
