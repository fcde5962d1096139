/*
 * Holds a GL copy of each texture that gets bound and brings it up to date at that moment.
 * Revisions decide the work: a new copy gets its storage and all pixels, a stale one only its
 * newer rows.
 */
#include "engine/window/GlTextures.h"

namespace engine {
namespace {

void Create(const Texture& texture) {
  const GLint wrap = texture.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  texture.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
               texture.Pixels().data());
}

void UploadRowsAfter(const Texture& texture, std::uint32_t revision) {
  for (int first = 0; first < texture.Height(); ++first) {
    // Joins neighbouring newer rows into one upload: if rows 2 to 4 are newer, first is 2 and end
    // is 5. Row 5 has just been found unchanged, so the loop may step past it.
    int end = first;
    while (end < texture.Height() && texture.RowRevision(end) > revision) {
      ++end;
    }
    if (end > first) {
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, texture.Width(), end - first, GL_RGBA, GL_UNSIGNED_BYTE,
                      &texture.Pixels()[static_cast<std::size_t>(first) * texture.Width()]);
    }
    first = end;
  }
}

}  // namespace

void GlTextures::Bind(const Texture& texture) {
  Copy& copy = copies[texture.Id()];
  glBindTexture(GL_TEXTURE_2D, copy.name);
  // An empty revision equals no number, so a new copy goes on to Create.
  if (copy.revision == texture.Revision()) {
    return;
  }
  if (copy.revision) {
    UploadRowsAfter(texture, *copy.revision);
  } else {
    Create(texture);
  }
  if (texture.mipmaps) {
    glGenerateMipmap(GL_TEXTURE_2D);
  }
  copy.revision = texture.Revision();
}

}  // namespace engine
