#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Object.h"

namespace engine {

enum class IndexFormat { UInt16, UInt32 };

// Vertices with optional uv and colours, and triangles per submesh.
class Mesh final : public Object {
 public:
  static std::shared_ptr<Mesh> Create(std::string name = {});
  explicit Mesh(std::string name = {}) : Object(std::move(name)) {}
  Mesh(const Mesh& other) = default;

  std::vector<Vector3> vertices;
  std::vector<Vector2> uv;
  std::vector<Color> colors;
  IndexFormat indexFormat = IndexFormat::UInt16;
  bool isReadable = true;

  int subMeshCount() const { return static_cast<int>(subMeshes_.size()); }
  void SetSubMeshCount(int count) { subMeshes_.resize(static_cast<std::size_t>(count < 0 ? 0 : count)); }
  const std::vector<std::int32_t>& GetTriangles(int submesh) const;
  // Throws ArgumentError for indices past the vertices or, with 16-bit indices, above 65535.
  void SetTriangles(std::vector<std::int32_t> triangles, int submesh, bool calculateBounds = true);
  std::vector<std::int32_t> triangles() const;
  int vertexCount() const { return static_cast<int>(vertices.size()); }

  const Bounds& bounds() const { return bounds_; }
  void SetBounds(const Bounds& b) { bounds_ = b; }
  void RecalculateBounds();
  void Clear();

 private:
  std::vector<std::vector<std::int32_t>> subMeshes_;
  Bounds bounds_;
};

struct CombineInstance {
  std::shared_ptr<const Mesh> mesh;
  int subMeshIndex = 0;
  Matrix4x4 transform = Matrix4x4::identity();
};

// Joins the parts into `target`: one submesh, or one per part when not merging. Positions go through each
// part's matrix unless `useMatrices` is false.
void CombineMeshes(Mesh& target, const std::vector<CombineInstance>& parts, bool mergeSubMeshes = true,
                   bool useMatrices = true);

// Simple shapes for placeholders: a unit quad in the XY plane and a unit cube, both centred.
std::shared_ptr<Mesh> MakeQuadMesh();
std::shared_ptr<Mesh> MakeCubeMesh();

}  // namespace engine
