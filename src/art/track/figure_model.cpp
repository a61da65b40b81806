/*
 * Builds the driver's body parts as coloured meshes from lathed profiles, spheres, a cylinder and
 * a box. The arms and legs share Limb, and the upper ones take their length from kElbow and kKnee,
 * so the next part's origin falls on the joint.
 */
#include "art/track/figure_model.h"

#include "art/shapes.h"

namespace kb::figure {
namespace {

using namespace shape;

constexpr Color kSuit = Color::Hex(0x1E8FE0), kStripe = Color::Hex(0xFFB627), kShell = Color::Hex(0xF4F6FA);
constexpr Color kLeather = Color::Hex(0x222B3D);
constexpr int kSegments = 10;

/// Rounded at both joints, so that it bends without a gap.
MeshData Limb(float length, float top, float bottom) {
  // The profile runs from bottom to top as radius and height, with a rounded cap centred on each
  // joint. The radii of parts that meet should match, as 0.055 at the elbow and 0.072 at the knee
  // do.
  MeshData limb;
  limb.Append(Lathe({{0, -length - bottom},
                     {bottom * 0.7f, -length - bottom * 0.7f},
                     {bottom, -length},
                     {top, 0},
                     {top * 0.7f, top * 0.7f},
                     {0, top}},
                    kSegments),
              Mat4(1), kSuit);
  return limb;
}

}  // namespace

MeshData Torso() {
  const Mat4 flattened = Place(Vec3(0), Vec3(0), {1, 1, 0.66f});
  MeshData torso;
  torso.Append(Lathe({{0, -0.1f},
                      {0.15f, -0.07f},
                      {0.185f, 0.02f},
                      {0.17f, 0.16f},
                      {0.205f, 0.38f},
                      {0.195f, 0.49f},
                      {0.09f, 0.56f},
                      {0, 0.57f}},
                     14),
               flattened, kSuit);
  // The bands are 5 to 7 mm wider than the torso at their heights, so that they show outside it.
  torso.Append(Lathe({{0.185f, 0.08f}, {0.179f, 0.14f}}, 14), flattened, kLeather);
  torso.Append(Lathe({{0.197f, 0.3f}, {0.21f, 0.38f}}, 14), flattened, kShell);
  torso.Append(Lathe({{0.21f, 0.38f}, {0.207f, 0.42f}}, 14), flattened, kStripe);
  return torso;
}

MeshData Head() {
  constexpr Vec3 kCentre{0, 0.16f, 0.01f};
  MeshData head;
  head.Append(Cylinder(0.07f, 0.07f, 0.06f, kSegments), Mat4(1), kLeather);
  head.Append(Sphere(16), Place(kCentre, Vec3(0), {0.15f, 0.155f, 0.165f}), kShell);
  // Narrower than the shell but slightly taller and deeper, so it shows as a stripe over the
  // crown.
  head.Append(Sphere(16), Place(kCentre, Vec3(0), {0.07f, 0.162f, 0.172f}), kStripe);
  head.Append(Sphere(12), Place(kCentre + Vec3(0, 0.005f, 0.065f), Vec3(0), {0.135f, 0.08f, 0.125f}),
              kLeather);
  return head;
}

MeshData UpperArm() { return Limb(-kElbow.y, 0.068f, 0.055f); }

MeshData Forearm() {
  MeshData forearm = Limb(0.22f, 0.055f, 0.045f);
  forearm.Append(Sphere(8), Place({0, -0.28f, 0}, Vec3(0), {0.05f, 0.07f, 0.058f}), kLeather);
  return forearm;
}

MeshData Thigh() { return Limb(-kKnee.y, 0.095f, 0.072f); }

MeshData Shin() {
  MeshData shin = Limb(0.32f, 0.072f, 0.058f);
  // The sole is 0.385 + 0.055 = 0.44 below the knee; with the thigh's 0.4 that makes kHipHeight.
  shin.Append(BevelledBox({0.12f, 0.11f, 0.27f}, 0.035f), Place({0, -0.385f, 0.05f}), kLeather);
  return shin;
}

}  // namespace kb::figure
