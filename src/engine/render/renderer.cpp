#include "engine/render/renderer.h"

#include <GLES3/gl3.h>
#include <malloc.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <deque>
#include <glm/gtc/type_ptr.hpp>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>

namespace hemline::render {
namespace {

constexpr const char* kVertexShader = R"(#version 300 es
uniform mat4 u_projection;
in vec2 a_position;
in vec2 a_uv;
in vec4 a_colour;
out vec2 v_uv;
out vec4 v_colour;
void main() {
  v_uv = a_uv;
  v_colour = a_colour;
  gl_Position = u_projection * vec4(a_position, 0.0, 1.0);
}
)";

// Colours arrive premultiplied. Recolouring works on the straight colour and premultiplies again,
// so soft edges keep their shade. The shine is a bright diagonal band that crosses the screen
// once a period and lights only opaque pixels. Each effect is compiled in only where it is used:
// on the software renderer a plain sprite costs a quarter of one with every effect switched off
// at run time. Meshes without a texture (panels, dimmers) skip the texture read, which would only
// ever give white.
constexpr const char* kFragmentShader = R"(
precision mediump float;
uniform sampler2D u_texture;
uniform vec3 u_hsv;
uniform vec3 u_shine_params;  // width, speed, strength
uniform float u_time;
uniform vec4 u_viewport;
in vec2 v_uv;
in vec4 v_colour;
out vec4 o_colour;

vec3 ToHsv(vec3 c) {
  vec4 k = vec4(0.0, -1.0 / 3.0, 2.0 / 3.0, -1.0);
  vec4 p = mix(vec4(c.bg, k.wz), vec4(c.gb, k.xy), step(c.b, c.g));
  vec4 q = mix(vec4(p.xyw, c.r), vec4(c.r, p.yzx), step(p.x, c.r));
  float d = q.x - min(q.w, q.y);
  float e = 1.0e-10;
  return vec3(abs(q.z + (q.w - q.y) / (6.0 * d + e)), d / (q.x + e), q.x);
}

vec3 ToRgb(vec3 c) {
  vec3 p = abs(fract(c.xxx + vec3(1.0, 2.0 / 3.0, 1.0 / 3.0)) * 6.0 - 3.0);
  return c.z * mix(vec3(1.0), clamp(p - 1.0, 0.0, 1.0), c.y);
}

void main() {
#ifdef UNTEXTURED
  vec4 c = v_colour;
#else
  vec4 c = texture(u_texture, v_uv) * v_colour;
#endif
#ifdef MASK
  if (c.a <= 0.02) discard;
#endif
#if defined(RECOLOUR) || defined(GREY)
  vec3 straight = c.rgb / max(c.a, 1.0e-5);
#ifdef RECOLOUR
  vec3 hsv = ToHsv(straight);
  hsv.x = fract(hsv.x + u_hsv.x);
  hsv.y = clamp(hsv.y * u_hsv.y, 0.0, 1.0);
  hsv.z = clamp(hsv.z * u_hsv.z, 0.0, 1.0);
  straight = ToRgb(hsv);
#endif
#ifdef GREY
  straight = vec3(dot(straight, vec3(0.299, 0.587, 0.114)));
#endif
  c.rgb = straight * c.a;
#endif
#ifdef SHINE
  vec2 p = (gl_FragCoord.xy - u_viewport.xy) / u_viewport.zw;
  float along = (p.x + p.y) * 0.5;
  float width = u_shine_params.x;
  float centre = fract(u_time * u_shine_params.y) * (1.0 + 4.0 * width) - 2.0 * width;
  float band = 1.0 - smoothstep(0.0, width, abs(along - centre));
  c.rgb += vec3(band * u_shine_params.z * c.a);
#endif
  o_colour = c;
}
)";

enum Feature : unsigned {
  kMaskFeature = 1,
  kRecolourFeature = 2,
  kGreyFeature = 4,
  kShineFeature = 8,
  kUntexturedFeature = 16,
  kFeatureCombinations = 32,
};

// The gloss: band width (a fraction of the screen's diagonal), sweeps a second, brightness.
constexpr float kShineWidth = 0.12f;
constexpr float kShineSpeed = 1.0f;
constexpr float kShineStrength = 0.6f;

GLuint Compile(GLenum kind, const std::string& source) {
  const GLuint shader = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok != GL_TRUE) {
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glDeleteShader(shader);
    throw std::runtime_error(std::string("OpenGL ES 3.0 shader did not compile: ") + log);
  }
  return shader;
}

GLuint Link(unsigned features) {
  std::string header = "#version 300 es\n";
  if (features & kMaskFeature) header += "#define MASK\n";
  if (features & kRecolourFeature) header += "#define RECOLOUR\n";
  if (features & kGreyFeature) header += "#define GREY\n";
  if (features & kShineFeature) header += "#define SHINE\n";
  if (features & kUntexturedFeature) header += "#define UNTEXTURED\n";
  const GLuint vertex = Compile(GL_VERTEX_SHADER, kVertexShader);
  const GLuint fragment = Compile(GL_FRAGMENT_SHADER, header + kFragmentShader);
  const GLuint program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  glBindAttribLocation(program, 0, "a_position");
  glBindAttribLocation(program, 1, "a_uv");
  glBindAttribLocation(program, 2, "a_colour");
  glLinkProgram(program);
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    glDeleteProgram(program);
    throw std::runtime_error("OpenGL ES 3.0 program did not link");
  }
  return program;
}

struct Program {
  GLuint name = 0;
  GLint projection, texture, hsv, shine_params, time, viewport;
};

struct GlTexture {
  GLuint name = 0;
  std::uint32_t version = 0;
  // Rows of the picture sent so far; a texture is only drawn with once all of it is there.
  int rows_sent = 0;
  bool complete = true;
  std::size_t bytes = 0;  // of its top level, as the drawing library holds it
  int width = 0;
  int height = 0;
  bool mipmaps = false;
};

// The levels a texture of this size holds: the picture alone, or it and every half below it down
// to 1 x 1.
GLsizei LevelCount(int width, int height, bool mipmaps) {
  GLsizei levels = 1;
  if (!mipmaps) return levels;
  for (int side = std::max(width, height); side > 1; side /= 2) ++levels;
  return levels;
}

// Makes a texture's storage once, every level at its final size. Defining the levels one by one
// instead lets the drawing library guess the shape from the first: it keeps the top level apart,
// makes the whole chain again from the second, and joins them only when the texture is first
// drawn with, so a picture sent ahead of its use held its top level twice until then and the
// first frame to show it paid for a copy of it.
void AllocateStorage(int width, int height, bool mipmaps) {
  glTexStorage2D(GL_TEXTURE_2D, LevelCount(width, height, mipmaps), GL_RGBA8, width, height);
}

// A GL texture whose picture the store let go, kept a little while for a new picture of the same
// shape. The drawing library clears the memory of every texture it makes, and a new one's memory
// is fresh pages besides; a picture sent into one already made is only copied.
struct Spare {
  GlTexture texture;
  std::uint64_t since_frame = 0;
};

// Spare textures are kept up to this many bytes with their smaller levels, and for this many
// frames (one second): room for one screen's full-screen backdrop, which the next screen's takes.
// They are memory held for nothing until then, so they are few and short-lived.
constexpr std::size_t kSpareBytes = std::size_t{12} << 20;
constexpr std::uint64_t kSpareFrames = 60;

// What the drawing library holds for a texture: its top level, and a third more for the smaller
// levels.
std::size_t HeldBytes(const GlTexture& texture) {
  return texture.mipmaps ? texture.bytes + texture.bytes / 3 : texture.bytes;
}

// The drawing library frees a deleted texture's memory into the process heap, which keeps it, and
// so does the store when it lets go of pixels once sent. Once this much has been freed, the heap's
// unused pages are handed back at the next quiet frame (one with no picture left to send), so
// memory falls when a screen's pictures go rather than staying at the most ever held.
constexpr std::size_t kTrimAfterReleasedBytes = std::size_t{32} << 20;

// Pictures added to the store are sent to GL ahead of their first use, this much a frame (the
// first band of rows always), so the frame that first shows a picture does not pay for it whole.
// A big picture goes over several frames, a band of rows at a time.
constexpr std::size_t kUploadAheadBytesPerFrame = std::size_t{2} << 20;

unsigned FeaturesOf(const DrawState& state) {
  const MaterialState& m = state.material;
  unsigned features = 0;
  if (state.stencil.op == StencilOp::kWriteMask || state.stencil.op == StencilOp::kEraseMask) {
    return kMaskFeature;  // masks write no colour
  }
  if (state.texture.is_white()) features |= kUntexturedFeature;
  if (m.hue != 0 || m.saturation != 1 || m.value != 1) features |= kRecolourFeature;
  if (m.shader == ShaderKind::kGrey) features |= kGreyFeature;
  if (m.shine) features |= kShineFeature;
  return features;
}

}  // namespace

Viewport LetterboxViewport(int framebuffer_width, int framebuffer_height) {
  const double scale = std::min(framebuffer_width / static_cast<double>(kScreenWidth),
                                framebuffer_height / static_cast<double>(kScreenHeight));
  const int width = std::max(1, static_cast<int>(kScreenWidth * scale + 0.5));
  const int height = std::max(1, static_cast<int>(kScreenHeight * scale + 0.5));
  return {(framebuffer_width - width) / 2, (framebuffer_height - height) / 2, width, height};
}

struct Renderer::Impl {
  TextureStore& store;
  std::array<Program, kFeatureCombinations> programs{};
  const Program* current = nullptr;
  const DrawList* drawing = nullptr;
  Viewport drawing_viewport;
  const glm::mat4* projection = nullptr;
  GLuint vao = 0;
  GLuint vertex_buffer = 0;
  GLuint index_buffer = 0;
  GLuint white = 0;
  GLuint transparent = 0;  // a target not drawn into yet
  // Where targets are drawn: one framebuffer, and a stencil as large as the largest target.
  GLuint target_framebuffer = 0;
  GLuint target_stencil = 0;
  int stencil_width = 0;
  int stencil_height = 0;
  std::unordered_map<std::uint32_t, GlTexture> textures;
  std::deque<TextureId> ahead;  // added to the store, waiting to be sent
  std::uint32_t seen_releases = 0;
  std::size_t released_bytes = 0;  // since the heap was last trimmed
  std::vector<Spare> spares;       // oldest first
  std::size_t spare_bytes = 0;
  std::uint64_t frames = 0;  // frames finished, drawn or not
  int draw_calls = 0;

  explicit Impl(TextureStore& s) : store(s) {
    store.TrackAdded();
    Use(0);  // fails here, at start, when the context cannot build shaders
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vertex_buffer);
    glGenBuffers(1, &index_buffer);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, index_buffer);
    const auto stride = static_cast<GLsizei>(sizeof(Vertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(Vertex, colour)));
    glBindVertexArray(0);
    white = MakeOnePixel(255);
    transparent = MakeOnePixel(0);
  }

  ~Impl() {
    for (auto& [id, texture] : textures) glDeleteTextures(1, &texture.name);
    for (const Spare& spare : spares) glDeleteTextures(1, &spare.texture.name);
    glDeleteTextures(1, &white);
    glDeleteTextures(1, &transparent);
    if (target_framebuffer != 0) glDeleteFramebuffers(1, &target_framebuffer);
    if (target_stencil != 0) glDeleteRenderbuffers(1, &target_stencil);
    glDeleteBuffers(1, &vertex_buffer);
    glDeleteBuffers(1, &index_buffer);
    glDeleteVertexArrays(1, &vao);
    for (const Program& p : programs) {
      if (p.name != 0) glDeleteProgram(p.name);
    }
  }

  // Binds the program of a feature set, building it on first use.
  const Program& Use(unsigned features) {
    Program& p = programs[features];
    if (p.name == 0) {
      p.name = Link(features);
      const auto at = [&](const char* uniform) { return glGetUniformLocation(p.name, uniform); };
      p.projection = at("u_projection");
      p.texture = at("u_texture");
      p.hsv = at("u_hsv");
      p.shine_params = at("u_shine_params");
      p.time = at("u_time");
      p.viewport = at("u_viewport");
    }
    glUseProgram(p.name);
    return p;
  }

  // Binds the program a command needs and gives it this pass's values.
  void Prepare(const DrawState& state) {
    const Program& p = Use(FeaturesOf(state));
    glUniformMatrix4fv(p.projection, 1, GL_FALSE, glm::value_ptr(*projection));
    glUniform1i(p.texture, 0);
    glUniform3f(p.hsv, state.material.hue, state.material.saturation, state.material.value);
    glUniform3f(p.shine_params, kShineWidth, kShineSpeed, kShineStrength);
    glUniform1f(p.time, drawing->time_seconds);
    glUniform4f(p.viewport, static_cast<float>(drawing_viewport.x),
                static_cast<float>(drawing_viewport.y), static_cast<float>(drawing_viewport.width),
                static_cast<float>(drawing_viewport.height));
  }

  // A 1 x 1 texture of one premultiplied grey level and alpha: the built-in opaque white, or
  // nothing at all.
  static GLuint MakeOnePixel(std::uint8_t level) {
    const std::uint8_t pixel[4] = {level, level, level, level};
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    SetSampling({.mipmaps = false});
    return name;
  }

  static void SetSampling(TextureOptions options) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    options.mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    const GLint wrap = options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  }

  // Whether the GL copy holds the whole of the store's current pixels.
  bool IsCurrent(TextureId id, const TextureStore::Entry& entry) const {
    const auto known = textures.find(id.value);
    return known != textures.end() && known->second.complete &&
           known->second.version == entry.version;
  }

  // Makes room for the top level of a texture whose rows are sent afterwards. A spare of the same
  // shape already has it: the picture is sent over what it held, which every level's rows then
  // replace whole.
  void BeginUpload(GlTexture& texture, const TextureStore::Entry& entry) {
    const Image& pixels = entry.pixels;
    if (texture.name == 0) TakeSpare(texture, pixels.width, pixels.height, entry.options);
    const bool same_shape = texture.name != 0 && texture.width == pixels.width &&
                            texture.height == pixels.height &&
                            texture.mipmaps == entry.options.mipmaps;
    if (!same_shape) {
      // Storage made once cannot change shape: a picture of another size takes a new texture.
      if (texture.name != 0) Delete(texture.name, HeldBytes(texture));
      glGenTextures(1, &texture.name);
      glBindTexture(GL_TEXTURE_2D, texture.name);
      AllocateStorage(pixels.width, pixels.height, entry.options.mipmaps);
    }
    glBindTexture(GL_TEXTURE_2D, texture.name);
    texture.version = entry.version;
    texture.rows_sent = 0;
    texture.complete = false;
    texture.bytes = pixels.rgba.size();
    texture.width = pixels.width;
    texture.height = pixels.height;
    texture.mipmaps = entry.options.mipmaps;
  }

  // Gives a fresh texture the GL texture of a spare of that shape, when there is one.
  void TakeSpare(GlTexture& texture, int width, int height, TextureOptions options) {
    const auto found = std::find_if(spares.begin(), spares.end(), [&](const Spare& spare) {
      return spare.texture.width == width && spare.texture.height == height &&
             spare.texture.mipmaps == options.mipmaps;
    });
    if (found == spares.end()) return;
    texture = found->texture;
    spare_bytes -= HeldBytes(found->texture);
    spares.erase(found);
  }

  // Keeps a whole texture the store let go as a spare, past the spares' room deleting the oldest.
  void Retire(const GlTexture& texture) {
    if (!texture.complete || HeldBytes(texture) > kSpareBytes) {
      Delete(texture.name, HeldBytes(texture));
      return;
    }
    spares.push_back({texture, frames});
    spare_bytes += HeldBytes(texture);
    while (spare_bytes > kSpareBytes) DeleteOldestSpare();
  }

  void DeleteOldestSpare() {
    const GlTexture oldest = spares.front().texture;
    spares.erase(spares.begin());
    spare_bytes -= HeldBytes(oldest);
    Delete(oldest.name, HeldBytes(oldest));
  }

  // Spares nobody took for a while go, so memory falls once the screens settle.
  void DeleteStaleSpares() {
    while (!spares.empty() && spares.front().since_frame + kSpareFrames < frames) {
      DeleteOldestSpare();
    }
  }

  void Delete(GLuint name, std::size_t bytes) {
    glDeleteTextures(1, &name);
    released_bytes += bytes;
  }

  static void SendRows(GlTexture& texture, const TextureStore::Entry& entry, int rows) {
    const Image& pixels = entry.pixels;
    rows = std::min(rows, pixels.height - texture.rows_sent);
    if (rows <= 0) return;
    glBindTexture(GL_TEXTURE_2D, texture.name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const std::size_t row_bytes = static_cast<std::size_t>(pixels.width) * 4;
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, texture.rows_sent, pixels.width, rows, GL_RGBA,
                    GL_UNSIGNED_BYTE, pixels.rgba.data() + row_bytes * texture.rows_sent);
    texture.rows_sent += rows;
  }

  // Sends the smaller levels once the top one is whole; the store may then let go of its pixels.
  void FinishUpload(TextureId id, GlTexture& texture, const TextureStore::Entry& entry) {
    glBindTexture(GL_TEXTURE_2D, texture.name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (entry.options.mipmaps && !entry.levels.empty()) {
      // Levels made ahead are only copied; making them here would cost the drawing thread.
      const auto storage_levels =
          static_cast<std::size_t>(LevelCount(texture.width, texture.height, true));
      for (std::size_t i = 0; i < entry.levels.size() && i + 1 < storage_levels; ++i) {
        const Image& level = entry.levels[i];
        glTexSubImage2D(GL_TEXTURE_2D, static_cast<GLint>(i + 1), 0, 0, level.width, level.height,
                        GL_RGBA, GL_UNSIGNED_BYTE, level.rgba.data());
      }
    } else if (entry.options.mipmaps) {
      glGenerateMipmap(GL_TEXTURE_2D);
    }
    SetSampling(entry.options);
    texture.complete = true;
    store.MarkSent(id);
    if (!entry.options.keep_pixels) released_bytes += PixelBytes(entry);
    store.DropUploadedPixels(id);
  }

  static std::size_t PixelBytes(const TextureStore::Entry& entry) {
    std::size_t bytes = entry.pixels.rgba.size();
    for (const Image& level : entry.levels) bytes += level.rgba.size();
    return bytes;
  }

  GLuint Resolve(TextureId id) {
    if (id.is_white()) return white;
    const TextureStore::Entry* entry = store.Find(id);
    if (entry == nullptr) return white;
    if (IsCurrent(id, *entry)) return textures[id.value].name;
    if (entry->target) return transparent;  // drawn into by a list, and not yet
    if (entry->pixels.empty() || entry->pixels.rgba.empty()) return white;
    GlTexture& texture = textures[id.value];
    // A picture partly sent ahead is finished; any other starts over.
    if (texture.complete || texture.version != entry->version) BeginUpload(texture, *entry);
    SendRows(texture, *entry, entry->pixels.height);
    FinishUpload(id, texture, *entry);
    return texture.name;
  }

  // Sends pictures added to the store and not drawn yet, up to `budget` bytes.
  void UploadAhead(std::size_t budget) {
    for (const TextureId id : store.TakeAdded()) ahead.push_back(id);
    PutHurriedFirst();
    while (!ahead.empty() && budget > 0) {
      const TextureId id = ahead.front();
      const TextureStore::Entry* entry = store.Find(id);
      if (entry == nullptr || entry->target || entry->pixels.rgba.empty() ||
          IsCurrent(id, *entry)) {
        ahead.pop_front();
        continue;
      }
      GlTexture& texture = textures[id.value];
      if (texture.complete || texture.version != entry->version) BeginUpload(texture, *entry);
      const std::size_t row_bytes = static_cast<std::size_t>(entry->pixels.width) * 4;
      const int rows = static_cast<int>(std::max<std::size_t>(1, budget / row_bytes));
      const int before = texture.rows_sent;
      SendRows(texture, *entry, rows);
      budget -= std::min(budget, row_bytes * static_cast<std::size_t>(texture.rows_sent - before));
      if (texture.rows_sent < entry->pixels.height) continue;
      FinishUpload(id, texture, *entry);
      ahead.pop_front();
    }
  }

  // Pictures asked for this frame, and so about to show, go before those read further ahead.
  void PutHurriedFirst() {
    std::vector<std::uint32_t> hurried;
    for (const TextureId id : store.TakeHurried()) hurried.push_back(id.value);
    if (hurried.empty()) return;
    std::sort(hurried.begin(), hurried.end());
    const auto is_hurried = [&](TextureId id) {
      return std::binary_search(hurried.begin(), hurried.end(), id.value);
    };
    std::stable_partition(ahead.begin(), ahead.end(), is_hurried);
  }

  void CollectReleased() {
    if (seen_releases == store.releases()) return;
    seen_releases = store.releases();
    std::erase_if(textures, [&](auto& item) {
      if (store.Find(TextureId{item.first}) != nullptr) return false;
      Retire(item.second);
      return true;
    });
  }

  // After a frame's drawing: the new pictures' share, and memory handed back.
  void FinishFrame() {
    ++frames;
    UploadAhead(kUploadAheadBytesPerFrame);
    DeleteStaleSpares();
    TrimHeapAfterReleases();
  }

  // Called after a frame's drawing, when the library has let go of what the frame released.
  void TrimHeapAfterReleases() {
    if (released_bytes < kTrimAfterReleasedBytes || !ahead.empty()) return;
    released_bytes = 0;
    malloc_trim(0);
  }

  // Opaque pixels replace what is there, so blending them would only cost a read.
  static void ApplyBlend(const DrawState& state) {
    if (state.opaque && state.blend == BlendMode::kNormal) {
      glDisable(GL_BLEND);
      return;
    }
    glEnable(GL_BLEND);
    if (state.blend == BlendMode::kAdditive) {
      glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
    } else {
      glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
  }

  void ApplyStencil(StencilState stencil) {
    const bool writes_mask =
        stencil.op == StencilOp::kWriteMask || stencil.op == StencilOp::kEraseMask;
    glColorMask(!writes_mask, !writes_mask, !writes_mask, !writes_mask);
    switch (stencil.op) {
      case StencilOp::kNone:
        glDisable(GL_STENCIL_TEST);
        return;
      case StencilOp::kTest:
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_EQUAL, stencil.depth, 0xff);
        glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
        return;
      case StencilOp::kWriteMask:
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_EQUAL, stencil.depth - 1, 0xff);
        glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
        return;
      case StencilOp::kEraseMask:
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_EQUAL, stencil.depth, 0xff);
        glStencilOp(GL_KEEP, GL_KEEP, GL_DECR);
        return;
    }
  }

  // The GL texture of a target, made (or made again at another size) as it is first drawn into.
  // A let-go target of the same size is taken instead when there is one: cards in a list come
  // and go at one size, and every target is cleared before it is drawn into.
  GlTexture& TargetTexture(TextureId id, const TextureStore::Entry& entry) {
    GlTexture& texture = textures[id.value];
    const int width = entry.pixels.width, height = entry.pixels.height;
    const std::size_t bytes = static_cast<std::size_t>(width) * height * 4;
    if (texture.name != 0 && texture.width == width && texture.height == height) return texture;
    if (texture.name != 0) Delete(std::exchange(texture.name, 0), HeldBytes(texture));
    TakeSpare(texture, width, height, entry.options);
    if (texture.name == 0) {
      glGenTextures(1, &texture.name);
      glBindTexture(GL_TEXTURE_2D, texture.name);
      AllocateStorage(width, height, false);
    }
    glBindTexture(GL_TEXTURE_2D, texture.name);
    SetSampling(entry.options);
    texture.version = entry.version;
    texture.rows_sent = height;
    texture.complete = true;
    texture.bytes = bytes;
    texture.width = width;
    texture.height = height;
    texture.mipmaps = false;
    return texture;
  }

  void EnsureTargetStencil(int width, int height) {
    if (target_framebuffer == 0) glGenFramebuffers(1, &target_framebuffer);
    if (target_stencil == 0) glGenRenderbuffers(1, &target_stencil);
    if (width <= stencil_width && height <= stencil_height) return;
    stencil_width = std::max(width, stencil_width);
    stencil_height = std::max(height, stencil_height);
    glBindRenderbuffer(GL_RENDERBUFFER, target_stencil);
    // Stencil alone: nothing is depth tested, and a depth buffer beside it would take three
    // quarters of the memory.
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, stencil_width, stencil_height);
  }

  void SendGeometry(const DrawList& list) {
    const auto vertices = list.vertices();
    const auto indices = list.indices();
    glBindBuffer(GL_ARRAY_BUFFER, vertex_buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(),
                 GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()),
                 indices.data(), GL_STREAM_DRAW);
  }

  // Draws the lists a list carries into their targets, those they carry first. Leaves the
  // target framebuffer bound.
  void DrawTargets(const DrawList& list) {
    for (const DrawList::Target& target : list.targets()) {
      DrawTargets(target.list);
      const TextureStore::Entry* entry = store.Find(target.texture);
      if (entry == nullptr || !entry->target || entry->pixels.width != target.width ||
          entry->pixels.height != target.height)
        continue;
      GlTexture& texture = TargetTexture(target.texture, *entry);
      EnsureTargetStencil(target.width, target.height);
      glBindFramebuffer(GL_FRAMEBUFFER, target_framebuffer);
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.name, 0);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                target_stencil);
      if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) continue;
      const Viewport whole{0, 0, target.width, target.height};
      BeginDrawing(target.list, whole, whole.width, whole.height, {0, 0, 0, 0});
      for (const Pass& pass : target.list.passes()) DrawPass(target.list, pass);
      store.MarkDrawn(target.texture, target.stamp);
    }
  }

  // Clears the framebuffer bound now (bars around the viewport), sets the state every command
  // starts from and sends the list's geometry.
  void BeginDrawing(const DrawList& list, const Viewport& viewport, int fb_width, int fb_height,
                    glm::vec4 bars) {
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, fb_width, fb_height);
    glClearColor(bars.r * bars.a, bars.g * bars.a, bars.b * bars.a, bars.a);
    glClearStencil(0);
    glStencilMask(0xff);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    glEnable(GL_SCISSOR_TEST);
    glScissor(viewport.x, viewport.y, viewport.width, viewport.height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);

    drawing = &list;
    drawing_viewport = viewport;
    glActiveTexture(GL_TEXTURE0);

    glBindVertexArray(vao);
    SendGeometry(list);
  }

  void Draw(const DrawList& list, const Viewport& viewport, int fb_width, int fb_height,
            glm::vec4 bars) {
    CollectReleased();
    draw_calls = 0;
    if (!list.targets().empty()) {
      GLint bound = 0;
      glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
      DrawTargets(list);
      glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(bound));
    }
    BeginDrawing(list, viewport, fb_width, fb_height, bars);
    for (const Pass& pass : list.passes()) DrawPass(list, pass);

    glBindVertexArray(0);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    FinishFrame();
  }

  void DrawPass(const DrawList& list, const Pass& pass) {
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    GLbitfield clear = GL_STENCIL_BUFFER_BIT;
    if (pass.clear_colour) {
      const glm::vec4 c = *pass.clear_colour;
      glClearColor(c.r * c.a, c.g * c.a, c.b * c.a, c.a);
      clear |= GL_COLOR_BUFFER_BIT;
    }
    glClear(clear);
    projection = &pass.projection;
    const auto commands = list.commands().subspan(pass.first_command, pass.command_count);
    for (const DrawCommand& command : commands) {
      if (command.index_count == 0) continue;
      glBindTexture(GL_TEXTURE_2D, Resolve(command.state.texture));
      ApplyBlend(command.state);
      ApplyStencil(command.state.stencil);
      Prepare(command.state);
      glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(command.index_count), GL_UNSIGNED_INT,
                     reinterpret_cast<const void*>(command.first_index * sizeof(std::uint32_t)));
      ++draw_calls;
    }
  }
};

Renderer::Renderer(TextureStore& textures) : impl_(std::make_unique<Impl>(textures)) {}
Renderer::~Renderer() = default;

void Renderer::Draw(const DrawList& list, const Viewport& viewport, int framebuffer_width,
                    int framebuffer_height, glm::vec4 bars) {
  impl_->Draw(list, viewport, framebuffer_width, framebuffer_height, bars);
}

Image Renderer::DrawToImage(const DrawList& list, int width, int height) {
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  GLuint framebuffer = 0;
  GLuint buffers[2] = {};
  glGenFramebuffers(1, &framebuffer);
  glGenRenderbuffers(2, buffers);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glBindRenderbuffer(GL_RENDERBUFFER, buffers[0]);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, buffers[0]);
  glBindRenderbuffer(GL_RENDERBUFFER, buffers[1]);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                            buffers[1]);
  Image image;
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
    impl_->Draw(list, {0, 0, width, height}, width, height, {0, 0, 0, 0});
    Image bottom_up = MakeImage(width, height);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottom_up.rgba.data());
    image = MakeImage(width, height);
    const auto row = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < height; ++y) {
      std::memcpy(image.Pixel(0, y), bottom_up.Pixel(0, height - 1 - y), row);
    }
  }
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
  glDeleteRenderbuffers(2, buffers);
  glDeleteFramebuffers(1, &framebuffer);
  return image;
}

void Renderer::CollectReleased() { impl_->CollectReleased(); }

int Renderer::last_draw_calls() const { return impl_->draw_calls; }

}  // namespace hemline::render
