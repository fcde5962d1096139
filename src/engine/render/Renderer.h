#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Pass.h"
#include "engine/render/View.h"

namespace engine {

/// The base of all that cameras see in 3D. An override of OnActivate must call this one.
class Renderer : public Behaviour {
public:
  std::shared_ptr<const Material> material;  ///< Null looks like a default Material.
  Color color{1, 1, 1, 1};                   ///< Multiplies the whole surface, trims too.
  /// Among things that are not opaque, a higher one covers a lower one at any distance.
  int sortingOrder = 0;

  const Material& Look() const;

  virtual bool IsOpaque() const { return Look().blending == Blending::Opaque; }

  /// Gets ready for a frame that is drawn, and says where in the world it will be.
  virtual BoundingSphere Prepare() = 0;
  /// Adds its triangles for one camera that sees it, after Prepare.
  virtual void Draw(const View& view, Pass& pass) const = 0;

protected:
  void OnActivate() override;

  /// How the material is drawn when it is not glossy.
  DrawState FlatState() const;
  /// A surface colour as the material's blending needs it.
  Pixel Blendable(const Color& surface) const;
};

}  // namespace engine
