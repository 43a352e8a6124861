/*
 * Turns batches of quads into OpenGL ES 2 calls. The constructor links one program for each kind
 * of drawing and builds one index list that all batches share. For each batch, draw sets the
 * program, texture, blending, scissor, stencil and vertex pointers afresh, so no batch depends on
 * what the one before it left behind. Calls that draw, clear or read bind the target's framebuffer
 * themselves.
 */
#include "engine/render/GlDevice.h"

#include <algorithm>

#include <GLES2/gl2.h>

#include "engine/base/Log.h"

namespace cardhall {
namespace {

// The same numbers serve every program, so the arrays are enabled once and the pointers do not
// depend on the program in use.
enum Attribute : GLuint { kPosition, kTexCoord, kColor };

// Positions arrive in pixels and scale is 2 divided by the target's size: on a target 800 wide, x
// = 400 becomes 400 * 2 / 800 - 1 = 0, the middle of clip space.
constexpr const char* kVertexShader = R"(
  attribute vec2 position;
  attribute vec2 texCoord;
  attribute vec4 color;
  uniform vec2 scale;
  varying vec2 at;
  varying vec4 tint;
  void main() {
    gl_Position = vec4(position * scale - 1.0, 0.0, 1.0);
    at = texCoord;
    tint = color;
  })";

// Goes in front of each fragment shader. The language has no default float precision there and
// high precision is optional, so one must be chosen.
constexpr const char* kFragmentPrelude = R"(
  #ifdef GL_FRAGMENT_PRECISION_HIGH
  precision highp float;
  #else
  precision mediump float;
  #endif
  uniform sampler2D picture;
  uniform float threshold;
  varying vec2 at;
  varying vec4 tint;
  )";

// Indexed by Shader, so the order must match that enumeration. The last one discards pixels at or
// below the threshold, which keeps them from changing the stencil: a picture alpha of 0.5 under a
// tint alpha of 0.5 gives 0.25 and is dropped at a threshold of 0.3.
constexpr std::array kFragmentShaders{
    "void main() { gl_FragColor = tint; }",
    "void main() { gl_FragColor = texture2D(picture, at) * tint; }",
    "void main() { if (texture2D(picture, at).a * tint.a <= threshold) discard; gl_FragColor = tint; }",
};

void attachShader(GLuint program, GLenum kind, std::initializer_list<const char*> sources) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, static_cast<GLsizei>(sources.size()), sources.begin(), nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // Only marks the shader for deletion; it lives on for as long as the program has it attached.
  glDeleteShader(shader);
}

GLuint linkProgram(const char* fragmentShader) {
  const GLuint program = glCreateProgram();
  attachShader(program, GL_VERTEX_SHADER, {kVertexShader});
  attachShader(program, GL_FRAGMENT_SHADER, {kFragmentPrelude, fragmentShader});
  // Locations take effect at the next link, so they are bound before glLinkProgram.
  glBindAttribLocation(program, kPosition, "position");
  glBindAttribLocation(program, kTexCoord, "texCoord");
  glBindAttribLocation(program, kColor, "color");
  glLinkProgram(program);

  GLint isLinked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
  // A shader that failed to compile shows up here too, because its program cannot link. The
  // failure is logged and the program's id is returned all the same.
  if (!isLinked) {
    std::array<char, 512> reason{};
    glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
    log::error("a shader does not link: {}", reason.data());
  }
  return program;
}

GLenum toGl(BlendFactor factor) {
  switch (factor) {
    case BlendFactor::Zero: return GL_ZERO;
    case BlendFactor::One: return GL_ONE;
    case BlendFactor::SourceColor: return GL_SRC_COLOR;
    case BlendFactor::SourceAlpha: return GL_SRC_ALPHA;
    case BlendFactor::OneMinusSourceAlpha: return GL_ONE_MINUS_SRC_ALPHA;
    case BlendFactor::DestinationColor: return GL_DST_COLOR;
    case BlendFactor::DestinationAlpha: return GL_DST_ALPHA;
  }
  return GL_ONE;
}

void setEnabled(GLenum capability, bool isEnabled) { (isEnabled ? glEnable : glDisable)(capability); }

PixelBox boxOf(const RenderTarget& target) {
  const Rect rect{target.origin, target.size};
  return {static_cast<int>(rect.left()), static_cast<int>(rect.bottom()), static_cast<int>(rect.right()),
          static_cast<int>(rect.top())};
}

void useBlend(BlendFunc blendFunc) {
  // With blending off the source's alpha is written as it is, which the separate alpha factors
  // below would not do for kReplace.
  setEnabled(GL_BLEND, blendFunc != blend::kReplace);
  // Whatever happens to the colours, what is opaque stays so.
  glBlendFuncSeparate(toGl(blendFunc.source), toGl(blendFunc.destination), GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void useScissor(const PixelBox& box, const PixelBox& viewport) {
  // A default box means no clipping. The box is relative to the viewport while GL counts from the
  // framebuffer's corner, hence the offset.
  setEnabled(GL_SCISSOR_TEST, box != PixelBox{});
  glScissor(viewport.left + box.left, viewport.bottom + box.bottom, box.right - box.left, box.top - box.bottom);
}

// Each nested clip is one level in the stencil buffer. Opening at depth 1 raises pixels from 1 to
// 2, testing at depth 2 draws only on those, and the remaining pass at depth 2 lowers them to 1
// again. A raised pixel no longer equals the depth, so overlapping quads of one mask raise it just
// once. Colours are written only in the test pass.
void useStencil(StencilPass pass, int depth) {
  const bool isTest = pass == StencilPass::Test;
  setEnabled(GL_STENCIL_TEST, !isTest || depth > 0);
  glStencilFunc(GL_EQUAL, depth, 0xFF);
  glStencilOp(GL_KEEP, GL_KEEP, isTest ? GL_KEEP : pass == StencilPass::Open ? GL_INCR : GL_DECR);
  glColorMask(isTest, isTest, isTest, isTest);
}

// The pointers start at the batch's own first vertex, so its indices count from zero. They are
// addresses in client memory, so the quads must stay in place until the draw call returns. Colour
// bytes are normalised from 0..255 to 0..1.
void useVertices(const Vertex& first) {
  glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.position);
  glVertexAttribPointer(kTexCoord, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &first.texCoord);
  glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &first.color);
}

}  // namespace

GlDevice::GlDevice() {
  for (int shader = 0; shader < kShaderCount; ++shader) {
    const GLuint id = linkProgram(kFragmentShaders[shader]);
    programs_[shader] = {id, glGetUniformLocation(id, "scale"), glGetUniformLocation(id, "threshold")};
  }
  for (std::size_t quad = 0; quad < QuadQueue::kCapacity; ++quad) {
    // Two triangles share the edge between corners 1 and 2; quad 1 gives 4, 5, 6, 6, 5, 7. Sixteen
    // bits can number the corners of at most 16384 quads.
    for (const int corner : {0, 1, 2, 2, 1, 3}) indices_.push_back(static_cast<std::uint16_t>(quad * 4 + corner));
  }
  for (const GLuint attribute : {kPosition, kTexCoord, kColor}) glEnableVertexAttribArray(attribute);
  glDisable(GL_DITHER);
}

void GlDevice::clear(const RenderTarget& target, Pixel color) {
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
  // glClear obeys the scissor and the colour mask, and the last batch drawn may have left either
  // of them restrictive.
  glDisable(GL_SCISSOR_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  const auto level = [](std::uint8_t channel) { return static_cast<float>(channel) / 255; };
  glClearColor(level(color.r), level(color.g), level(color.b), level(color.a));
  glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

Image GlDevice::readPixels(const RenderTarget& target) {
  const PixelBox box = boxOf(target);
  const int width = box.right - box.left;
  const int height = box.top - box.bottom;
  Image image(width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
  glReadPixels(box.left, box.bottom, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels().data());
  // GL returns the bottom row first, so rows are swapped from the outside in. With a height of 5,
  // rows 0 and 4 and rows 1 and 3 change places and row 2 stays.
  for (int y = 0; y < height / 2; ++y) {
    std::swap_ranges(&image.at(0, y), &image.at(0, y) + width, &image.at(0, height - 1 - y));
  }
  return image;
}

RenderTarget GlDevice::createTarget(Texture& texture) {
  RenderTarget target{.size = texture.getSize()};
  texture.load();
  glGenFramebuffers(1, &target.framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.id_, 0);
  // The new framebuffer is still bound here; draw, clear and readPixels bind the one they need.
  return target;
}

void GlDevice::destroyTarget(const RenderTarget& target) { glDeleteFramebuffers(1, &target.framebuffer); }

void GlDevice::draw(const RenderTarget& target, std::span<const Quad> quads,
                    std::span<const QuadQueue::Batch> batches) {
  const PixelBox viewport = boxOf(target);
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
  glViewport(viewport.left, viewport.bottom, viewport.right - viewport.left, viewport.top - viewport.bottom);
  for (const auto& [material, filter, area, first, count] : batches) {
    useProgram(material, target);
    if (material.texture) useTexture(*material.texture, filter);
    useBlend(material.blendFunc);
    useScissor(material.scissor, viewport);
    useStencil(material.stencilPass, material.stencilDepth);
    useVertices(quads[first][0]);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * 6), GL_UNSIGNED_SHORT, indices_.data());
  }
}

void GlDevice::useProgram(const Material& material, const RenderTarget& target) {
  // At a threshold of 1 the mask shader would discard every pixel, so the textured one is used and
  // the whole quad opens.
  const bool isMask = material.stencilPass == StencilPass::Open && material.alphaThreshold < 1;
  const Program& program = programs_[!material.texture ? kPlain : isMask ? kMask : kTextured];
  glUseProgram(program.id);
  glUniform2f(program.scale, 2 / target.size.width, 2 / target.size.height);
  // A program that does not use the threshold may report its location as -1, which GL ignores.
  glUniform1f(program.threshold, material.alphaThreshold);
}

void GlDevice::useTexture(Texture& texture, Filter filter) {
  glBindTexture(GL_TEXTURE_2D, texture.id_);
  // GL keeps the filter with the texture, so it is set only when it differs from the one last
  // applied.
  if (std::exchange(texture.appliedFilter_, filter) == filter) return;
  for (const GLenum direction : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
    glTexParameteri(GL_TEXTURE_2D, direction, filter == Filter::Linear ? GL_LINEAR : GL_NEAREST);
  }
}

}  // namespace cardhall
