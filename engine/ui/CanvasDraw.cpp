/*
 * Turns the enabled graphics under the root canvases into one bottom-first list and writes its
 * entries into a draw list as quads, fans, meshes or text runs. CollectDrawOrder walks the root
 * canvases with Visit, which files graphics into sort groups, then orders the groups by key and
 * flattens them into per-thread buffers. DrawGraphic takes one entry of that list, maps rect-local
 * points to pixels through a Mapper and picks the text, image or mesh path. Clips stay in y-up
 * screen pixels until DrawGraphic flips them, so collection needs no target height.
 */
#include "engine/ui/CanvasDraw.h"

#include <algorithm>
#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextDecorations.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/text/Utf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"

namespace engine::ui {

namespace {

// One sort unit. Keys compare element by element: overlay flag, layer value, sorting order, then a
// running visit number that makes keys unique, so canvases equal in the first three keep hierarchy
// order.
struct Group {
  Canvas* canvas = nullptr;
  int key[4] = {};
  std::vector<DrawItem> items;
};

// The buffers of the last collection, kept with their capacity: the draw order is asked for at every
// pointer event and every raycast, and collecting it allocates nothing once they have grown.
struct DrawOrderBuffers {
  std::vector<Canvas*> roots;
  // groups[0, used) are this collection's.
  std::vector<Group> groups;
  // Groups from this index on are left over from a larger collection; they stay so their item
  // vectors keep their capacity.
  std::size_t used = 0;
  std::vector<std::size_t> sorted;
  std::vector<DrawItem> items;
};

DrawOrderBuffers& Buffers() {
  thread_local DrawOrderBuffers buffers;
  return buffers;
}

// Returns an index because growing the vector moves the groups. A reused slot still holds the
// items of an earlier collection until the clear here.
std::size_t NewGroup(DrawOrderBuffers& b, Canvas* canvas, const int (&key)[4]) {
  if (b.used == b.groups.size()) b.groups.emplace_back();
  Group& g = b.groups[b.used];
  g.canvas = canvas;
  std::copy(key, key + 4, g.key);
  g.items.clear();
  return b.used++;
}

// An absent `a` means unmasked, so `b` alone applies. Rects that do not meet give a zero-size rect
// instead of an inverted one: x ranges 0..10 and 20..30 give x0 = 20, x1 = 10, and the max makes
// it 20..20.
std::optional<Rect> Intersect(const std::optional<Rect>& a, const Rect& b) {
  if (!a) return b;
  const float x0 = std::max(a->xMin(), b.xMin()), y0 = std::max(a->yMin(), b.yMin());
  const float x1 = std::min(a->xMax(), b.xMax()), y1 = std::min(a->yMax(), b.yMax());
  return Rect::MinMaxRect(x0, y0, std::max(x0, x1), std::max(y0, y1));
}

// Adds the graphics of `t`'s subtree to group `group` of `b` (a canvas that sorts on its own opens a group of
// its own). Groups are named by index: a new one may move them all.
void Visit(Transform& t, std::size_t group, DrawOrderBuffers& b, std::optional<Rect> clip, int& order) {
  GameObject& go = t.gameObject();
  // An inactive object hides its whole subtree, since the walk stops here.
  if (!go.activeInHierarchy()) return;
  // The comparison with the group's canvas keeps a root canvas that also has overrideSorting from
  // opening a second group for itself. A disabled canvas opens none, so its subtree stays in the
  // surrounding group.
  if (auto* c = go.GetComponent<Canvas>(); c && c->enabled() && c != b.groups[group].canvas && c->overrideSorting) {
    // `order` is shared by reference across the whole collection: a first root takes 0, an
    // overriding canvas inside it 1, the next root 2.
    const int key[4] = {c->rootCanvas().renderMode == RenderMode::ScreenSpaceOverlay ? 1 : 0,
                        SortingLayers::ValueOf(c->sortingLayerID), c->sortingOrder, order++};
    const std::size_t own = NewGroup(b, c, key);
    // The new group's own graphics and subtree.
    if (go.rectTransform())
      go.ForEachComponent<Graphic>([&](Graphic& gr) {
        // Depth and group stay 0 here; CollectDrawOrder fills them in once the groups are sorted.
        if (gr.enabled()) b.groups[own].items.push_back({&gr, c, 0, 0, clip});
        return true;
      });
    Mask* mask = go.GetComponent<Mask>();
    // The mask narrows the clip for the children only; graphics on the mask's own object keep the
    // outer clip.
    std::optional<Rect> inner = mask && mask->enabled() ? Intersect(clip, mask->ScreenRect()) : clip;
    for (int i = 0; i < t.childCount(); ++i) Visit(t.GetChild(i), own, b, inner, order);
    return;
  }
  Mask* mask = go.GetComponent<Mask>();
  const bool masking = mask && mask->enabled();
  if (go.rectTransform())
    go.ForEachComponent<Graphic>([&](Graphic& gr) {
      // With showMaskGraphic off the mask's own graphics are left out of the list, yet its rect
      // still clips the children below.
      if (gr.enabled() && !(masking && !mask->showMaskGraphic))
        b.groups[group].items.push_back({&gr, b.groups[group].canvas, 0, 0, clip});
      return true;
    });
  std::optional<Rect> inner = masking ? Intersect(clip, mask->ScreenRect()) : clip;
  for (int i = 0; i < t.childCount(); ++i) Visit(t.GetChild(i), group, b, inner, order);
}

// Tints can carry multipliers that push a channel past 1, such as 0.8 * 2 = 1.6, so each is
// clamped before the conversion to bytes.
Color32 ToColor32(Color c) {
  auto clamp = [](float v) { return std::clamp(v, 0.0f, 1.0f); };
  return Color32::FromColor({clamp(c.r), clamp(c.g), clamp(c.b), clamp(c.a)});
}

// Holds the rect transform by reference, so it must not outlive the graphic being drawn.
struct Mapper {
  const RectTransform& rt;
  const Camera* camera;
  float height;
  // Local rect point → draw-list pixels (top-left origin).
  Vector2 operator()(Vector2 local) const {
    const Vector3 world = rt.TransformPoint({local.x, local.y, 0});
    const Vector2 s = RectTransformUtility::WorldToScreenPoint(camera, world);
    // Screen points have y up and the draw list y down: with height 1080, a screen y of 1000
    // becomes 80.
    return {s.x, height - s.y};
  }
};

// Corners go top-left, top-right, bottom-right, bottom-left in local space. Each is mapped on its
// own, so a rotated or perspective rect keeps its true shape.
void Quad(DrawList& list, const Mapper& map, Rect local, Rect uv, Color32 color,
          const std::shared_ptr<const Texture>& texture, const std::optional<Rect>& clip) {
  const Vector2 corners[4] = {map({local.xMin(), local.yMax()}), map({local.xMax(), local.yMax()}),
                              map({local.xMax(), local.yMin()}), map({local.xMin(), local.yMin()})};
  auto& cmd = list.AddQuad(corners, uv, color, texture);
  if (clip) cmd.clip = clip;
}

// Cuts a sub-rect by fractions of `r`. Giving the same fractions to a position rect and a uv rect
// keeps picture and geometry in step: x 100, width 200 cut 0..0.25 spans 100..150.
Rect Lerp(Rect r, float x0, float y0, float x1, float y1) {
  return Rect::MinMaxRect(r.x + r.width * x0, r.y + r.height * y0, r.x + r.width * x1, r.y + r.height * y1);
}

// The types are tried in turn, and one that does not apply (a full fill, a sliced sprite without
// border, too many tiles) falls through to the single stretched quad at the end, the one path that
// honours preserveAspect.
void DrawImage(DrawList& list, const Image& image, const Mapper& map, Color32 color,
               const std::optional<Rect>& clip) {
  const Rect rect = image.rectTransform().rect();
  std::shared_ptr<const Texture> texture;
  Rect uv(0, 0, 1, 1);
  if (const auto& sprite = image.sprite()) {
    texture = sprite->texture();
    uv = sprite->uvRect();
  }
  if (image.type == Image::Type::Filled && image.fillAmount() < 1) {
    const float f = image.fillAmount();
    if (f <= 0) return;
    if (image.fillMethod == Image::FillMethod::Horizontal ||
        image.fillMethod == Image::FillMethod::Vertical) {
      const bool h = image.fillMethod == Image::FillMethod::Horizontal;
      const bool fromEnd = image.fillOrigin == 1;
      // A fill of 0.25 covers 0..0.25 from the start or 0.75..1 from the end.
      const float a = fromEnd ? 1 - f : 0, b = fromEnd ? 1 : f;
      Quad(list, map, h ? Lerp(rect, a, 0, b, 1) : Lerp(rect, 0, a, 1, b),
           h ? Lerp(uv, a, 0, b, 1) : Lerp(uv, 0, a, 1, b), color, texture, clip);
      return;
    }
    // Radial fills as a fan round the centre, sampled every few degrees of the filled sweep.
    const float total = image.fillMethod == Image::FillMethod::Radial90    ? 90.0f
                        : image.fillMethod == Image::FillMethod::Radial180 ? 180.0f
                                                                           : 360.0f;
    // Angles are counter-clockwise from the right: origin 0 starts at 270 (down), 1 at 180 (left),
    // 2 at 90 (up), 3 at 0 (right).
    const float start = 270.0f - 90.0f * image.fillOrigin;  // bottom origin points down
    const float sweep = total * f * (image.fillClockwise ? -1.0f : 1.0f);
    // Half of a 360 degree fill sweeps 180 degrees and takes 30 steps of 6; tiny sweeps still get
    // two.
    const int steps = std::max(2, static_cast<int>(std::ceil(std::abs(sweep) / 6.0f)));
    // The empty rect only obtains a command, whose vertices and indices are then replaced by the
    // fan. Nothing else may be added to the list while `cmd` is in use.
    DrawCommand& cmd = list.AddRect(Rect(0, 0, 0, 0), color);
    cmd.texture = texture;
    cmd.vertices.clear();
    cmd.indices.clear();
    auto vertex = [&](float nx, float ny) {
      const Vector2 p = map({rect.x + rect.width * nx, rect.y + rect.height * ny});
      cmd.vertices.push_back({p.x, p.y, color, uv.x + uv.width * nx, uv.y + uv.height * ny});
    };
    vertex(0.5f, 0.5f);
    for (int i = 0; i <= steps; ++i) {
      const float deg = (start + sweep * static_cast<float>(i) / steps) * 3.14159265f / 180.0f;
      float dx = std::cos(deg), dy = std::sin(deg);
      // Dividing by the larger component pushes the direction from the unit circle out to the edge
      // of the square: at 45 degrees (0.707, 0.707) becomes (1, 1), which is the rect's corner.
      const float m = std::max(std::abs(dx), std::abs(dy));
      dx /= m, dy /= m;
      vertex(0.5f + dx * 0.5f, 0.5f + dy * 0.5f);
      // Vertex 0 is the centre and rim point i sits at index i + 1, so this triangle joins the
      // previous rim point to the current one.
      if (i > 0) cmd.indices.insert(cmd.indices.end(), {0, i, i + 1});
    }
    if (clip) cmd.clip = clip;
    return;
  }
  if (image.type == Image::Type::Sliced && image.sprite()) {
    const auto& sprite = *image.sprite();
    const Vector4 b = sprite.border();  // left, bottom, right, top in sprite pixels
    if (b.x + b.y + b.z + b.w > 0) {
      // Rect units per sprite pixel: 100 pixels per unit with multiplier 1 gives 1, 200 gives 0.5.
      // The floor of 0.01 avoids dividing by a zero multiplier.
      const float unit = 100.0f / sprite.pixelsPerUnit() / std::max(0.01f, image.pixelsPerUnitMultiplier);
      // The outer columns keep the border's size and the middle takes the rest: a width of 300
      // with borders of 20 splits into 20, 260 and 20.
      const float xs[4] = {rect.xMin(), rect.xMin() + b.x * unit, rect.xMax() - b.z * unit, rect.xMax()};
      const float ys[4] = {rect.yMin(), rect.yMin() + b.y * unit, rect.yMax() - b.w * unit, rect.yMax()};
      const Rect px = sprite.rect();
      // The same cuts as fractions of the sprite, which Lerp scales into its uv rect: a border of
      // 16 on a 64 pixel sprite cuts at 0.25 and 0.75.
      const float us[4] = {0, b.x / px.width, 1 - b.z / px.width, 1};
      const float vs[4] = {0, b.y / px.height, 1 - b.w / px.height, 1};
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
          if (i == 1 && j == 1 && !image.fillCenter) continue;
          Quad(list, map, Rect::MinMaxRect(xs[i], ys[j], xs[i + 1], ys[j + 1]),
               Lerp(uv, us[i], vs[j], us[i + 1], vs[j + 1]), color, texture, clip);
        }
      return;
    }
  }
  if (image.type == Image::Type::Tiled && image.sprite()) {
    // Whole tiles from the bottom-left corner; the last column and row are cut, uv cut with them.
    const auto& sprite = *image.sprite();
    const float unit = 100.0f / sprite.pixelsPerUnit() / std::max(0.01f, image.pixelsPerUnitMultiplier);
    const float tw = sprite.rect().width * unit, th = sprite.rect().height * unit;
    // A huge count (tiny tiles in a big rect) would flood the frame; stretch instead.
    if (tw > 0 && th > 0 && rect.width / tw * (rect.height / th) <= 4096) {
      // The small tolerance stops rounding in the summed position from adding a sliver of a tile.
      // A width of 250 with tiles of 100 gives two whole tiles and one of 50 with uv cut at 0.5.
      for (float y = rect.yMin(); y < rect.yMax() - 0.001f; y += th)
        for (float x = rect.xMin(); x < rect.xMax() - 0.001f; x += tw) {
          const float w = std::min(tw, rect.xMax() - x), h = std::min(th, rect.yMax() - y);
          Quad(list, map, Rect(x, y, w, h), Lerp(uv, 0, 0, w / tw, h / th), color, texture, clip);
        }
      return;
    }
  }
  Rect drawn = rect;
  if (image.preserveAspect && image.sprite()) {
    const Rect px = image.sprite()->rect();
    const float aspect = px.width / std::max(1.0f, px.height);
    // A rect wider than the sprite's shape limits by height, otherwise by width; the result is
    // centred on the other axis. A square sprite in a 200 by 100 rect is drawn 100 by 100,
    // starting 50 in.
    if (rect.width / std::max(0.001f, rect.height) > aspect) {
      const float w = rect.height * aspect;
      drawn = Rect(rect.center().x - w / 2, rect.y, w, rect.height);
    } else {
      const float h = rect.width / aspect;
      drawn = Rect(rect.x, rect.center().y - h / 2, rect.width, h);
    }
  }
  Quad(list, map, drawn, uv, color, texture, clip);
}

// Works on glyph boxes already laid out in the text's local space. A sprite becomes one quad,
// neighbouring characters with the same look are merged into one string, and other element kinds
// are skipped without counting as visible.
void DrawText(DrawList& list, const Text& text, const Mapper& map, float alpha, Color tint,
              const std::optional<Rect>& clip) {
  const auto& glyphs = text.glyphs();
  // Pixels covered by one local unit along y; it turns font sizes and box widths, which are local
  // lengths, into pixels.
  const float scale = (map({0, 1}) - map({0, 0})).magnitude();
  int visible = 0;
  std::size_t i = 0;
  auto colorOf = [&](Color c) {
    return ToColor32({c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a * alpha});
  };
  while (i < glyphs.size()) {
    const TextGlyph& g = glyphs[i];
    if (visible >= text.maxVisibleCharacters) break;
    if (g.element.kind == TextElement::Kind::Sprite) {
      ++visible;
      // An explicit sprite colour wins, then the text colour when the sprite is tinted, else white
      // leaves the picture unchanged.
      Color c = g.element.spriteColor.value_or(g.element.spriteTint ? g.element.color : Color::white());
      auto sprite = Sprites::Get(g.element.spriteName);
      Quad(list, map, g.box, sprite ? sprite->uvRect() : Rect(0, 0, 1, 1), colorOf(c),
           sprite ? std::shared_ptr<const Texture>(sprite->texture()) : nullptr, clip);
      ++i;
      continue;
    }
    if (g.element.kind != TextElement::Kind::Char) {
      ++i;
      continue;
    }
    // A run: same line and look, drawn as one string.
    std::string run;
    std::size_t j = i;
    float right = g.box.xMax();
    // The first pass compares `g` with itself, and the limit was checked above, so a run holds at
    // least one glyph and `i = j` below moves forward.
    while (j < glyphs.size() && visible < text.maxVisibleCharacters) {
      const TextGlyph& h = glyphs[j];
      if (h.element.kind != TextElement::Kind::Char || h.line != g.line ||
          h.element.color != g.element.color || h.element.size != g.element.size ||
          h.element.underline != g.element.underline || h.element.strikethrough != g.element.strikethrough ||
          h.element.voffset != g.element.voffset || h.element.bold != g.element.bold ||
          h.element.italic != g.element.italic)
        break;
      run += engine::text::EncodeUtf8(h.element.codepoint);
      right = h.box.xMax();
      ++visible;
      ++j;
    }
    const Color32 c = colorOf(g.element.color);
    const Vector2 topLeft = map({g.box.xMin(), g.box.yMax()});
    auto& cmd = list.AddText(run, topLeft, g.element.size * scale, c);
    cmd.style = (g.element.bold ? DrawCommand::Bold : 0) | (g.element.italic ? DrawCommand::Italic : 0);
    // A backend's font is narrower or wider than the measure: it places the run in its measured box as the
    // text is aligned, so centred and right-aligned lines stay so on screen.
    cmd.boxWidth = (right - g.box.xMin()) * scale;
    // The remainder 0, 1 or 2 becomes 0, 0.5 or 1: an alignment value of 4 gives 1 and so 0.5.
    cmd.align = static_cast<float>(static_cast<int>(text.alignment) % 3) * 0.5f;
    if (clip) cmd.clip = clip;
    // These lengths stay in local units, unlike the command above, because the decorations get
    // `map` to convert them.
    TextDecorationRun lines;
    lines.left = g.box.xMin();
    lines.right = right;
    lines.baseline = g.baseline;
    lines.size = g.element.size;
    lines.underline = g.element.underline;
    lines.strikethrough = g.element.strikethrough;
    lines.color = c;
    if (g.element.strikeColor) lines.strikeColor = colorOf(*g.element.strikeColor);
    AddTextDecorations(list, lines, map, clip);
    i = j;
  }
}

}  // namespace

// Rewinds the thread's buffers, gathers groups from the root canvases, sorts them and copies their
// items out in order. The item pointers are plain, so the list must not be used after a graphic or
// canvas in it is destroyed.
const std::vector<DrawItem>& CollectDrawOrder() {
  DrawOrderBuffers& b = Buffers();
  b.used = 0;
  int order = 0;
  CanvasUpdateRegistry::RootCanvases(b.roots);
  for (Canvas* root : b.roots) {
    const int key[4] = {root->renderMode == RenderMode::ScreenSpaceOverlay ? 1 : 0,
                        SortingLayers::ValueOf(root->sortingLayerID), root->sortingOrder, order++};
    Visit(root->transform(), NewGroup(b, root, key), b, std::nullopt, order);
  }
  // A stable insertion sort of the group indices by key: groups are few, and it needs no buffer.
  b.sorted.clear();
  for (std::size_t i = 0; i < b.used; ++i) {
    const int* key = b.groups[i].key;
    auto at = b.sorted.end();
    while (at != b.sorted.begin()) {
      const int* before = b.groups[*(at - 1)].key;
      // Only a strictly smaller key moves ahead: (0, 0, 1, 1) passes (0, 0, 5, 0), as the third
      // element decides before the visit number is reached.
      if (!std::lexicographical_compare(key, key + 4, before, before + 4)) break;
      --at;
    }
    b.sorted.insert(at, i);
  }
  b.items.clear();
  int groupIndex = 0;
  for (const std::size_t index : b.sorted) {
    // Depth restarts in each group, so it compares only between items of the same group. An empty
    // group still uses up a group number.
    int depth = 0;
    for (DrawItem& item : b.groups[index].items) {
      item.depth = depth++;
      item.group = groupIndex;
      b.items.push_back(item);
    }
    ++groupIndex;
  }
  return b.items;
}

// Fully transparent graphics add no command. The canvas renderer tint and the group alpha multiply
// into the colour on each path, so controls can fade a graphic without changing its own colour.
void DrawGraphic(DrawList& list, const DrawItem& item) {
  Graphic& g = *item.graphic;
  const float alpha = CanvasGroup::EffectiveAlpha(g.transform());
  if (alpha <= 0) return;
  const Camera* camera = item.sortCanvas ? item.sortCanvas->EventCamera() : nullptr;
  const Mapper map{g.rectTransform(), camera, static_cast<float>(list.height)};
  std::optional<Rect> clip;
  if (item.clip)
    clip = Rect(item.clip->x, static_cast<float>(list.height) - item.clip->yMax(), item.clip->width,
                item.clip->height);
  const Color tint = g.canvasRendererColor;
  if (auto* text = dynamic_cast<Text*>(&g)) {
    DrawText(list, *text, map, alpha, tint, clip);
    return;
  }
  const Color c = g.color();
  const Color32 color = ToColor32({c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a * alpha});
  if (auto* image = dynamic_cast<Image*>(&g)) {
    DrawImage(list, *image, map, color, clip);
    return;
  }
  // Any other graphic draws the mesh it filled, its vertex colours times the tint and group alpha.
  const VertexHelper& mesh = g.mesh();
  if (mesh.indices.empty()) return;
  DrawCommand& cmd = list.AddRect(Rect(0, 0, 0, 0), color);
  cmd.vertices.clear();
  // Indices are copied as they are, so the loop below has to push exactly one vertex per mesh
  // vertex, in the same order.
  cmd.indices = mesh.indices;
  for (const UIVertex& v : mesh.vertices) {
    const Vector2 p = map({v.position.x, v.position.y});
    const Color vc{v.color.r * tint.r, v.color.g * tint.g, v.color.b * tint.b, v.color.a * tint.a * alpha};
    cmd.vertices.push_back({p.x, p.y, ToColor32(vc), v.uv0.x, v.uv0.y});
  }
  if (clip) cmd.clip = clip;
}

}  // namespace engine::ui
