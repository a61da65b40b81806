/*
 * Renders small scenes into a picture of 128 by 128 pixels and judges them by the colours at
 * chosen points and by the counts of triangles and draw calls. The fixture supplies a camera
 * looking along z, and the tests add squares, lights and effects to its world. Draw renders and
 * captures in one go, and Seen finds the pixel where a world point lands. The picture and the
 * statistics are replaced by the next Draw, so a value to compare with must be copied first.
 */
#include "engine/render/renderer.h"

#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/lens_flare.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/overlay.h"
#include "engine/render/particle_system.h"
#include "engine/render/projector.h"
#include "engine/render/sky.h"
#include "engine/render/still.h"
#include "engine/scene/world.h"
#include "support/gl_context.h"

namespace kb {
namespace {

constexpr int kSize = 128;
constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

/// Two metres wide, facing back along z.
MeshData Square() {
  const Vec3 back = -kForward;
  return {{{{-1, 1, 0}, back, {0, 0}},
           {{1, 1, 0}, back, {1, 0}},
           {{1, -1, 0}, back, {1, 1}},
           {{-1, -1, 0}, back, {0, 1}}},
          {0, 1, 2, 0, 2, 3}};
}

// Light does not alter an unlit colour, so tests can compare its pixels exactly.
std::shared_ptr<Material> Unlit(Color color) {
  auto material = std::make_shared<Material>();
  material->color = color;
  material->unlit = true;
  return material;
}

class RendererTest : public testing::Test {
 protected:
  RendererTest() { camera.backgroundColor = kBlack; }

  MeshRenderer& AddSquare(Vec3 position, std::shared_ptr<Material> material) {
    return NewObject("Square").SetPosition(position).Add<MeshRenderer>(square, std::move(material));
  }

  /// A matt white floor two metres under the camera.
  MeshRenderer& AddFloor() {
    MeshRenderer& floor = AddSquare({0, -2, 0}, std::make_shared<Material>());
    // The quarter turn about x brings the square's visible side up; without it the camera would
    // meet the floor edge on.
    floor.Owner().SetEuler({90, 0, 0}).SetLocalScale(Vec3{500});
    return floor;
  }

  void Draw(const Overlay& overlay = {}) {
    renderer.Draw(world, overlay, {kSize, kSize});
    // The capture comes before the check, so errors from reading the picture back are caught as
    // well.
    picture = renderer.Capture();
    EXPECT_EQ(glGetError(), GLenum{GL_NO_ERROR});
  }

  Pixel Seen(Vec3 point) const {
    // The viewport counts y from the bottom and the picture counts rows from the top, hence the
    // flip. The point must be one that the camera can project, or value() fails.
    const Vec2 place = camera.WorldToViewport(point, 1).value() * float{kSize};
    return picture.At(static_cast<int>(place.x), static_cast<int>(kSize - place.y));
  }

  // Must stay the first member: it is then built before the renderer and the mesh, and destroyed
  // after them.
  GlContext context{kSize, kSize};
  World world;
  Renderer renderer;
  Camera& camera = NewObject("Camera").Add<Camera>();
  std::shared_ptr<Mesh> square = std::make_shared<Mesh>(Square());
  Bitmap picture;
};

TEST_F(RendererTest, XIsRightYIsUpAndOnlyFrontFacesShow) {
  AddSquare({3, 0, 10}, Unlit(kRed));
  // The negative scale reverses the winding of the triangles, yet the square must still count as
  // facing the camera.
  AddSquare({0, 3, 10}, Unlit(kGreen)).Owner().SetLocalScale({-1, 1, 1});
  MeshRenderer& turnedAway = AddSquare({0, 0, 10}, Unlit(kBlue));
  turnedAway.Owner().SetEuler({0, 180, 0});
  Draw();
  // Three units aside at a depth of 10 is 33 pixels from the centre at 64, hence column 97 here
  // and row 31 for the green square.
  EXPECT_EQ(picture.At(97, 64), ToPixel(kRed));
  EXPECT_EQ(picture.At(64, 31), ToPixel(kGreen));
  EXPECT_EQ(picture.At(64, 64), ToPixel(kBlack));

  turnedAway.material->doubleSided = true;
  Draw();
  EXPECT_EQ(picture.At(64, 64), ToPixel(kBlue));

  camera.mirrored = true;
  Draw();
  EXPECT_EQ(picture.At(kSize - 97, 64), ToPixel(kRed));
}

TEST_F(RendererTest, WhatCannotBeSeenCostsNothingAndCopiesShareACall) {
  camera.shadows = false;
  camera.layerMask = 1;
  const auto white = Unlit(kWhite);
  AddSquare({0, 0, 10}, white);
  Draw();
  const RenderStats one = renderer.stats;

  // One square for each reason to be left out: behind the camera, off to the side, past the far
  // clip, past its own draw distance, on a masked layer, disabled, and without a material. The
  // last square added is the visible one.
  AddSquare({0, 0, -10}, white);
  AddSquare({30, 0, 10}, white);
  AddSquare({0, 0, camera.farClip + 5}, white);
  AddSquare({0, 0, 50}, white).drawDistance = 40;
  AddSquare({0, 0, 5}, white).Owner().layer = 3;
  AddSquare({0, 0, 5}, white).SetEnabled(false);
  AddSquare({0, 0, 5}, nullptr);
  AddSquare({-6, 0, 10}, white).tint = kRed;  // Its centre is off the screen, but its edge is on it.
  Draw();
  EXPECT_EQ(renderer.stats.triangles, one.triangles + 2);
  // The visible newcomer has the same mesh and material as the first square, so both fit in one
  // call although their tints differ.
  EXPECT_EQ(renderer.stats.drawCalls, one.drawCalls);
  EXPECT_EQ(picture.At(3, 64), ToPixel(kRed));
}

TEST_F(RendererTest, AVistaShowsOnlyWhatAsksToBeSeenBeyondTheFarClip) {
  camera.shadows = false;
  camera.farClip = 100;
  NewObject("Sky").Add<Sky>().vistaDistance = 1000;
  Draw();
  // Holds what the sky itself costs, so that the hill's two triangles can be told apart.
  const int empty = renderer.stats.triangles;
  MeshRenderer& hill = AddSquare({0, 0, 300}, Unlit(kWhite));
  Draw();
  EXPECT_EQ(renderer.stats.triangles, empty);
  // At 300 the hill is past the far clip of 100 but within the vista of 1000; its own draw
  // distance is what lets it in.
  hill.drawDistance = 500;
  Draw();
  EXPECT_EQ(renderer.stats.triangles, empty + 2);
}

TEST_F(RendererTest, StaticSceneryIsMergedAndStillFollowsChanges) {
  camera.shadows = false;
  const auto white = Unlit(kWhite);
  std::vector<MeshRenderer*> scenery;
  for (const float x : {1.0f, 4.0f, 7.0f}) {
    scenery.push_back(&AddSquare({x, 0, 20}, white));
    // With a mesh of its own, no piece can share a call as a copy, so a lower count must come from
    // merging.
    scenery.back()->mesh = std::make_shared<Mesh>(Square());
  }
  // A mirrored piece and a tinted one make sure that merging keeps winding and colour, since the
  // pictures must match exactly.
  scenery[0]->Owner().SetLocalScale({-1, 1, 1});
  scenery[0]->tint = kGreen;
  Draw();
  const int separately = renderer.stats.drawCalls;
  const Bitmap before = picture;

  for (MeshRenderer* piece : scenery) piece->isStatic = true;
  Draw();
  // Three calls become one.
  EXPECT_EQ(renderer.stats.drawCalls, separately - 2);
  EXPECT_TRUE(picture.pixels == before.pixels);

  // The pieces are already merged here, so hiding or moving one has to reach the merged geometry
  // too.
  scenery[1]->Owner().SetActive(false);
  Draw();
  EXPECT_EQ(Seen({4, 0, 20}), ToPixel(kBlack));
  scenery[2]->Owner().SetPosition({7, 5, 20});
  Draw();
  EXPECT_EQ(Seen({7, 0, 20}), ToPixel(kBlack));
  EXPECT_EQ(Seen({7, 5, 20}), ToPixel(kWhite));
}

TEST_F(RendererTest, ChangesToMeshesTexturesAndMaterialsShowInTheNextFrame) {
  const auto material = Unlit(kWhite);
  material->texture = std::make_shared<Texture>(Bitmap(2, 2, kRed));
  AddSquare({0, 0, 10}, material);
  Draw();
  EXPECT_EQ(Seen({0, 0, 10}), ToPixel(kRed));

  MeshData doubled = Square();
  doubled.Append(doubled, NewObject("Beside").SetPosition({3, 0, 0}).Matrix());
  // The mesh, the texture and the material stay the same objects and only their contents change,
  // after a frame has already used them.
  square->SetData(doubled);
  material->texture->EditPixels() = Bitmap(4, 4, {0, 1, 1});
  material->SetColor("_Color", {1, 1, 0});
  Draw();
  // Cyan texture times yellow colour leaves green, and x = 3 is covered only by the new half of
  // the mesh.
  EXPECT_EQ(Seen({3, 0, 10}), ToPixel(kGreen));
}

TEST_F(RendererTest, SeeThroughSurfacesBlendFromFarToNear) {
  // Added out of order on purpose of the sum: green plus blue is (0, 1, 1), and half red over that
  // is (0.5, 0.5, 0.5), or 128. Red before blue would give (0.5, 0.5, 1). The cutout's alpha of
  // 0.4 drops it altogether.
  AddSquare({0, 0, 5}, Unlit(kRed.WithAlpha(0.5f))).material->blend = Blend::kAlpha;
  AddSquare({0, 0, 8}, Unlit(kBlue)).material->blend = Blend::kAdditive;
  AddSquare({0, 0, 3}, Unlit(kWhite.WithAlpha(0.4f))).material->blend = Blend::kCutout;
  AddSquare({0, 0, 10}, Unlit(kGreen));
  Draw();
  const Pixel mixed = Seen({0, 0, 10});
  for (const int channel : {mixed.r, mixed.g, mixed.b}) EXPECT_NEAR(channel, 128, 2);
}

TEST_F(RendererTest, AShadowFallsAwayFromTheSunAndIsNeverBlack) {
  const Vec3 toSun = NewObject("Sky").Add<Sky>().Lighting().toSun;
  const Vec3 shaded{0, -2, 6};
  const Vec3 open{-2.5f, -2, 6};
  AddFloor();
  // Standing on the line from the shaded point to the sun, the square throws its shadow there; the
  // open point, 2.5 m aside, stays clear of it.
  MeshRenderer& caster = AddSquare(shaded + toSun * 30.0f, Unlit(kRed));  // Well out of the camera's view.
  caster.Owner().LookAt(shaded);
  Draw();
  const Pixel sunlit = Seen(open);
  EXPECT_LT(Seen(shaded).r, sunlit.r - 50);
  EXPECT_GT(Seen(shaded).b, 100);

  caster.castsShadows = false;
  Draw();
  EXPECT_EQ(Seen(shaded), sunlit);
  camera.shadows = false;
  Draw();
  // A floor that shaded itself would grow brighter once shadows are off.
  EXPECT_EQ(Seen(open), sunlit) << "the floor shades itself";
}

TEST_F(RendererTest, ASpotLightsOnlyItsConeAndAPointOnlyItsRange) {
  // Midnight keeps the floor dark enough for the lamp to stand out.
  NewObject("Sky").Add<Sky>().hour = 0;
  AddFloor();
  const Vec3 below{0, -2, 8}, beside{3, -2, 8}, beyond{0, -2, 20};
  Draw();
  const int dark = Seen(below).r;

  // The lamp looks straight down, where a vertical up direction would leave its roll undefined, so
  // kForward is given instead.
  Light& lamp = NewObject("Lamp").SetPosition({0, 1, 8}).LookAt(below, kForward).Add<Light>();
  lamp.type = LightType::kSpot;
  Draw();
  EXPECT_GT(Seen(below).r, dark + 80);
  // The lamp hangs 3 m above the floor, so a point 3 m aside lies 45 degrees off its axis, outside
  // the cone.
  EXPECT_NEAR(Seen(beside).r, dark, 2);

  lamp.type = LightType::kPoint;
  Draw();
  EXPECT_GT(Seen(beside).r, dark + 80);
  EXPECT_NEAR(Seen(beyond).r, dark, 2);
}

TEST_F(RendererTest, FogHidesTheFarPlaneInTheHorizonsColour) {
  NewObject("Sky").Add<Sky>();
  camera.farClip = 100;
  const Vec3 onTheHorizon{0, -1, 99};
  Draw();
  const Pixel horizon = Seen(onTheHorizon);
  EXPECT_GT(horizon.b, 150);

  // Just inside the far clip the fog must hide even unlit red: the pixel has to match the horizon
  // seen before the square was there.
  AddSquare(onTheHorizon, Unlit(kRed)).Owner().SetLocalScale(Vec3{20});
  Draw();
  EXPECT_NEAR(Seen(onTheHorizon).r, horizon.r, 3);
  EXPECT_NEAR(Seen(onTheHorizon).b, horizon.b, 3);
}

TEST_F(RendererTest, BlackPaintMirrorsTheSkyMoreAtAGlancingAngle) {
  camera.shadows = false;
  Material& paint = *AddFloor().material;
  paint.color = kBlack;
  paint.gloss = 0.9f;
  Draw();
  // Black paint has no colour of its own to give, so the blue is reflection. From 2 m up, the
  // point at 4 is met at 27 degrees and the one at 30 at about 4 degrees.
  EXPECT_GT(Seen({0, -2, 4}).b, 30);
  EXPECT_GT(Seen({0, -2, 30}).b, Seen({0, -2, 4}).b + 40);
}

TEST_F(RendererTest, ARenderTextureIsUprightReadyInTheSameFrameAndOutlivesItsCamera) {
  Camera& studio = NewObject("Studio").SetPosition({100, 0, 0}).Add<Camera>();
  // Although its order is later than the main camera's, its target must be ready when the main
  // camera draws the screen.
  studio.order = 5;
  // The clear background lets the main camera's blue through wherever the red square is not.
  studio.backgroundColor = kClear;
  studio.target = Texture::RenderTarget(32, 32);
  AddSquare({101, 1, 3}, Unlit(kRed));  // Fills the top right quarter.
  const auto screen = Unlit(kWhite);
  screen->texture = studio.target;
  screen->blend = Blend::kAlpha;
  AddSquare({0, 0, 3}, screen);
  camera.backgroundColor = kBlue;

  // In the second round the studio camera is off, and its target must still hold the last picture.
  for (const bool filming : {true, false}) {
    studio.SetEnabled(filming);
    Draw();
    EXPECT_EQ(Seen({0.5f, 0.5f, 3}), ToPixel(kRed));
    EXPECT_EQ(Seen({0.5f, -0.5f, 3}), ToPixel(kBlue));
    EXPECT_EQ(Seen({-0.5f, 0.5f, 3}), ToPixel(kBlue));
  }
}

TEST_F(RendererTest, ALaterCameraDrawsOverAnEarlierOne) {
  AddSquare({0, 0, 2}, Unlit(kRed));
  AddSquare({0, 0, 10}, Unlit(kGreen)).Owner().layer = 1;
  camera.layerMask = 2;
  camera.order = 1;
  camera.background = Background::kKeep;
  NewObject("Earlier").Add<Camera>().layerMask = 1;
  Draw();
  // The green square lies behind the red one and shows all the same, so the later camera keeps the
  // colours but not the depth.
  EXPECT_EQ(Seen({0, 0, 10}), ToPixel(kGreen));
  EXPECT_EQ(Seen({0.7f, 0, 2}), ToPixel(kRed));
}

TEST_F(RendererTest, SlantedEdgesAreSmoothed) {
  AddSquare({0, 0, 4}, Unlit(kWhite)).Owner().SetEuler({0, 0, 20});
  Draw();
  // Only pixels that an edge partly covers are grey; without smoothing, white on black would leave
  // none.
  EXPECT_GT(std::ranges::count_if(picture.pixels, [](Pixel pixel) { return pixel.r > 40 && pixel.r < 215; }),
            80);
}

TEST_F(RendererTest, WithNoCameraTheOverlayIsDrawnOnBlack) {
  camera.backgroundColor = kRed;
  // Leaves red on the screen first, so black later proves that it was cleared.
  Draw();
  camera.SetEnabled(false);
  Draw({{{.centre = {32, 32}, .size = {40, 40}}}});
  // Overlay positions count y from the bottom, so a centre at 32 lands on row 128 - 32 = 96.
  EXPECT_EQ(picture.At(32, 96), ToPixel(kWhite));
  EXPECT_EQ(picture.At(96, 32), ToPixel(kBlack));
}

TEST_F(RendererTest, AProjectorFallsOnWhatIsWithinItsReach) {
  AddFloor().material = Unlit(kBlue);
  Projector& projector = NewObject("Glow").SetPosition({0, -1.5f, 8}).SetEuler({90, 0, 0}).Add<Projector>();
  projector.material = Unlit(kRed);
  // The size is half the width: the glow reaches 1 to each side, short of the point at 1.5.
  projector.orthographicSize = 1;
  Draw();
  EXPECT_EQ(Seen({0, -2, 8}), ToPixel(kRed));
  EXPECT_EQ(Seen({1.5f, -2, 8}), ToPixel(kBlue));

  projector.material->blend = Blend::kAdditive;
  // A size of 0 hands over to the field of view. The additive red then makes magenta with the blue
  // floor.
  projector.orthographicSize = 0;
  projector.fieldOfView = 120;
  Draw();
  EXPECT_EQ(Seen({0, -2, 8}), ToPixel({1, 0, 1}));

  // Now 3 m above the floor instead of 0.5, which is out of reach.
  projector.Owner().SetPosition({0, 1, 8});
  Draw();
  EXPECT_EQ(Seen({0, -2, 8}), ToPixel(kBlue));
}

TEST_F(RendererTest, AnOverlayCoversThePaintByItsAlpha) {
  Material& paint = *AddSquare({0, 0, 4}, Unlit(kBlue)).material;
  Bitmap vinyl(8, 1);
  // The right half of the strip is white and takes the overlay colour; the left half keeps the
  // bitmap's initial pixels and lets the paint show.
  for (int x = 4; x < 8; ++x) vinyl.Set(x, 0, kWhite);
  paint.overlay = std::make_shared<Texture>(vinyl);
  paint.SetColor("_OverlayColor", kGreen);
  Draw();
  EXPECT_EQ(Seen({-0.5f, 0, 4}), ToPixel(kBlue));
  EXPECT_EQ(Seen({0.5f, 0, 4}), ToPixel(kGreen));
}

TEST_F(RendererTest, ParticlesAndFlaresGlowUnlessHiddenOrTurnedAway) {
  NewObject("Spark").SetPosition({-2, 0, 6}).Add<ParticleSystem>(ParticleSettings{.additive = true}).Emit(1);
  Object& lamp = NewObject("Lamp").SetPosition({2, 0, 6}).SetEuler({0, 180, 0});
  lamp.Add<LensFlare>().size = 2;
  Draw();
  EXPECT_GT(Seen({-2, 0, 6}).r, 150);
  EXPECT_GT(Seen({2, 0, 6}).r, 60);

  lamp.SetEuler({0, 0, 0});
  // The line of sight to the spark at (-2, 0, 6) passes (-1, 0, 3), the middle of this square. The
  // line to the lamp misses it, so the flare must vanish by the turn alone.
  AddSquare({-1, 0, 3}, Unlit(kBlack));
  Draw();
  EXPECT_EQ(Seen({-2, 0, 6}), ToPixel(kBlack));
  EXPECT_EQ(Seen({2, 0, 6}), ToPixel(kBlack));
}

TEST_F(RendererTest, AFrozenCameraKeepsItsPictureAndDrawsNoScene) {
  Material& material = *AddSquare({0, 0, 4}, Unlit(kRed)).material;
  camera.frozen = true;
  camera.blur = 40;
  Draw();
  // Changed after the first frame was kept, so green would betray a fresh drawing.
  material.color = kGreen;
  Draw();
  EXPECT_EQ(Seen({0, 0, 4}), ToPixel(kRed));
  // The square ends at x = 1, about two pixels short of this point, so red here comes from the
  // blur.
  EXPECT_GT(Seen({1.08f, 0, 4}).r, 10) << "the edge is blurred";
  EXPECT_EQ(renderer.stats.triangles, 2);

  camera.frozen = false;
  camera.blur = 0;
  camera.motionBlur = 1;
  Draw();
  EXPECT_EQ(Seen({0, 0, 4}), ToPixel(kGreen));
}

TEST_F(RendererTest, AmbientOcclusionDarkensACornerAndSparesAPlane) {
  // Both surfaces are unlit white, so whatever darkens them is occlusion. The square stands on the
  // floor, and its foot forms the corner.
  AddFloor().material = Unlit(kWhite);
  AddSquare({0, -1, 4}, Unlit(kWhite));
  camera.ambientOcclusion = true;
  Draw();
  EXPECT_LT(Seen({0, -1.99f, 4}).r, 245);
  EXPECT_GT(Seen({0, -1, 4}).r, 252);
  EXPECT_GT(Seen({3, -2, 8}).r, 252);
}

TEST_F(RendererTest, AStillIsDrawnOnceWhenFirstShownAndItsBackgroundIsClear) {
  int poses = 0;
  // The function that poses the still runs when a frame first needs the picture, not here; the
  // count shows when and how often.
  const auto photograph = Texture::OfStill(32, 32, [&] {
    ++poses;
    return Still{.pieces = {{square, Unlit(kRed)}}, .eye = {0, 0, -10}};
  });
  camera.backgroundColor = kBlue;
  Draw();
  EXPECT_EQ(poses, 0);

  for (int frame = 0; frame < 2; ++frame) {
    Draw({{{.centre = Vec2(kSize / 2), .size = Vec2(kSize), .texture = photograph}}});
    EXPECT_EQ(picture.At(kSize / 2, kSize / 2), ToPixel(kRed));
    EXPECT_EQ(picture.At(8, 8), ToPixel(kBlue));
  }
  EXPECT_EQ(poses, 1);
}

}  // namespace
}  // namespace kb
