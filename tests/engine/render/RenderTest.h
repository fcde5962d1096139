#pragma once

#include <cmath>

#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Painter.h"
#include "support/EngineTest.h"
#include "support/Pictures.h"

namespace engine {

/// Shows a list that the test fills.
class ListPainter : public Painter {
public:
  void Paint(std::vector<Sheet>& sheets) override { sheets.push_back(sheet); }

  DrawList list;
  Sheet sheet{&list};
};

/// A screen of 200 x 200 pixels, and a camera that shows x and y from -5 to 5 on white.
class RenderTest : public EngineTest {
protected:
  static constexpr Color kRed{1, 0, 0};
  static constexpr Color kGreen{0, 1, 0};
  static constexpr Color kBlue{0, 0, 1};

  RenderTest() {
    Resize(200, 200);
    camera = MakeCamera();
  }

  static Camera& MakeCamera(float x = 0) {
    Camera& made = Make<Camera>();
    made.orthographic = true;
    made.clearColor = kWhite;
    made.outlineWidth = 4 * 1920 / 200.f;
    made.transform().SetPosition({x, 0, -10});
    return made;
  }

  /// From -1 to 1, with hard edges.
  static std::shared_ptr<Mesh> Cube() {
    auto mesh = std::make_shared<Mesh>();
    for (int face = 0; face < 6; ++face) {
      Vec3 normal;
      normal[face / 2] = face % 2 == 0 ? 1 : -1;
      const Vec3 u = glm::abs(Vec3(normal.y, normal.z, normal.x));
      const Vec3 v = glm::cross(normal, u);
      for (const Vec3& corner : {-u - v, u - v, u + v, v - u}) {
        mesh->vertices.push_back({normal + corner, normal});
      }
      for (const int corner : {0, 1, 2, 0, 2, 3}) {
        mesh->indices.push_back(face * 4 + corner);
      }
    }
    return mesh;
  }

  template <class T = MeshRenderer>
  static T& MakeCube(Color tint, Vec3 position = {}, Blending blending = Blending::Opaque) {
    T& cube = Make<T>();
    cube.mesh = Cube();
    cube.material =
        std::make_shared<Material>(Material{.tint = tint, .shading = Shading::Unlit, .blending = blending});
    cube.transform().SetPosition(position);
    return cube;
  }

  /// The pixel of a picture that shows a point of the world.
  Pixel Seen(const Texture& picture, float x, float y) const {
    const Vec3 point = camera->WorldToScreenPoint({x, y, 0});
    return picture.At(static_cast<int>(point.x), picture.Height() - 1 - static_cast<int>(point.y));
  }

  Ref<Camera> camera;
};

}  // namespace engine
