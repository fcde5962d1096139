/*
 * Carries out a frame as BeginFrame(), its Draw() calls, EndFrame() and, unless it is direct,
 * CopyToWindow(). Draw() binds a preview's surface or the screen, clears it, uploads the vertices
 * and issues each call whose state Apply() can set. Multisampled passes collect in a surface of
 * their own, which is resolved into the output before the next flat screen pass or at the end of
 * the frame. Previews stay cached by texture and are drawn again only when the fingerprint of
 * their pass changes.
 */
#include "engine/window/GlDevice.h"

#include <algorithm>
#include <string_view>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/render/RenderTexture.h"

namespace engine {
namespace {

/// A preview's surface grows in steps, so that a popup that swells does not make a new one in each frame.
constexpr int kPreviewSizeStep = 64;
/// A preview that nobody has looked at for this long gives its memory back.
constexpr int kPreviewIdleFrames = 120;

/// A software renderer frees megabytes after each frame and takes them again in the next. If the allocator
/// returns them to the system in between, that costs up to 2 ms a frame.
void KeepFreedMemory() {
#ifdef __GLIBC__
  // Up to 24 MiB of free memory at the top of the heap stays with the process.
  mallopt(M_TRIM_THRESHOLD, 24 << 20);
  // Blocks below 2 MiB come from the heap. Mapped blocks go back to the system as soon as they are
  // freed.
  mallopt(M_MMAP_THRESHOLD, 2 << 20);
#endif
}

int RoundUpToStep(int size) {
  // 64 stays 64, and 65 becomes 128.
  return (size + kPreviewSizeStep - 1) / kPreviewSizeStep * kPreviewSizeStep;
}

void Fit(std::optional<GlSurface>& surface, GlSurface::Kind kind, int width, int height, GLenum format) {
  // Only the size is compared, so a given surface must be asked for with the same kind and format
  // each time.
  if (!surface || surface->Width() != width || surface->Height() != height) {
    surface.emplace(kind, width, height, format);
  }
}

/// Equal for passes that give the same picture.
std::size_t Fingerprint(const Pass& pass) {
  std::size_t hash = 0;
  const auto add = [&hash](const auto& values) {
    const auto bytes = std::as_bytes(std::span(values));
    hash = hash * 31 +
           std::hash<std::string_view>()({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
  };
  add(std::array{pass.viewport});
  add(std::array{Pixel::From(pass.clearColor.value_or(Color{}))});
  add(pass.Vertices());
  for (const DrawCall& call : pass.Calls()) {
    const Texture* texture = call.state.texture;
    add(call.indices);
    add(std::array{texture});
    // The revision tells apart two states of a texture that changed at the same address.
    add(std::array{texture ? texture->Revision() : 0, static_cast<std::uint32_t>(call.state.program)});
  }
  return hash;
}

void SetEnabled(GLenum feature, bool enabled) {
  (enabled ? glEnable : glDisable)(feature);
}

void Scissor(const PixelBox& box) {
  glEnable(GL_SCISSOR_TEST);
  glScissor(box.x, box.y, box.width, box.height);
}

void ClearToBlack() {
  // The scissor also limits clears, so it has to be off to reach the whole surface.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

void Copy(GLuint from, GLuint to, const PixelBox& size, int left) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  glDisable(GL_SCISSOR_TEST);
  // OpenGL ES 3.0 resolves a multisampled surface only between equal rectangles, so `left` must be
  // 0 for such a source.
  glBlitFramebuffer(0, 0, size.width, size.height, left, 0, left + size.width, size.height,
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

std::vector<Pixel> ReadPixels(GLuint framebuffer, int width, int height) {
  std::vector<Pixel> pixels(static_cast<std::size_t>(width) * height);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // OpenGL hands out the bottom row first, so the rows are mirrored in place. Of five rows, 0 and
  // 1 trade places with 4 and 3, and the middle one stays.
  for (std::ptrdiff_t row = 0; row < height / 2; ++row) {
    const auto bottom = pixels.begin() + row * width;
    std::swap_ranges(bottom, bottom + width, pixels.end() - (row + 1) * width);
  }
  return pixels;
}

}  // namespace

GlDevice::GlDevice() {
  KeepFreedMemory();

  // A multisampled surface can only be resolved into one of the same format.
  GLint alphaBits = 0;
  glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
  screenFormat = alphaBits > 0 ? GL_RGBA8 : GL_RGB8;

  // The attribute pointers remember the buffer bound here, so Draw() can refill it without setting
  // them again.
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
  const auto attribute = [](GLuint location, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Bytes are normalised, so that 255 arrives in the shader as 1.
    glVertexAttribPointer(location, 4, type, type != GL_FLOAT, sizeof(PassVertex),
                          reinterpret_cast<void*>(offset));
  };
  attribute(GlPrograms::kPosition, GL_FLOAT, offsetof(PassVertex, position));
  attribute(GlPrograms::kDetail, GL_FLOAT, offsetof(PassVertex, detail));
  attribute(GlPrograms::kColor, GL_UNSIGNED_BYTE, offsetof(PassVertex, color));
  // Expects colours that are already multiplied by their alpha.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_DITHER);
}

void GlDevice::BeginFrame(int width, int height, bool direct) {
  screen = {0, 0, width, height};
  // Needs the new screen size, and comes before the resets so that its triangle counts neither in
  // the statistics nor as the start of the screen.
  WarmUp();
  screenBegun = false;
  stats = {};
  textures.ForgetDead();
  // Drawing or showing a preview sets its count back to 0, so it goes at the 121st frame begun
  // since its last use.
  previews.Sweep([](Preview& preview) { return ++preview.idleFrames > kPreviewIdleFrames; });
  if (direct) {
    ownScreen.reset();
  } else {
    Fit(ownScreen, GlSurface::Kind::Flat, width, height, screenFormat);
  }
}

void GlDevice::EndFrame() {
  // An empty pass draws nothing, but binding the screen for it resolves a waiting multisampled
  // picture and blackens a screen that nothing was drawn on.
  BindScreen(Pass());
}

void GlDevice::CopyToWindow(int left) {
  if (ownScreen) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    ClearToBlack();
    Copy(ownScreen->Framebuffer(), 0, screen, left);
  }
}

void GlDevice::Draw(const Pass& pass) {
  if (pass.viewport.Empty() || (pass.target && !BindPreview(pass))) {
    return;
  }
  if (!pass.target) {
    BindScreen(pass);
  }
  glViewport(pass.viewport.x, pass.viewport.y, pass.viewport.width, pass.viewport.height);
  Clear(pass);
  SetEnabled(GL_DEPTH_TEST, pass.hasDepth);
  // Asks for new storage in each pass, so the driver need not wait for earlier draws that still
  // read the old contents.
  glBufferData(GL_ARRAY_BUFFER, pass.Vertices().size_bytes(), pass.Vertices().data(), GL_STREAM_DRAW);
  for (const DrawCall& call : pass.Calls()) {
    if (!call.indices.empty() && Apply(call.state, pass)) {
      // The indices come straight from the caller's memory, which works only while no element
      // array buffer is bound.
      glDrawElements(GL_TRIANGLES, call.indices.size(), GL_UNSIGNED_INT, call.indices.data());
      ++stats.drawCalls;
      stats.triangles += call.indices.size() / 3;
    }
  }
}

/// A driver compiles each state when it is first drawn with, which would stall the first frame of a fight. So
/// the frames after the very first each draw one unseen triangle in one of the states of a 3D view.
void GlDevice::WarmUp() {
  static const Texture blank(2, 2);
  static const DrawState kStates[] = {{Program::Plain, nullptr, true},
                                      {Program::Glossy, nullptr, true},
                                      {Program::Plain, nullptr, false},
                                      {Program::Glossy, nullptr, false},
                                      {Program::Textured, &blank, false}};
  const size_t frame = framesBegun++;
  // Frame 0 is skipped, and frames 1 to 5 take the states 0 to 4.
  if (frame == 0 || frame > std::size(kStates)) {
    return;
  }
  Pass pass;
  pass.viewport = screen;
  pass.hasDepth = pass.multisampled = true;
  const std::span<PassVertex> corners = pass.AddVertices(3);
  corners[0] = {{0, 0, 0, 1}};
  corners[1] = {{0, 0.01f, 0, 1}};
  corners[2] = {{0.01f, 0, 0, 1}};
  pass.Triangles(kStates[frame - 1]) = {0, 1, 2};
  Draw(pass);
  // Nothing is left to resolve, so the triangle never gets from the multisampled surface to the
  // output.
  unresolved = false;
}

bool GlDevice::BindPreview(const Pass& pass) {
  Preview& preview = previews[pass.target->Id()];
  preview.idleFrames = 0;
  const std::size_t fingerprint = Fingerprint(pass);
  // A new entry has a fingerprint but no surface yet, so equal fingerprints alone do not prove
  // that there is a picture.
  if (preview.surface && preview.fingerprint == fingerprint) {
    return false;
  }
  preview.fingerprint = fingerprint;
  // The surface is rounded up, so the part that holds the picture has to be remembered.
  preview.used = pass.viewport;
  Fit(preview.surface, GlSurface::Kind::Sampled, RoundUpToStep(pass.viewport.width),
      RoundUpToStep(pass.viewport.height), GL_RGBA8);
  glBindFramebuffer(GL_FRAMEBUFFER, preview.surface->Framebuffer());
  ++stats.previews;
  stats.previewPixels += pass.viewport.width * pass.viewport.height;
  return true;
}

void GlDevice::BindScreen(const Pass& pass) {
  if (pass.multisampled) {
    Fit(multisampled, GlSurface::Kind::Multisampled, screen.width, screen.height, screenFormat);
    unresolved = true;
  } else if (unresolved) {
    // Puts the 3D picture beneath the flat pass that follows. The copy spans the whole screen and
    // replaces flat drawing from earlier in the frame, so multisampled passes belong first.
    Copy(multisampled->Framebuffer(), Output(), screen, 0);
    unresolved = false;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, pass.multisampled ? multisampled->Framebuffer() : Output());
  // The first pass of a frame blackens what it would leave uncleared, or remains of an older frame
  // would show around it.
  if (!screenBegun && !(pass.clearColor && pass.viewport == screen)) {
    ClearToBlack();
  }
  screenBegun = true;
}

void GlDevice::Clear(const Pass& pass) {
  // A clear of the whole surface is much faster than one through the scissor.
  if (pass.target || pass.viewport == screen) {
    glDisable(GL_SCISSOR_TEST);
  } else {
    Scissor(pass.viewport);
  }
  if (pass.clearColor) {
    const Color& color = *pass.clearColor;
    // Previews keep their transparency, with the colour multiplied by it: red at half alpha clears
    // to (0.5, 0, 0, 0.5). The screen is always cleared opaque.
    const float alpha = pass.target ? color.a : 1;
    glClearColor(color.r * alpha, color.g * alpha, color.b * alpha, alpha);
  }
  // The depth mask also governs clears, and the last translucent call may have left it off.
  glDepthMask(GL_TRUE);
  glClear((pass.clearColor ? GL_COLOR_BUFFER_BIT : 0) | (pass.hasDepth ? GL_DEPTH_BUFFER_BIT : 0));
}

bool GlDevice::Apply(const DrawState& state, const Pass& pass) {
  programs.Select(state.program);
  if (state.program == Program::Preview) {
    Preview& preview = previews[state.texture->Id()];
    // A preview that was never drawn has no picture, and one cannot be sampled while it is itself
    // being drawn on.
    if (!preview.surface || state.texture == pass.target) {
      return false;
    }
    preview.idleFrames = 0;
    glBindTexture(GL_TEXTURE_2D, preview.surface->ColorTexture());
    programs.SetPreviewSize({preview.used.width, preview.used.height},
                            {preview.surface->Width(), preview.surface->Height()});
  } else if (state.texture) {
    textures.Bind(*state.texture);
  }
  // The viewport already bounds the triangles, so an equal clip needs no scissor.
  if (state.clip && *state.clip != pass.viewport) {
    Scissor(*state.clip);
  } else {
    glDisable(GL_SCISSOR_TEST);
  }
  SetEnabled(GL_BLEND, !state.opaque);
  // Translucent triangles are still tested against the depth but do not write it, so they hide
  // nothing that is drawn after them.
  glDepthMask(state.opaque);
  return true;
}

Texture GlDevice::ReadScreen() {
  // Reads the output only, so a multisampled picture has to be resolved by EndFrame() first.
  std::vector<Pixel> pixels = ReadPixels(Output(), screen.width, screen.height);
  for (Pixel& pixel : pixels) {
    pixel.a = 255;
  }
  return {screen.width, screen.height, std::move(pixels)};
}

Texture GlDevice::ReadPreview(const RenderTexture& texture) {
  const Preview& preview = previews[texture.Id()];
  if (!preview.surface) {
    return {1, 1};
  }
  const PixelBox& used = preview.used;
  return {used.width, used.height, ReadPixels(preview.surface->Framebuffer(), used.width, used.height)};
}

}  // namespace engine
