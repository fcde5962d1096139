#pragma once

#include <GLES3/gl3.h>

namespace engine {

/// Owns the name of one object of the current context, which must also be current when this dies.
template <auto Generate, auto Delete>
class GlObject {
public:
  GlObject() { Generate(1, &name); }
  ~GlObject() { Delete(1, &name); }
  GlObject(const GlObject&) = delete;
  GlObject& operator=(const GlObject&) = delete;

  operator GLuint() const { return name; }

private:
  GLuint name = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlTexture = GlObject<glGenTextures, glDeleteTextures>;

}  // namespace engine
