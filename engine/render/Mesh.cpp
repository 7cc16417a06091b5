/*
 * Holds triangle lists per submesh over one shared vertex array, and builds meshes by joining
 * others or from fixed corner tables. Index checks run when triangles are set, against the
 * vertices present at that moment, so vertices have to be assigned first. Later changes to the
 * public vertex array neither repeat those checks nor refresh the bounds.
 */
#include "engine/render/Mesh.h"

#include "engine/Exception.h"

namespace engine {

std::shared_ptr<Mesh> Mesh::Create(std::string name) {
  return std::make_shared<Mesh>(std::move(name));
}

const std::vector<std::int32_t>& Mesh::GetTriangles(int submesh) const {
  if (submesh < 0 || submesh >= subMeshCount()) throw ArgumentOutOfRange("Mesh submesh index out of range");
  return subMeshes_[static_cast<std::size_t>(submesh)];
}

void Mesh::SetTriangles(std::vector<std::int32_t> triangles, int submesh, bool calculateBounds) {
  // All checks come before the first write, so a throw leaves the mesh as it was.
  if (submesh < 0) throw ArgumentOutOfRange("Mesh submesh index out of range");
  if (triangles.size() % 3 != 0) throw ArgumentError("Mesh triangles must come in threes.");
  for (auto index : triangles) {
    if (index < 0 || index >= vertexCount())
      throw ArgumentError("Mesh triangle index " + std::to_string(index) + " is past the " +
                          std::to_string(vertexCount()) + " vertices.");
    if (indexFormat == IndexFormat::UInt16 && index > 65535)
      throw ArgumentError("Mesh index above 65535 needs 32-bit indices.");
  }
  // Any gap is filled with empty submeshes: setting submesh 3 on a mesh that has one resizes to 4
  // and leaves 1 and 2 without triangles.
  if (submesh >= subMeshCount()) SetSubMeshCount(submesh + 1);
  subMeshes_[static_cast<std::size_t>(submesh)] = std::move(triangles);
  if (calculateBounds) RecalculateBounds();
}

std::vector<std::int32_t> Mesh::triangles() const {
  std::vector<std::int32_t> all;
  for (const auto& sub : subMeshes_) all.insert(all.end(), sub.begin(), sub.end());
  return all;
}

void Mesh::RecalculateBounds() {
  if (vertices.empty()) {
    bounds_ = Bounds();
    return;
  }
  // Starting from a real vertex keeps the origin out of the box: x values 2 and 6 give a box from
  // 2 to 6.
  Bounds b(vertices.front(), Vector3::zero());
  for (const auto& v : vertices) b.Encapsulate(v);
  bounds_ = b;
}

void Mesh::Clear() {
  vertices.clear();
  uv.clear();
  colors.clear();
  subMeshes_.clear();
  bounds_ = Bounds();
}

void CombineMeshes(Mesh& target, const std::vector<CombineInstance>& parts, bool mergeSubMeshes,
                   bool useMatrices) {
  // The result is built apart from the target because the target may itself be one of the parts
  // and must stay readable until the loop ends.
  Mesh combined;
  combined.indexFormat = target.indexFormat;
  std::vector<std::vector<std::int32_t>> subs;
  bool anyUv = false, anyColor = false;
  // If one part has uvs or colours, the joined arrays need an entry for each vertex, so parts
  // without them are padded below with zero uvs and white.
  for (const auto& part : parts)
    if (part.mesh) {
      anyUv = anyUv || !part.mesh->uv.empty();
      anyColor = anyColor || !part.mesh->colors.empty();
    }
  for (const auto& part : parts) {
    // Skipped parts add no submesh, so without merging the later submesh numbers move down and may
    // differ from the part numbers.
    if (!part.mesh || part.subMeshIndex < 0 || part.subMeshIndex >= part.mesh->subMeshCount()) continue;
    const Mesh& m = *part.mesh;
    // Indices shift by the vertices already joined: after a 4-vertex part, index 2 of the next
    // part becomes 6. The part's whole vertex array is copied even though only one of its
    // submeshes is used.
    const auto base = static_cast<std::int32_t>(combined.vertices.size());
    for (std::size_t i = 0; i < m.vertices.size(); ++i) {
      combined.vertices.push_back(useMatrices ? part.transform.MultiplyPoint3x4(m.vertices[i])
                                              : m.vertices[i]);
      if (anyUv) combined.uv.push_back(i < m.uv.size() ? m.uv[i] : Vector2::zero());
      if (anyColor) combined.colors.push_back(i < m.colors.size() ? m.colors[i] : Color::white());
    }
    std::vector<std::int32_t> tris;
    for (auto index : m.GetTriangles(part.subMeshIndex)) tris.push_back(base + index);
    if (mergeSubMeshes) {
      if (subs.empty()) subs.emplace_back();
      subs.front().insert(subs.front().end(), tris.begin(), tris.end());
    } else {
      subs.push_back(std::move(tris));
    }
  }
  // The format is only ever raised here; a target already using 32-bit indices keeps them.
  if (combined.vertices.size() > 65535) combined.indexFormat = IndexFormat::UInt32;
  target.vertices = std::move(combined.vertices);
  target.uv = std::move(combined.uv);
  target.colors = std::move(combined.colors);
  target.indexFormat = combined.indexFormat;
  // The vertices and index format are in place by now, as SetTriangles checks against both. Bounds
  // are left to one pass at the end.
  target.SetSubMeshCount(static_cast<int>(subs.size()));
  for (std::size_t i = 0; i < subs.size(); ++i)
    target.SetTriangles(std::move(subs[i]), static_cast<int>(i), false);
  target.RecalculateBounds();
}

std::shared_ptr<Mesh> MakeQuadMesh() {
  auto mesh = Mesh::Create("Quad");
  mesh->vertices = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
  mesh->uv = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  mesh->SetTriangles({0, 2, 1, 0, 3, 2}, 0);
  return mesh;
}

std::shared_ptr<Mesh> MakeCubeMesh() {
  auto mesh = Mesh::Create("Cube");
  const Vector3 corners[8] = {{-0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, -0.5f},
                              {-0.5f, 0.5f, -0.5f},  {-0.5f, -0.5f, 0.5f}, {0.5f, -0.5f, 0.5f},
                              {0.5f, 0.5f, 0.5f},    {-0.5f, 0.5f, 0.5f}};
  const int faces[6][4] = {{0, 1, 2, 3}, {5, 4, 7, 6}, {4, 0, 3, 7},
                           {1, 5, 6, 2}, {3, 2, 6, 7}, {4, 5, 1, 0}};
  std::vector<std::int32_t> tris;
  // Corners are repeated per face so that each face has its own uvs: 6 faces give 24 vertices and
  // 36 indices.
  for (const auto& f : faces) {
    const auto base = static_cast<std::int32_t>(mesh->vertices.size());
    for (int k = 0; k < 4; ++k) mesh->vertices.push_back(corners[f[k]]);
    mesh->uv.insert(mesh->uv.end(), {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    tris.insert(tris.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
  }
  mesh->SetTriangles(std::move(tris), 0);
  return mesh;
}

}  // namespace engine
