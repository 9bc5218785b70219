/*
 * Draws a DrawList with OpenGL ES 3, to the window or to an offscreen target that Capture reads
 * back. DrawInto clears the target, uploads the frame's vertices and indices, and submits its
 * batches in order, each with a program chosen by its number of textures, its effects and its
 * stencil use. Programs are built on first use and kept. The constructor needs a current GL
 * context and leaves a vertex array and two buffers bound, on which every later draw relies. On a
 * software renderer batches are split by texture and mipmaps are filtered more cheaply.
 */
#include "host/desktop/GlGraphics.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <bit>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace Host {

using namespace Engine;

namespace {

// Positions are in pixels of the frame with y upwards, and become clip coordinates from -1 to 1:
// in a frame 800 wide, x = 200 gives 200 / 800 * 2 - 1 = -0.5. Neither shader has a #version line,
// as MakeProgram puts it in front.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec3 aPlace;
layout(location = 3) in vec4 aColor;
layout(location = 4) in uvec2 aMode;
uniform vec2 uFrameSize;
out vec2 vUv;
out vec3 vPlace;
out vec4 vColor;
flat out uvec2 vMode;

void main() {
    gl_Position = vec4(aPosition / uFrameSize * 2.0 - 1.0, 0.0, 1.0);
    vUv = aUv;
    vPlace = aPlace;
    vColor = aColor;
    vMode = aMode;
})";

// The numbers of the effects are those of PixelEffect.
constexpr const char* kFragmentShader = R"(
precision highp float;
uniform sampler2D uTextures[TEXTURES];
in vec2 vUv;
in vec3 vPlace;
in vec4 vColor;
flat in uvec2 vMode;
out vec4 oColor;

// The bias keeps reduced pictures sharp.
#define READ(slot) texture(uTextures[slot], vUv, -0.4)
#define EITHER(slot) (vMode.x == uint(slot) ? READ(slot) : READ(slot + 1))

vec4 Read() {
#if TEXTURES == 1
    return READ(0);
#elif TEXTURES == 2
    return EITHER(0);
#else
    if (vMode.x < 2u) return EITHER(0);
#if TEXTURES == 8
    if (vMode.x >= 6u) return EITHER(6);
    if (vMode.x >= 4u) return EITHER(4);
#endif
    return EITHER(2);
#endif
}

vec4 Lighten(vec4 texel, float amount) { return vec4(mix(texel.rgb, texel.aaa, amount), texel.a); }

vec4 Decorate(vec4 texel) {
    float amount = vPlace.z;
    switch (vMode.y) {
        case 2u: return vec4(vec3(dot(texel.rgb, vec3(0.299, 0.587, 0.114))), texel.a);
        case 3u: return Lighten(texel, amount);
        case 4u: return texel.aaaa;
        case 5u: return texel * clamp((vPlace.x - amount * 1.02) * 50.0 + 1.0, 0.0, 1.0);
        case 6u: return texel * step(0.5 + atan(vPlace.x - 0.5, 0.5 - vPlace.y) / 6.2831853, amount);
        default: return Lighten(texel, amount * 0.7 * (1.0 - smoothstep(0.0, 0.2, abs(vPlace.x))));
    }
}

void main() {
    vec4 texel = Read();
    if (vMode.y == 1u) texel = vec4(clamp((texel.r - vPlace.x) * vPlace.y + 0.5, 0.0, 1.0));
#if DECORATED
    if (vMode.y > 1u) texel = Decorate(texel);
#endif
#if MASKING
    if (texel.a < 0.4) discard;
#endif
    oColor = texel * vColor;
})";

/// The bars beside a frame that does not fill the window: a dark slate.
constexpr float kBarColour[3] = {0.075F, 0.078F, 0.102F};

// Option bits of a program. This one compiles in Decorate, which batches without such effects need
// not carry.
constexpr uint32_t kDecorated = 1;
// For batches that write the stencil. Their colour is masked off, so a transparent pixel would
// still mark the stencil unless the shader discarded it; those with alpha below 0.4 are.
constexpr uint32_t kMasking = 2;
// One bit for each effect that works without Decorate. The glyph step is in every program: it
// turns the red channel into coverage around a threshold, so that red 0.6, threshold 0.5 and
// steepness 4 give (0.6 - 0.5) * 4 + 0.5 = 0.9.
constexpr uint32_t kPlainEffects =
    1u << static_cast<int>(PixelEffect::None) | 1u << static_cast<int>(PixelEffect::Glyph);

// Compiles one stage and attaches it, or throws with the driver's log, cut to what the buffer
// holds.
void AttachShader(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint isCompiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
    if (!isCompiled) {
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        throw std::runtime_error(fmt::format("the graphics driver refused a shader: {}", log));
    }
    glAttachShader(program, shader);
    // Only marks the shader for deletion: it lives on while it is attached to the program.
    glDeleteShader(shader);
}

GLuint MakeProgram(int textures, uint32_t options) {
    // The #version line has to come first in the source. Any value but zero switches an option on,
    // so options of 3 give DECORATED 1 and MASKING 2.
    const std::string header =
        fmt::format("#version 300 es\n#define TEXTURES {}\n#define DECORATED {}\n#define MASKING {}\n", textures,
                    options & kDecorated, options & kMasking);
    const GLuint program = glCreateProgram();
    AttachShader(program, GL_VERTEX_SHADER, header + kVertexShader);
    AttachShader(program, GL_FRAGMENT_SHADER, header + kFragmentShader);
    glLinkProgram(program);
    // glUniform1iv acts on the program in use, so this comes before it.
    glUseProgram(program);
    // Sampler n reads texture unit n, the unit to which Submit binds slot n. This is set once,
    // since a program keeps its uniforms.
    constexpr GLint kUnits[DrawBatch::kMaxTextures] = {0, 1, 2, 3, 4, 5, 6, 7};
    glUniform1iv(glGetUniformLocation(program, "uTextures"), textures, kUnits);
    return program;
}

// Ties the shader's five inputs to the fields of DeviceVertex. The vertex array and the vertex
// buffer must be bound already, because each pointer call records the buffer bound at that moment.
void DescribeVertices() {
    constexpr GLsizei kStride = sizeof(DeviceVertex);
    constexpr GLuint kAttributes = 5;
    const auto at = [](size_t offset) { return reinterpret_cast<const void*>(offset); };
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, kStride, at(offsetof(DeviceVertex, position)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, kStride, at(offsetof(DeviceVertex, uv)));
    // Reads three floats in a row starting at x, so the fields there must stay together and in
    // order.
    glVertexAttribPointer(2, 3, GL_FLOAT, GL_FALSE, kStride, at(offsetof(DeviceVertex, x)));
    // Normalised: a byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride, at(offsetof(DeviceVertex, color)));
    // The integer form of the call, as the shader compares whole numbers. It takes two bytes, the
    // slot and the effect that follows it.
    glVertexAttribIPointer(4, 2, GL_UNSIGNED_BYTE, kStride, at(offsetof(DeviceVertex, slot)));
    for (GLuint attribute = 0; attribute < kAttributes; ++attribute) {
        glEnableVertexAttribArray(attribute);
    }
}

// A state with write bits draws a mask: it changes the stencil and no colour. With value 3, test
// bits 1 and write bits 2, a pixel whose stencil is 1 passes, since both have the lowest bit, and
// becomes 3; a pixel at 0 is left alone.
void SetStencil(const StencilState& stencil) {
    const GLboolean showsColor = stencil.writeBits == 0;
    (stencil == StencilState() ? glDisable : glEnable)(GL_STENCIL_TEST);
    glColorMask(showsColor, showsColor, showsColor, showsColor);
    glStencilMask(stencil.writeBits);
    glStencilFunc(GL_EQUAL, stencil.value, stencil.testBits);
}

/// A processor runs every branch of a shader, so that choosing one of eight textures costs as much as reading all
/// eight, three times the cost of a picture with one. There a batch is drawn as the runs of its triangles that read the
/// same texture, in their order, each with the program of one texture; its slots then go unread.
std::vector<DrawBatch> RunsOfOneTexture(const DrawBatch& batch, const DrawList& frame) {
    constexpr uint32_t kCorners = 3;
    std::vector<DrawBatch> runs;
    int runSlot = -1;
    // The first corner speaks for its whole triangle. Triangles with slots 0, 0, 2, 0 give three
    // runs of 6, 3 and 3 indices; the last does not join the first, because overlapping triangles
    // must keep their order.
    for (uint32_t index = batch.firstIndex; index < batch.firstIndex + batch.indexCount; index += kCorners) {
        const int slot = frame.vertices[frame.indices[index]].slot;
        // runSlot starts at -1, which no slot equals, so the first triangle opens a run and
        // runs.back() below has something to return.
        if (slot != runSlot) {
            runSlot = slot;
            // The copy keeps the stencil and effects of the batch.
            DrawBatch& run = runs.emplace_back(batch);
            run.firstIndex = index;
            run.indexCount = 0;
            run.textures = {batch.textures[slot]};
            run.textureCount = 1;
        }
        runs.back().indexCount += kCorners;
    }
    return runs;
}

}  // namespace

GlGraphics::GlGraphics() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // llvmpipe is Mesa's renderer on the processor.
    _isSoftware = name && std::string_view(name).starts_with("llvmpipe");

    GLuint array = 0;
    GLuint buffers[2] = {};
    glGenVertexArrays(1, &array);
    // Bound before the buffers, because the vertex array also remembers the index buffer.
    glBindVertexArray(array);
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    DescribeVertices();

    // Rows are packed without padding. By default GL expects each to start at a multiple of 4
    // bytes, which would skew a one-byte picture 5 pixels wide.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    // For colours already multiplied by their alpha, which is why the shader scales whole texels
    // and not alpha alone.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Only a pixel that passes the test writes the stencil, and it writes the value given in
    // SetStencil through the mask set there.
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
}

TextureId GlGraphics::CreateTexture(const TextureDescription& description) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // The storage is fixed in size and format from here on, and its pixels are undefined until
    // Upload fills them. Any format but Rgba keeps a single channel, which shaders read as red.
    glTexStorage2D(GL_TEXTURE_2D, description.levels, description.format == PixelFormat::Rgba ? GL_RGBA8 : GL_R8,
                   description.width, description.height);
    // Blending two levels doubles the cost of every pixel on a processor.
    const GLint reduction = _isSoftware ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, description.levels > 1 ? reduction : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, description.repeatU ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, description.repeatV ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    return texture;
}

// Replaces a rectangle of one level; it must lie inside that level. The texture stays bound to the
// active unit, which does no harm to drawing, as Submit binds its textures anew.
void GlGraphics::Upload(TextureId texture, int level, int x, int y, const Bitmap& pixels) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexSubImage2D(GL_TEXTURE_2D, level, x, y, pixels.width, pixels.height,
                    pixels.format == PixelFormat::Rgba ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE, pixels.bytes.data());
}

void GlGraphics::DestroyTexture(TextureId texture) {
    glDeleteTextures(1, &texture);
}

// Holds for each Draw until the next call. The origin is the frame's lower left corner in the
// window, in pixels.
void GlGraphics::Place(const glm::ivec2& origin, const glm::ivec2& windowPixels) {
    _origin = origin;
    _windowPixels = windowPixels;
}

void GlGraphics::Draw(const DrawList& frame) {
    // The target always reaches at least to the frame's far corner: a frame 720 high at y = 40
    // needs 760, so a window height of 800 stands and one of 700 is raised to 760.
    DrawInto(frame, _origin, glm::max(_windowPixels, glm::ivec2(frame.width, frame.height) + _origin));
}

void GlGraphics::DrawInto(const DrawList& frame, const glm::ivec2& origin, const glm::ivec2& target) {
    // The last batch drawn may have left colour writing off, and glClear obeys the masks. The
    // default state turns colour on again but lets no stencil bit be written, hence the next line.
    SetStencil({});
    glStencilMask(UINT8_MAX);
    // The bars around a frame that does not fill the window keep one quiet dark colour whatever the scene, so that a
    // bright sky or lawn does not spill past the screen's edges.
    glViewport(0, 0, target.x, target.y);
    glClearColor(kBarColour[0], kBarColour[1], kBarColour[2], 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    // glClear ignores the viewport, so the scissor is what confines the background to the frame.
    // It goes off again at once, or it would cut the next frame's bars.
    glEnable(GL_SCISSOR_TEST);
    glScissor(origin.x, origin.y, frame.width, frame.height);
    glClearColor(frame.background[0], frame.background[1], frame.background[2], 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
    glViewport(origin.x, origin.y, frame.width, frame.height);
    // Both uploads go to the buffers bound in the constructor. Giving them new storage each frame
    // spares the driver from waiting for draws that still read the old.
    glBufferData(GL_ARRAY_BUFFER, std::ssize(frame.vertices) * GLsizeiptr{sizeof(DeviceVertex)}, frame.vertices.data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(frame.indices) * GLsizeiptr{sizeof(uint32_t)},
                 frame.indices.data(), GL_STREAM_DRAW);
    for (const DrawBatch& batch : frame.batches) {
        if (!_isSoftware) {
            Submit(batch, frame);
            continue;
        }
        for (const DrawBatch& run : RunsOfOneTexture(batch, frame)) {
            Submit(run, frame);
        }
    }
}

void GlGraphics::Submit(const DrawBatch& batch, const DrawList& frame) {
    // The program comes first only by custom, but all three, program, stencil and textures, must
    // be set before the draw call.
    UseProgram(batch, frame);
    SetStencil(batch.stencil);
    for (int slot = 0; slot < batch.textureCount; ++slot) {
        glActiveTexture(GL_TEXTURE0 + slot);
        glBindTexture(GL_TEXTURE_2D, batch.textures[slot]);
    }
    // The offset is in bytes: a batch that starts at index 6 starts at byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(batch.firstIndex * sizeof(uint32_t)));
}

Bitmap GlGraphics::Capture(const DrawList& frame) {
    // Its constructor binds the framebuffer, so DrawInto draws there. It must live until the
    // pixels are read; its end gives drawing back to the window.
    const FrameTarget target(frame.width, frame.height);
    DrawInto(frame, glm::ivec2(0), glm::ivec2(frame.width, frame.height));
    Bitmap pixels(frame.width, frame.height);
    // GL delivers the bottom row first.
    glReadPixels(0, 0, frame.width, frame.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.bytes.data());
    return pixels;
}

// Needs a stencil as well as a colour buffer, since batches may mask one another. The new
// framebuffer stays bound.
FrameTarget::FrameTarget(int width, int height) : _width(width), _height(height) {
    constexpr std::pair<GLenum, GLenum> kAttachments[] = {{GL_RGBA8, GL_COLOR_ATTACHMENT0},
                                                          {GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT}};
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glGenRenderbuffers(2, _buffers);
    for (int i = 0; i < 2; ++i) {
        glBindRenderbuffer(GL_RENDERBUFFER, _buffers[i]);
        glRenderbufferStorage(GL_RENDERBUFFER, kAttachments[i].first, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, kAttachments[i].second, GL_RENDERBUFFER, _buffers[i]);
    }
}

FrameTarget::~FrameTarget() {
    // Deleting a framebuffer that is bound makes GL return to the default one, the window's.
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteRenderbuffers(2, _buffers);
}

void FrameTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
}

void GlGraphics::UseProgram(const DrawBatch& batch, const DrawList& frame) {
    // Rounded up to the counts that the shader is written for: 3 textures use the program for 4,
    // and 5 use that for 8. A count of 0 gives 1.
    const auto textures = static_cast<int>(std::bit_ceil(static_cast<unsigned>(batch.textureCount)));
    const uint32_t options =
        (batch.effects & ~kPlainEffects ? kDecorated : 0) | (batch.stencil.writeBits ? kMasking : 0);
    // A new key starts at 0, which GL never gives to a program. Should MakeProgram throw, the 0
    // remains and the next use tries again.
    GLuint& program = _programs[{textures, options}];
    if (program == 0) {
        program = MakeProgram(textures, options);
    }
    glUseProgram(program);
    // Set on each use, because a program keeps the size of the last frame that it drew, and a
    // captured frame may differ from the window's.
    glUniform2f(glGetUniformLocation(program, "uFrameSize"), static_cast<float>(frame.width),
                static_cast<float>(frame.height));
}

}  // namespace Host
