#pragma once

#include <array>

#include <GLES3/gl3.h>

#include "engine/render/Pass.h"

namespace engine {

/// The shader programs, each compiled when it is first needed.
class GlPrograms {
public:
  /// The locations of the members of PassVertex.
  enum Attribute { kPosition, kDetail, kColor };

  GlPrograms() = default;
  ~GlPrograms();
  GlPrograms(const GlPrograms&) = delete;
  GlPrograms& operator=(const GlPrograms&) = delete;

  void Select(Program program);
  /// For the preview program, once selected: how many texels hold the picture, and how many there are.
  void SetPreviewSize(Vec2 used, Vec2 whole) const;

private:
  std::array<GLuint, kProgramCount> programs{};
  GLint previewSize = -1;
};

}  // namespace engine
