/*
 * Draws a frame in a fixed order: stills, cameras that fill textures, cameras on the screen, then
 * the overlay. Cameras draw into an offscreen canvas, which a finishing pass then copies to the
 * texture or the window. The mesh and texture caches, the passes and the canvases last between
 * frames, while the list of drawables is gathered at most once a frame and shared by its cameras.
 * The caches are swept at the end, when the overlay too has been drawn.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <tuple>

#include "engine/render/canvas.h"
#include "engine/render/depth_pass.h"
#include "engine/render/overlay_pass.h"
#include "engine/render/particle_pass.h"
#include "engine/render/quality.h"
#include "engine/render/screen_pass.h"
#include "engine/render/shadow_pass.h"
#include "engine/render/sky_pass.h"
#include "engine/render/static_batcher.h"
#include "engine/render/still.h"
#include "engine/render/surface_pass.h"
#include "engine/scene/world.h"

namespace kb {
namespace {

constexpr GLuint kWindow = 0;
constexpr GLuint kViewBlockBinding = 0;  // Where every program's one uniform block is bound by default.
constexpr int kBlurredHeight = 180;  // Pixels. A picture that is to be blurred need not be drawn any finer.

/// Render textures come first, since the screen may show them.
std::vector<Camera*> InDrawingOrder(std::vector<Camera*> cameras) {
  // False sorts before true, so cameras with a target lead. DrawCameras relies on this to split
  // the list in two at the first camera without one.
  std::ranges::stable_sort(cameras, {},
                           [](const Camera* camera) { return std::tuple(!camera->target, camera->order); });
  return cameras;
}

/// The canvas holds colours already multiplied by their alpha.
void ClearColor(Color color) {
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

void BindWindow(glm::ivec2 size) {
  glBindFramebuffer(GL_FRAMEBUFFER, kWindow);
  glViewport(0, 0, size.x, size.y);
}

}  // namespace

// Holds what lasts from frame to frame. The caches are declared before the passes that are built
// with references to them, because members are made in this order and destroyed in reverse.
struct Renderer::Passes {
  RenderStats DrawCameras(World& world, glm::ivec2 windowSize);
  RenderStats DrawScreen(World& world, std::span<Camera* const> cameras, glm::ivec2 size);
  RenderStats DrawInto(const Canvas& canvas, World& world, std::span<Camera* const> cameras);
  RenderStats DrawCamera(World& world, const Camera& camera, const Canvas& canvas, bool isFirst);
  void UseView(const View& view);
  void DrawStill(const Still& still, const std::shared_ptr<Texture>& texture);
  RenderStats CopyToTexture(const Canvas& canvas, const std::shared_ptr<Texture>& texture);
  const Canvas& CanvasOfSize(glm::ivec2 size);

  std::string sceneName;  ///< Of the scene last drawn.
  MeshCache meshes;
  TextureCache textures;
  StaticBatcher batcher;
  ShadowPass shadows{meshes, textures};
  SurfacePass surfaces{meshes, textures};
  SkyPass sky{textures};
  ParticlePass particles{textures};
  DepthPass depthEffects{textures};
  ScreenPass finish;
  OverlayPass overlay{textures};

  std::optional<std::vector<Drawable>>
      drawables;  ///< Of this frame; gathered when a camera first needs them.
  GlBuffer viewBlock;
  GlFramebuffer textureFramebuffer;

  struct CanvasInUse {
    explicit CanvasInUse(glm::ivec2 size) : canvas(size) {}
    Canvas canvas;
    bool usedThisFrame = false;
  };
  std::map<std::pair<int, int>, CanvasInUse> canvases;  ///< For textures, by size.
  std::optional<Canvas> screen, blurred;
  Ref<Camera> frozenCamera;  ///< The one whose picture `screen` keeps.
};

const Canvas& Renderer::Passes::CanvasOfSize(glm::ivec2 size) {
  // Makes a canvas only if there is none of this size. Adding to a map does not move its other
  // entries, so the reference returned holds until DrawCameras erases the unused ones.
  CanvasInUse& entry = canvases.try_emplace({size.x, size.y}, size).first->second;
  entry.usedThisFrame = true;
  return entry.canvas;
}

RenderStats Renderer::Passes::DrawCameras(World& world, glm::ivec2 windowSize) {
  const std::vector<Camera*> cameras = InDrawingOrder(world.Active<Camera>());
  const std::span onScreen(std::ranges::find(cameras, nullptr, &Camera::target), cameras.end());
  // Stills are drawn before this point, so a canvas that only a still used loses its mark here and
  // is released at the end unless a camera takes it up.
  for (auto& [size, entry] : canvases) entry.usedThisFrame = false;
  // The next DrawInto gathers afresh. A frame that only shows a frozen picture again never gets
  // there and skips the gathering.
  drawables.reset();

  RenderStats stats;
  for (auto first = cameras.begin(); first != cameras.end() && (*first)->target;) {
    const std::shared_ptr<Texture>& target = (*first)->target;
    // Neighbours with the same target share one canvas, and the picture is copied out once after
    // the last of them.
    const auto end =
        std::find_if(first, cameras.end(), [&](Camera* other) { return other->target != target; });
    const Canvas& canvas = CanvasOfSize(target->Size());
    stats += DrawInto(canvas, world, {first, end});
    stats += CopyToTexture(canvas, target);
    first = end;
  }
  stats += DrawScreen(world, onScreen, windowSize);
  std::erase_if(canvases, [](const auto& entry) { return !entry.second.usedThisFrame; });
  return stats;
}

RenderStats Renderer::Passes::DrawScreen(World& world, std::span<Camera* const> cameras, glm::ivec2 size) {
  if (cameras.empty()) {
    BindWindow(size);
    ClearColor(kBlack);
    return {};
  }
  const Camera& lead = *cameras.front();
  const bool isBlurred = lead.blur > 0;
  // A window of 1920 by 1080 gives a canvas of 320 by 180. The maximum keeps a very narrow window
  // from rounding to a width of 0, and Draw has already turned away a height of 0.
  const glm::ivec2 canvasSize = isBlurred ? glm::max(size * kBlurredHeight / size.y, 1) : size;
  const bool isResized = !screen || screen->Size() != canvasSize;
  if (isResized) screen.emplace(canvasSize);
  if (!isBlurred) blurred.reset();
  if (isBlurred && (isResized || !blurred)) blurred.emplace(canvasSize);

  // NOLINTBEGIN(bugprone-unchecked-optional-access): the canvases in use were made just above.
  RenderStats stats;
  // The kept picture serves only if the same camera led and was frozen last time and the canvas
  // has kept its size. The first frozen frame is still drawn, because `frozenCamera` is set
  // afterwards.
  if (isResized || !lead.frozen || frozenCamera.Get() != &lead) stats += DrawInto(*screen, world, cameras);
  frozenCamera = lead.frozen ? Ref<Camera>(*cameras.front()) : Ref<Camera>();
  if (isBlurred) {
    blurred->Bind();
    // Scales the blur to the small canvas: 8 becomes 2. That canvas is 180 high whatever the
    // window, so the blur covers the same part of the picture at any window size.
    stats += finish.Blur(*screen, lead.blur * kBlurredHeight / 720);
  }
  BindWindow(size);
  // Just one finish is applied, and a blurred picture gets no motion blur.
  stats += isBlurred             ? finish.Stretch(*blurred)
           : lead.motionBlur > 0 ? finish.Streak(*screen, lead.motionBlur)
                                 : finish.Smooth(*screen);
  // NOLINTEND(bugprone-unchecked-optional-access)
  return stats;
}

RenderStats Renderer::Passes::DrawInto(const Canvas& canvas, World& world, std::span<Camera* const> cameras) {
  if (!drawables) drawables = batcher.Gather(world.Active<MeshRenderer>());
  RenderStats stats;
  for (const Camera* camera : cameras) stats += DrawCamera(world, *camera, canvas, camera == cameras.front());
  return stats;
}

// Draws one camera's view over what earlier cameras left on the canvas. Solid surfaces come first,
// then the effects that work on them, then whatever must blend over the result. DrawInto must have
// gathered the drawables beforehand.
RenderStats Renderer::Passes::DrawCamera(World& world, const Camera& camera, const Canvas& canvas,
                                         bool isFirst) {
  const Sky* sceneSky = world.Active<Sky>().empty() ? nullptr : world.Active<Sky>().front();
  const Vec2 size = canvas.Size();
  const View view(camera, size.x / size.y, sceneSky, world.Active<Light>());
  UseView(view);

  // NOLINTNEXTLINE(bugprone-unchecked-optional-access): DrawInto has gathered them.
  const auto& gathered = *drawables;
  RenderStats stats;
  if (view.shadow.distance > 0) stats += shadows.Draw(gathered, view);

  canvas.Bind();
  // The first camera clears even if it asks to keep the background, as the canvas still holds an
  // older picture. Depth is cleared for each camera, so a later one's surfaces are not hidden by
  // those of an earlier one.
  if (isFirst || camera.background != Background::kKeep) ClearColor(camera.backgroundColor);
  glClear(GL_DEPTH_BUFFER_BIT);
  const SurfaceCalls calls = PlanSurfaces(gathered, view);
  stats += surfaces.Draw(calls.solid);
  // Drawn after the solid surfaces, so that the depth test rejects the sky wherever they cover it.
  if (sceneSky && camera.background == Background::kSky) stats += sky.Draw(*sceneSky, view);
  // Occlusion and projected pictures go on before anything see-through is drawn, so they do not
  // darken or mark the glass and smoke in front.
  if (camera.ambientOcclusion || Quality::AddsOcclusion()) stats += depthEffects.Occlude(view, canvas);
  stats += depthEffects.Project(world.Active<Projector>(), view, canvas);
  stats += surfaces.Draw(calls.seeThrough);
  glDisable(GL_CULL_FACE);
  stats += particles.Draw(world, {view.worldToView, view.projection, view.layerMask, view.daylight.night});
  glBindVertexArray(0);
  return stats;
}

void Renderer::Passes::UseView(const View& view) {
  const ViewUniforms uniforms(view);
  // This also binds the buffer to the plain uniform target, which is the one the next call fills.
  glBindBufferBase(GL_UNIFORM_BUFFER, kViewBlockBinding, viewBlock);
  glBufferData(GL_UNIFORM_BUFFER, sizeof(uniforms), &uniforms, GL_STREAM_DRAW);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);  // The sky lies exactly on the far plane.
  // Clearing depth obeys this mask, so it must be on before the callers clear the canvas.
  glDepthMask(GL_TRUE);
}

// Draws a small scene of its own, apart from the world, into a texture. It goes through the same
// surface planning as a camera, but without shadows, depth effects or particles.
void Renderer::Passes::DrawStill(const Still& still, const std::shared_ptr<Texture>& texture) {
  std::vector<Drawable> pieces;
  pieces.reserve(still.pieces.size());
  for (const Still::Piece& piece : still.pieces) {
    // The material is borrowed as a plain pointer, so the still must live until the drawing is
    // done. The infinite draw distance means no piece is too far away to show.
    pieces.push_back({.mesh = piece.mesh,
                      .material = piece.material.get(),
                      .matrix = piece.matrix,
                      .bounds = piece.mesh->LocalBounds().Transformed(piece.matrix),
                      .drawDistance = std::numeric_limits<float>::infinity()});
  }
  const Vec2 size = texture->Size();
  const View view(still, size.x / size.y);
  UseView(view);
  const Canvas& canvas = CanvasOfSize(texture->Size());
  canvas.Bind();
  ClearColor(kClear);
  glClear(GL_DEPTH_BUFFER_BIT);
  const SurfaceCalls calls = PlanSurfaces(pieces, view);
  surfaces.Draw(calls.solid);
  if (still.sky) sky.Draw(*still.sky, view);
  surfaces.Draw(calls.seeThrough);
  glBindVertexArray(0);
  CopyToTexture(canvas, texture);
}

RenderStats Renderer::Passes::CopyToTexture(const Canvas& canvas, const std::shared_ptr<Texture>& texture) {
  glBindFramebuffer(GL_FRAMEBUFFER, textureFramebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, textures.Bind(texture), 0);
  const RenderStats stats = finish.Smooth(canvas, true);
  // Detached, because an attachment would keep the texture's memory alive after the cache had
  // deleted it.
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
  return stats;
}

Renderer::Renderer() : passes(std::make_unique<Passes>()) {}

Renderer::~Renderer() = default;

void Renderer::Draw(World& world, const Overlay& overlay, glm::ivec2 size) {
  stats = {};
  // Kept for Capture, which makes a bitmap of this size; a negative size becomes 0.
  drawnSize = glm::max(size, 0);
  if (drawnSize.x == 0 || drawnSize.y == 0) return;
  if (passes->sceneName != world.SceneName()) {
    // Art may outlive its scene, but the GPU need hold only one scene's.
    passes->sceneName = world.SceneName();
    passes->meshes.Clear();
    passes->textures.Clear();
    passes->surfaces.SetProgramsAside();
  }
  // Done before the cameras and the overlay, so a still is ready in the very frame whose overlay
  // first shows it.
  for (const OverlayQuad& quad : overlay.quads) {
    // A still is drawn once only, so it is left out of what the frame costs.
    if (const auto pose = quad.texture ? quad.texture->TakePose() : nullptr)
      passes->DrawStill(pose(), quad.texture);
  }
  stats += passes->DrawCameras(world, size);
  stats += passes->overlay.Draw(overlay, size);
  passes->meshes.Sweep();
  passes->textures.Sweep();
  passes->surfaces.DropSparePrograms();
}

// Reads back the window as it stands, at the size of the last Draw, so it should follow a Draw
// before the window's contents are given up.
Bitmap Renderer::Capture() const {
  Bitmap picture(drawnSize.x, drawnSize.y);
  glBindFramebuffer(GL_FRAMEBUFFER, kWindow);
  glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
  // OpenGL returns the bottom row first, so rows are swapped from the outside in. With 5 rows, 0
  // and 4 change places, then 1 and 3, and row 2 stays.
  for (int top = 0, bottom = picture.height - 1; top < bottom; ++top, --bottom) {
    std::swap_ranges(&picture.At(0, top), &picture.At(0, top) + picture.width, &picture.At(0, bottom));
  }
  for (Pixel& pixel : picture.pixels) pixel.a = 255;  // A window is opaque, whatever blending left there.
  return picture;
}

void Renderer::Finish() const { glFinish(); }

}  // namespace kb
