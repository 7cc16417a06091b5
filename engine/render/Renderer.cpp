/*
 * Turns renderers into textured triangle lists in screen space, appended to the context's draw
 * list. A renderer resolves its colour and texture from per-slot overrides, then renderer-wide
 * overrides, then the slot's material. Materials are shared until code asks for a private one, at
 * which point the slot is copied once and marked as owned. Sprites, meshes and text each transform
 * their geometry on the CPU, test depth against the camera and push commands; meshes also sort and
 * shade their triangles here.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include "engine/physics/Intersections.h"
#include "engine/render/TextDecorations.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Utf.h"
#include "engine/ui/RichText.h"

namespace engine {

namespace {

Color32 ToBytes(Color c) {
  return Color32::FromColor(c);
}

// The screen rectangle of a mask, for clipping.
std::optional<Rect> MaskClip(const SpriteRenderer& sprite, const DrawContext& context) {
  // An empty result means no clipping.
  if (sprite.maskInteraction != SpriteMaskInteraction::VisibleInsideMask) return std::nullopt;
  // A mask on the object or its parents wins over one found elsewhere in the scene. If the one
  // picked is inactive, no other is tried.
  const SpriteMask* mask = sprite.GetComponentInParent<SpriteMask>();
  if (!mask) mask = Object::FindObjectOfType<SpriteMask>();
  if (!mask || !mask->isActiveAndEnabled()) return std::nullopt;
  const Bounds world = mask->bounds();
  const Vector3 mn = world.min(), mx = world.max();
  float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
  // The bits of i choose min or max per axis: i = 5 takes max x, min y and max z. All eight
  // corners are projected because a turned camera can make any of them the outermost.
  for (int i = 0; i < 8; ++i) {
    const Vector3 p = context.ToScreen({i & 1 ? mx.x : mn.x, i & 2 ? mx.y : mn.y, i & 4 ? mx.z : mn.z});
    x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  }
  return Rect::MinMaxRect(x0, y0, x1, y1);
}

}  // namespace

Vector3 DrawContext::ToScreen(Vector3 world) const {
  const Vector3 p = view.WorldToScreenPoint(world);
  // The camera's y grows upwards and the draw list's downwards: on a 600-pixel-high list, 100
  // becomes 500. The z value is kept because callers use it as depth.
  return {p.x, static_cast<float>(list.height) - p.y, p.z};
}

// --- Renderer ---

std::shared_ptr<Material> Renderer::sharedMaterial() const {
  return materials_.empty() ? nullptr : materials_.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  // owned_ runs parallel to materials_; each method that changes one resizes or resets the other,
  // because OwnSlot indexes both with the same number.
  if (materials_.empty()) {
    materials_.push_back(std::move(material));
    owned_.push_back(false);
  } else {
    materials_[0] = std::move(material);
    owned_[0] = false;
  }
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
  materials_ = std::move(materials);
  owned_.assign(materials_.size(), false);
}

void Renderer::OwnSlot(std::size_t i) {
  // Copies a shared material the first time a private one is wanted. An owned slot returns the
  // same object again, so earlier edits last, and an empty slot stays empty. The index must be
  // below the slot count.
  if (owned_[i] || !materials_[i]) return;
  materials_[i] = Material::Copy(*materials_[i], materials_[i]->name() + " (Instance)");
  owned_[i] = true;
}

std::shared_ptr<Material> Renderer::material() {
  // An empty renderer gets a default material first, so slot 0 exists for OwnSlot. Reading through
  // this method can therefore change the renderer, whereas sharedMaterial does not.
  if (materials_.empty()) SetSharedMaterial(Material::Create("Default", "Default-Material"));
  OwnSlot(0);
  return materials_[0];
}

void Renderer::SetMaterial(std::shared_ptr<Material> material) {
  SetSharedMaterial(std::move(material));
  // Marked as owned, so a later material() hands back this very object and not a copy. The call
  // above guarantees that the slot exists.
  owned_[0] = true;
}

std::vector<std::shared_ptr<Material>> Renderer::materials() {
  for (std::size_t i = 0; i < materials_.size(); ++i) OwnSlot(i);
  return materials_;
}

void Renderer::SetMaterials(std::vector<std::shared_ptr<Material>> materials) {
  materials_ = std::move(materials);
  owned_.assign(materials_.size(), true);
}

void Renderer::GetPropertyBlock(MaterialPropertyBlock& out) const {
  GetPropertyBlock(out, -1);
}

void Renderer::GetPropertyBlock(MaterialPropertyBlock& out, int index) const {
  // Index -1 is the key for the whole renderer; other keys are material slots. Without a stored
  // block the output is reset, so old values in it do not survive.
  auto it = blocks_.find(index);
  out = it == blocks_.end() ? MaterialPropertyBlock() : it->second;
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block) {
  SetPropertyBlock(block, -1);
}

void Renderer::SetPropertyBlock(const MaterialPropertyBlock& block, int index) {
  // Storing an empty block removes the entry, so blocks_ holds only blocks with values.
  if (block.isEmpty())
    blocks_.erase(index);
  else
    blocks_[index] = block;
}

Bounds Renderer::bounds() const {
  const Bounds local = localBounds();
  return physics::TransformBounds(transform().localToWorldMatrix(), local.center, local.size());
}

Color Renderer::SlotColor(int index) const {
  // The slot's own block is asked before the renderer-wide one, and a block without a colour falls
  // through to the next source. A colour found in a block replaces the material's; the two are not
  // multiplied.
  for (int key : {index, -1}) {
    auto it = blocks_.find(key);
    if (it != blocks_.end() && it->second.HasColor(Material::kColor))
      return it->second.GetColor(Material::kColor);
  }
  const auto slot = static_cast<std::size_t>(index);
  if (slot < materials_.size() && materials_[slot]) return materials_[slot]->color();
  return Color::white();
}

std::shared_ptr<const Texture> Renderer::SlotTexture(int index) const {
  for (int key : {index, -1}) {
    auto it = blocks_.find(key);
    // The test is for presence, not for a non-null pointer, so a block that stores a null texture
    // removes the material's.
    if (it != blocks_.end() && it->second.HasTexture(Material::kMainTex))
      return it->second.GetTexture(Material::kMainTex);
  }
  const auto slot = static_cast<std::size_t>(index);
  if (slot < materials_.size() && materials_[slot]) return materials_[slot]->mainTexture();
  return nullptr;
}

Rect Renderer::SlotUv(int index, const Rect& base) const {
  const auto slot = static_cast<std::size_t>(index);
  // Tiling comes from the material alone; property blocks are not consulted here.
  if (slot >= materials_.size() || !materials_[slot]) return base;
  const Vector2 scale = materials_[slot]->mainTextureScale(), offset = materials_[slot]->mainTextureOffset();
  // For the base (0, 0, 1, 1), scale (2, 2) and offset (0.5, 0) give (0.5, 0, 2, 2).
  return Rect(base.x * scale.x + offset.x, base.y * scale.y + offset.y, base.width * scale.x,
              base.height * scale.y);
}

// --- SpriteRenderer ---

void SpriteRenderer::SetSprite(std::shared_ptr<Sprite> sprite) {
  sprite_ = std::move(sprite);
  // Only a size still at zero is filled in, so a size chosen earlier, or taken from a previous
  // sprite, survives a change of sprite.
  if (sprite_ && size_ == Vector2::zero()) {
    const Bounds b = sprite_->bounds();
    size_ = {b.size().x, b.size().y};
  }
}

Bounds SpriteRenderer::localBounds() const {
  if (!sprite_) return {};
  if (drawMode == SpriteDrawMode::Simple) return sprite_->bounds();
  const Vector2 pivot = sprite_->normalizedPivot();
  // Shifts the box so that the pivot lands on the object's origin: a 4 by 2 size with pivot (0, 0)
  // is centred at (2, 1), and with pivot (0.5, 0.5) at the origin.
  return Bounds(Vector3((0.5f - pivot.x) * size_.x, (0.5f - pivot.y) * size_.y, 0),
                Vector3(size_.x, size_.y, 0));
}

void SpriteRenderer::Emit(const DrawContext& context) const {
  if (!sprite_) return;
  const Matrix4x4 toWorld = transform().localToWorldMatrix();
  const Bounds local = localBounds();
  const Rect uv = sprite_->uvRect();
  // Sprites draw their own texture unless this renderer's block replaces it.
  MaterialPropertyBlock block;
  // This reads the renderer-wide block only; the tint below also looks at the block for slot 0.
  GetPropertyBlock(block);
  std::shared_ptr<const Texture> texture =
      block.HasTexture(Material::kMainTex) ? block.GetTexture(Material::kMainTex) : sprite_->texture();
  const Color32 tint = ToBytes(color * SlotColor(0));

  // Stops along each axis in local units and in texture coordinates.
  std::vector<float> xs, ys, us, vs;
  const float x0 = local.min().x, x1 = local.max().x, y0 = local.min().y, y1 = local.max().y;
  if (drawMode == SpriteDrawMode::Sliced) {
    const Vector4 border = sprite_->border();
    const float ppu = sprite_->pixelsPerUnit();
    const float tw = static_cast<float>(std::max(1, texture ? texture->width() : 1));
    const float th = static_cast<float>(std::max(1, texture ? texture->height() : 1));
    // Borders are converted from pixels to local units and capped at half the size, so opposite
    // borders never overlap: at width 1 a border of 0.8 becomes 0.5.
    const float l = std::min(border.x / ppu, (x1 - x0) / 2), r = std::min(border.z / ppu, (x1 - x0) / 2);
    const float b = std::min(border.y / ppu, (y1 - y0) / 2), t = std::min(border.w / ppu, (y1 - y0) / 2);
    xs = {x0, x0 + l, x1 - r, x1};
    ys = {y0, y0 + b, y1 - t, y1};
    // The texture stops keep the full border even when the drawn border was capped, so a small
    // sprite squeezes its corners instead of cutting them.
    us = {uv.xMin(), uv.xMin() + border.x / tw, uv.xMax() - border.z / tw, uv.xMax()};
    vs = {uv.yMin(), uv.yMin() + border.y / th, uv.yMax() - border.w / th, uv.yMax()};
  } else {
    xs = {x0, x1};
    ys = {y0, y1};
    us = {uv.xMin(), uv.xMax()};
    vs = {uv.yMin(), uv.yMax()};
  }
  // Only the texture stops are reversed; the positions keep rising, which the check for empty
  // cells below depends on.
  if (flipX) std::reverse(us.begin(), us.end());
  if (flipY) std::reverse(vs.begin(), vs.end());

  int tilesX = 1, tilesY = 1;
  if (drawMode == SpriteDrawMode::Tiled) {
    const Bounds one = sprite_->bounds();
    tilesX = std::clamp(static_cast<int>(std::ceil((x1 - x0) / std::max(1e-4f, one.size().x))), 1, 64);
    tilesY = std::clamp(static_cast<int>(std::ceil((y1 - y0) / std::max(1e-4f, one.size().y))), 1, 64);
  }

  DrawCommand command;
  command.texture = texture;
  command.clip = MaskClip(*this, context);
  // Adds one rectangle given by two opposite local corners and their texture coordinates. It
  // collects into the shared command, so a tiled or sliced sprite still makes a single draw
  // command.
  auto addQuad = [&](float ax, float ay, float bx, float by, float au, float av, float bu, float bv) {
    const Vector3 corners[4] = {{ax, by, 0}, {bx, by, 0}, {bx, ay, 0}, {ax, ay, 0}};
    const float cu[4] = {au, bu, bu, au}, cv[4] = {bv, bv, av, av};
    // Taken before any vertex is added; both ways of drawing below number their indices from it.
    const int base = static_cast<int>(command.vertices.size());
    struct Corner {
      Vector3 world;
      float depth, u, v;
    };
    Corner quad[4];
    Vector3 screen[4];
    bool whole = true;
    for (int k = 0; k < 4; ++k) {
      quad[k].world = toWorld.MultiplyPoint3x4(corners[k]);
      screen[k] = context.ToScreen(quad[k].world);
      quad[k].depth = screen[k].z;
      quad[k].u = cu[k];
      quad[k].v = cv[k];
      // One corner outside the depth range is enough to send the quad through clipping.
      whole = whole && context.InFront(quad[k].depth);
    }
    if (whole) {
      for (int k = 0; k < 4; ++k) command.vertices.push_back({screen[k].x, screen[k].y, tint, cu[k], cv[k]});
      command.indices.insert(command.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
      return;
    }
    // A quad reaching past the near or the far plane keeps the part between them: it is clipped against both
    // in world space, where the depth is affine, and the polygon left is drawn as a fan.
    std::vector<Corner> polygon(quad, quad + 4);
    const auto clip = [&polygon](float limit, bool keepAbove) {
      std::vector<Corner> kept;
      const auto inside = [&](const Corner& c) { return keepAbove ? c.depth >= limit : c.depth <= limit; };
      // Walks the edges, the last one wrapping to the first corner. A corner inside is kept, and
      // an edge that changes sides adds its crossing point, so a quad with one corner cut off
      // becomes five points. The result goes to a separate list because a and b refer into
      // polygon.
      for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Corner& a = polygon[i];
        const Corner& b = polygon[(i + 1) % polygon.size()];
        if (inside(a)) kept.push_back(a);
        if (inside(a) != inside(b)) {
          // Depths 1 and 5 against a limit of 2 give t = 0.25. The ends lie on different sides, so
          // their depths differ and the division is never by zero.
          const float t = (limit - a.depth) / (b.depth - a.depth);
          // The new corner takes the limit itself as its depth, so rounding can't put it on the
          // wrong side of that plane.
          kept.push_back({a.world + (b.world - a.world) * t, limit, a.u + (b.u - a.u) * t, a.v + (b.v - a.v) * t});
        }
      }
      polygon = std::move(kept);
    };
    clip(context.view.nearClipPlane, true);
    clip(context.view.farClipPlane, false);
    // Nothing has been added to the command yet, so a quad wholly outside leaves no trace.
    if (polygon.size() < 3) return;
    for (const Corner& c : polygon) {
      // Cut corners are projected again from world space, since perspective makes a blend of the
      // old screen positions wrong.
      const Vector3 s = context.ToScreen(c.world);
      command.vertices.push_back({s.x, s.y, tint, c.u, c.v});
    }
    // Five points make the triangles 0-1-2, 0-2-3 and 0-3-4, each counted from base.
    for (int k = 1; k + 1 < static_cast<int>(polygon.size()); ++k)
      command.indices.insert(command.indices.end(), {base, base + k, base + k + 1});
  };
  if (drawMode == SpriteDrawMode::Tiled) {
    // Tiles are shrunk to fit a whole number: a width of 5 with 2-wide tiles needs 3, each 5/3
    // wide, and each shows the full texture.
    const float stepX = (x1 - x0) / (x1 - x0 > 0 ? std::ceil((x1 - x0) / sprite_->bounds().size().x) : 1);
    const float stepY = (y1 - y0) / (y1 - y0 > 0 ? std::ceil((y1 - y0) / sprite_->bounds().size().y) : 1);
    for (int j = 0; j < tilesY; ++j)
      for (int i = 0; i < tilesX; ++i)
        addQuad(x0 + i * stepX, y0 + j * stepY, x0 + (i + 1) * stepX, y0 + (j + 1) * stepY, us[0], vs[0],
                us[1], vs[1]);
  } else {
    for (std::size_t j = 0; j + 1 < ys.size(); ++j)
      for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
        // A zero border, or borders that meet in the middle, leave cells without area.
        if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
        addQuad(xs[i], ys[j], xs[i + 1], ys[j + 1], us[i], vs[j], us[i + 1], vs[j + 1]);
      }
  }
  if (!command.indices.empty()) context.list.commands.push_back(std::move(command));
}

Bounds SpriteMask::localBounds() const {
  return sprite ? sprite->bounds() : Bounds();
}

// --- Meshes ---

std::shared_ptr<Mesh> MeshFilter::mesh() {
  // The first call swaps the shared mesh for a private copy, or an empty mesh if there was none;
  // later calls return that copy. It is stored back in sharedMesh, so the renderer draws whatever
  // the caller edits.
  if (!ownsMesh_) {
    sharedMesh = sharedMesh ? std::make_shared<Mesh>(*sharedMesh) : Mesh::Create();
    ownsMesh_ = true;
  }
  return sharedMesh;
}

namespace {

// Stands in for a missing mesh. There is a single instance, and EmitMesh recognises it by its
// address.
const Mesh& PlaceholderCube() {
  static const std::shared_ptr<Mesh> cube = MakeCubeMesh();
  return *cube;
}

}  // namespace

Bounds MeshRenderer::localBounds() const {
  const auto* filter = GetComponent<MeshFilter>();
  // Makes the same choice as Emit below, so the bounds match what is drawn.
  return filter && filter->sharedMesh ? filter->sharedMesh->bounds() : PlaceholderCube().bounds();
}

void MeshRenderer::Emit(const DrawContext& context) const {
  const auto* filter = GetComponent<MeshFilter>();
  EmitMesh(context, filter && filter->sharedMesh ? *filter->sharedMesh : PlaceholderCube());
}

void MeshRenderer::EmitMesh(const DrawContext& context, const Mesh& mesh) const {
  if (mesh.vertices.empty()) return;
  // Compares addresses, not contents: an ordinary cube mesh still uses its materials, while the
  // placeholder ignores them and any block.
  const bool placeholder = &mesh == &PlaceholderCube();
  const Matrix4x4 toWorld = transform().localToWorldMatrix();
  // Each vertex is projected once, and the sorting, visibility test and output below share the
  // result by index.
  std::vector<Vector3> screen(mesh.vertices.size());
  for (std::size_t i = 0; i < mesh.vertices.size(); ++i)
    screen[i] = context.ToScreen(toWorld.MultiplyPoint3x4(mesh.vertices[i]));
  const Color placeholderColor =
      Color::HSVToRGB(static_cast<float>(Sprites::NameHash(name()) % 360) / 360.0f, 0.5f, 0.8f);
  for (int sub = 0; sub < mesh.subMeshCount(); ++sub) {
    // Submeshes beyond the last material reuse it: three submeshes with two materials use slots 0,
    // 1 and 1. Without materials the slot is 0, where blocks can still apply.
    const int slot = std::min(sub, std::max(0, static_cast<int>(sharedMaterials().size()) - 1));
    const Color tint = placeholder ? placeholderColor : SlotColor(slot);
    const Rect uvRect = SlotUv(slot, Rect(0, 0, 1, 1));
    const auto& tris = mesh.GetTriangles(sub);
    // Painter's order inside the mesh: farthest triangles first.
    std::vector<std::size_t> order(tris.size() / 3);
    std::iota(order.begin(), order.end(), 0);
    auto depth = [&](std::size_t t) {
      // The sum of three depths orders triangles just as their average would.
      return screen[static_cast<std::size_t>(tris[t * 3])].z +
             screen[static_cast<std::size_t>(tris[t * 3 + 1])].z +
             screen[static_cast<std::size_t>(tris[t * 3 + 2])].z;
    };
    // Triangles at equal depth keep their order in the mesh, so they don't swap places from frame
    // to frame.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return depth(a) > depth(b); });
    DrawCommand command;
    command.texture = placeholder ? nullptr : SlotTexture(slot);
    for (std::size_t t : order) {
      bool visible = true;
      for (int k = 0; k < 3; ++k)
        visible = visible && context.InFront(screen[static_cast<std::size_t>(tris[t * 3 + k])].z);
      if (!visible) continue;
      // Flat shading by facing, so the faces of a box stay apart without lights.
      const Vector3 a = toWorld.MultiplyPoint3x4(mesh.vertices[static_cast<std::size_t>(tris[t * 3])]);
      const Vector3 b = toWorld.MultiplyPoint3x4(mesh.vertices[static_cast<std::size_t>(tris[t * 3 + 1])]);
      const Vector3 c = toWorld.MultiplyPoint3x4(mesh.vertices[static_cast<std::size_t>(tris[t * 3 + 2])]);
      const Vector3 normal = Vector3::Cross(b - a, c - a).normalized();
      // The absolute value makes a triangle's winding irrelevant. The factor runs from 0.65 to 1:
      // for a cube without rotation the top gets about 0.97 and the sides facing along x about
      // 0.76.
      const float shade =
          0.65f + 0.35f * std::fabs(Vector3::Dot(normal, Vector3(0.3f, 0.9f, 0.3f).normalized()));
      // Vertices are written out per triangle, not shared, because the shade belongs to the face
      // and neighbours may differ. Missing vertex colours read as white and missing uvs as zero.
      for (int k = 0; k < 3; ++k) {
        const auto vi = static_cast<std::size_t>(tris[t * 3 + k]);
        Color vc = tint * (vi < mesh.colors.size() ? mesh.colors[vi] : Color::white());
        vc = Color(vc.r * shade, vc.g * shade, vc.b * shade, vc.a);
        const Vector2 uv = vi < mesh.uv.size() ? mesh.uv[vi] : Vector2::zero();
        command.vertices.push_back({screen[vi].x, screen[vi].y, ToBytes(vc), uvRect.x + uv.x * uvRect.width,
                                    uvRect.y + uv.y * uvRect.height});
        command.indices.push_back(static_cast<int>(command.vertices.size()) - 1);
      }
    }
    if (!command.indices.empty()) context.list.commands.push_back(std::move(command));
  }
}

Bounds SkinnedMeshRenderer::localBounds() const {
  // A mesh set on this renderer comes first; otherwise the mesh filter or the placeholder is used,
  // here and in Emit alike.
  return sharedMesh ? sharedMesh->bounds() : MeshRenderer::localBounds();
}

void SkinnedMeshRenderer::Emit(const DrawContext& context) const {
  if (sharedMesh)
    EmitMesh(context, *sharedMesh);
  else
    MeshRenderer::Emit(context);
}

// --- WorldText ---

std::string WorldText::PlainText() const {
  return richText ? ui::RichText::Strip(text) : text;
}

std::vector<WorldTextRun> WorldText::Runs() const {
  using ui::FontMetrics;
  using ui::TextElement;
  // The layout takes two passes. The first fills lines with runs placed from the line's left edge
  // and baseline; the second stacks the lines and applies the anchor, which needs the widths and
  // heights of the first.
  const ui::ParsedText parsed = ui::RichText::Parse(text, color, fontSize, richText);
  // Converts font sizes to local units: with fontSize 20 and characterSize 0.5 it is 0.025, so an
  // element of size 40 is 1 unit high. A fontSize of zero collapses the text instead of dividing
  // by it.
  const float unit = fontSize > 0 ? characterSize / fontSize : 0;

  struct Line {
    std::vector<WorldTextRun> runs;
    std::vector<float> voffsets;
    float width = 0;
    float ascent = 0;
    float descent = 0;
  };
  std::vector<Line> lines(1);
  for (const TextElement& e : parsed.elements) {
    Line& line = lines.back();
    if (e.kind == TextElement::Kind::LineBreak) {
      // A blank line gets the height of the base size. After a break at the very end of the text,
      // the last line stays empty and adds no height.
      if (line.runs.empty())
        line.ascent = FontMetrics::Ascent(characterSize), line.descent = FontMetrics::Descent(characterSize);
      // Growing the vector may move its elements, so the reference held in line must not be used
      // after this.
      lines.emplace_back();
      continue;
    }
    const float em = e.size * unit;
    // The tallest element sets the line's height, so mixed sizes share one baseline.
    line.ascent = std::max(line.ascent, FontMetrics::Ascent(em));
    line.descent = std::max(line.descent, FontMetrics::Descent(em));
    const float voffset = e.voffset * em;
    if (e.kind == TextElement::Kind::Sprite) {
      // On the baseline, as tall as the ascent, with the sprite's own aspect.
      float aspect = 1;
      if (auto sprite = Sprites::Get(e.spriteName); sprite && sprite->rect().height > 0)
        aspect = sprite->rect().width / sprite->rect().height;
      const float h = FontMetrics::Ascent(em);
      WorldTextRun run;
      run.isSprite = true;
      run.text = e.spriteName;
      // An explicit sprite colour wins, then the text colour if the sprite asks for tinting, else
      // white keeps its own colours.
      run.color = e.spriteColor.value_or(e.spriteTint ? e.color : Color::white());
      run.size = em;
      run.topLeft = {line.width, h};
      run.extent = {h * aspect, h};
      line.runs.push_back(run);
      line.voffsets.push_back(voffset);
      line.width += h * aspect;
      continue;
    }
    const float advance = FontMetrics::Advance(e.codepoint, em);
    if (!line.runs.empty()) {
      WorldTextRun& last = line.runs.back();
      // A character joins the previous run only if everything that affects its drawing is equal,
      // including its vertical offset. A sprite always stands alone.
      if (!last.isSprite && last.color == e.color && last.size == em && last.bold == e.bold &&
          last.underline == e.underline && last.strikethrough == e.strikethrough &&
          last.strikeColor == e.strikeColor && line.voffsets.back() == voffset) {
        last.text += engine::text::EncodeUtf8(e.codepoint);
        last.extent.x += advance;
        line.width += advance;
        continue;
      }
    }
    WorldTextRun run;
    run.text = engine::text::EncodeUtf8(e.codepoint);
    run.color = e.color;
    run.size = em;
    run.bold = e.bold;
    run.underline = e.underline;
    run.strikethrough = e.strikethrough;
    run.strikeColor = e.strikeColor;
    // Characters hang from the line's top like the window's text does.
    run.topLeft = {line.width, FontMetrics::Ascent(em)};
    run.extent = {advance, em};
    line.runs.push_back(run);
    line.voffsets.push_back(voffset);
    line.width += advance;
  }

  float total = 0;
  for (const Line& line : lines) total += std::max(line.ascent + line.descent, 0.0f);
  std::vector<WorldTextRun> out;
  // Here y grows upwards. Centred text starts at half the total height, so two lines of height 1
  // have their tops at 1 and 0; with other anchors the first line starts at 0 and the text runs
  // down from the object.
  float top = anchor == TextAnchor::MiddleCenter ? total / 2 : 0;
  for (const Line& line : lines) {
    const float baseline = top - line.ascent;
    const float left = anchor == TextAnchor::MiddleCenter ? -line.width / 2 : 0;
    for (std::size_t i = 0; i < line.runs.size(); ++i) {
      WorldTextRun run = line.runs[i];
      // topLeft.y held the run's height above the baseline.
      run.topLeft = {left + run.topLeft.x, baseline + run.topLeft.y + line.voffsets[i]};
      run.baseline = baseline + line.voffsets[i];
      out.push_back(std::move(run));
    }
    top -= line.ascent + line.descent;
  }
  return out;
}

void WorldText::Emit(const DrawContext& context) const {
  if (text.empty()) return;
  const Vector3 at = transform().position();
  const Vector3 s = context.ToScreen(at);
  if (!context.InFront(s.z)) return;
  // The object's scale sizes the text (the largest axis of a non-uniform one); at zero nothing shows.
  const Vector3 scale = transform().lossyScale();
  const float k = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
  // Written as a negation so that a NaN scale in k returns as well.
  if (!(k > 0)) return;
  // Measures the text by projecting a point one characterSize along the camera's up. If that spans
  // 40 pixels at characterSize 0.5, there are 80 pixels per unit, or 160 with a scale of 2. The
  // span counts as at least 4 pixels, so distant text stops shrinking. The object's rotation is
  // not used, so text stays upright on screen.
  const Vector3 top = context.ToScreen(at + context.view.rotation * Vector3::up() * characterSize);
  const float pixelsPerUnit = k * std::max(4.0f, std::fabs(top.y - s.y)) / std::max(1e-6f, characterSize);
  const Color tint = SlotColor(0);
  // Screen y grows downwards.
  auto toScreen = [&](Vector2 p) { return Vector2{s.x + p.x * pixelsPerUnit, s.y - p.y * pixelsPerUnit}; };
  const std::vector<WorldTextRun> runs = Runs();
  // One plain run centres on the window font's own measure, not the layout's estimate.
  const bool centreWhole = anchor == TextAnchor::MiddleCenter && runs.size() == 1 && !runs[0].isSprite;
  for (const WorldTextRun& run : runs) {
    const Vector2 tl = toScreen(run.topLeft);
    // The extent hangs down from the top edge, so its height is subtracted before y is flipped.
    const Vector2 br = toScreen({run.topLeft.x + run.extent.x, run.topLeft.y - run.extent.y});
    if (run.isSprite) {
      const auto sprite = Sprites::Get(run.text);
      const Vector2 corners[4] = {tl, {br.x, tl.y}, br, {tl.x, br.y}};
      context.list.AddQuad(corners, sprite ? sprite->uvRect() : Rect(0, 0, 1, 1), ToBytes(run.color * tint),
                           sprite ? std::shared_ptr<const Texture>(sprite->texture()) : nullptr);
      continue;
    }
    const float size = run.size * pixelsPerUnit;
    const Color32 c = ToBytes(run.color * tint);
    // A centred run is given the object's own screen point; the others start from their laid-out
    // corner.
    const Vector2 at = centreWhole ? Vector2{s.x, s.y} : tl;
    context.list.AddText(run.text, at, size, c, centreWhole);
    // No bold face is loaded: a second pass one pixel over thickens the strokes.
    if (run.bold)
      context.list.AddText(run.text, {at.x + std::max(1.0f, size * 0.04f), at.y}, size, c, centreWhole);
    // The lines are described in layout units, and toScreen is passed along to convert them. They
    // span the laid-out width even when the text itself is centred by the font's measure.
    TextDecorationRun lines;
    lines.left = run.topLeft.x;
    lines.right = run.topLeft.x + run.extent.x;
    lines.baseline = run.baseline;
    lines.size = run.size;
    lines.underline = run.underline;
    lines.strikethrough = run.strikethrough;
    lines.color = c;
    if (run.strikeColor) lines.strikeColor = ToBytes(*run.strikeColor * tint);
    AddTextDecorations(context.list, lines, toScreen, std::nullopt);
  }
}

}  // namespace engine
