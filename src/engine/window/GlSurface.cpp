/*
 * Makes an off-screen framebuffer with colour storage and, for the kinds other than flat, depth as
 * well, then clears its colour to transparent. The framebuffer is bound before anything is
 * attached, because attachments go to whichever one is bound, and it stays bound for the drawing
 * that follows.
 */
#include "engine/window/GlSurface.h"

namespace engine {

GlSurface::GlSurface(Kind kind, int width, int height, GLenum format) : width(width), height(height) {
  const int samples = kind == Kind::Multisampled ? 4 : 0;
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  if (kind == Kind::Sampled) {
    glBindTexture(GL_TEXTURE_2D, texture.emplace());
    glTexStorage2D(GL_TEXTURE_2D, 1, format, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, *texture, 0);
  } else {
    Attach(color, GL_COLOR_ATTACHMENT0, format, samples);
  }
  if (kind != Kind::Flat) {
    Attach(depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, samples);
  }
  // A scissor box left on by earlier drawing would confine the clear to part of the surface.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
}

void GlSurface::Attach(std::optional<GlRenderbuffer>& buffer, GLenum attachment, GLenum format, int samples) {
  glBindRenderbuffer(GL_RENDERBUFFER, buffer.emplace());
  // Zero samples means ordinary single-sampled storage, so one call serves both cases.
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, *buffer);
}

}  // namespace engine
