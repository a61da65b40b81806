#include "vehicle/controller/body_damage.h"

#include "engine/physics/configurable_joint.h"
#include "engine/scene/object.h"

namespace kb {
namespace {

constexpr float kSpeedPerMetreOfDent = 50;  // m/s
constexpr float kCrumple = 1.0f / 500;      // m
constexpr float kRepairRate = 6;            // of the remaining dent, a second

Vec3 Direction(Vec3 v) { return glm::length(v) > 0 ? glm::normalize(v) : v; }

/// A direction that looks random, but is the same for vertices in one place, so that seams stay closed.
Vec3 CrumpleAt(Vec3 p) {
  return Direction({std::sin(1000 * p.y), std::sin(1000 * p.z), std::sin(100 * p.x)});
}

/// Shades the dents by their new shape. Whole panels keep the normals they were modelled with.
void Reshape(Mesh& mesh, MeshData dented, const MeshData& original) {
  dented.RecalculateNormals();
  for (size_t i = 0; i < dented.vertices.size(); ++i) {
    if (dented.vertices[i].position == original.vertices[i].position)
      dented.vertices[i] = original.vertices[i];
  }
  mesh.SetData(std::move(dented));
}

/// A panel's place in the world with the body that it may hang on at rest, where its hanger stands at its
/// parent's origin. The hull that was hit never leans, so the dent goes where it would be on a body at rest.
struct Resting {
  Mat4 matrix;
  Quat rotation;
};

Resting AtRest(const Object& panel) {
  for (const Object* at = &panel; at->Parent(); at = at->Parent()) {
    if (!at->Get<ConfigurableJoint>()) continue;
    const Object& car = *at->Parent();
    return {car.Matrix() * glm::inverse(at->Matrix()) * panel.Matrix(),
            car.Rotation() * glm::inverse(at->Rotation()) * panel.Rotation()};
  }
  return {panel.Matrix(), panel.Rotation()};
}

}  // namespace

void BodyDamage::Dent(const Object& car, const Collision& collision) {
  // A landing does little harm, and neither does a glancing blow.
  const Vec3 normal = collision.contacts.front().normal;
  const Vec3 impact = collision.relativeVelocity * (1 - std::abs(glm::dot(car.Up(), normal)));
  const float squareness = std::abs(glm::dot(normal, Direction(impact)));
  if (glm::length(impact) * squareness < minimumCollisionForce) return;

  repaired = false;
  const Vec3 push = impact * squareness * damageMultiplier / kSpeedPerMetreOfDent;
  for (const Ref<MeshRenderer>& renderer : deformableMeshFilters) {
    if (renderer && renderer->mesh) DeformMesh(*renderer, collision, push);
  }
}

void BodyDamage::DeformMesh(MeshRenderer& renderer, const Collision& collision, Vec3 push) {
  auto known =
      std::ranges::find_if(originalMeshData, [&](const DentedMesh& m) { return m.renderer == &renderer; });
  const std::shared_ptr<Mesh> original = known != originalMeshData.end() ? known->original : renderer.mesh;
  const Resting panel = AtRest(renderer.Owner());
  const Mat4 toPanel = glm::inverse(panel.matrix);
  const Vec3 localPush = glm::inverse(panel.rotation) * push;

  MeshData data = renderer.mesh->Data();
  bool touched = false;
  for (const ContactPoint& contact : collision.contacts) {
    const Vec3 point = toPanel * Vec4(contact.point, 1);
    for (size_t i = 0; i < data.vertices.size(); ++i) {
      Vec3& position = data.vertices[i].position;
      const float nearness = 1 - glm::distance(point, position) / damageRadius;
      if (nearness <= 0) continue;
      touched = true;
      const Vec3 home = original->Data().vertices[i].position;
      const Vec3 dent =
          position + localPush * nearness + CrumpleAt(position) * randomizeVertices * kCrumple - home;
      const bool tooDeep = maximumDamage > 0 && glm::length(dent) > maximumDamage;
      position = home + (tooDeep ? Direction(dent) * maximumDamage : dent);
    }
  }
  if (!touched) return;

  if (known == originalMeshData.end()) {
    originalMeshData.push_back({renderer, original});
    renderer.mesh = std::make_shared<Mesh>();
  }
  Reshape(*renderer.mesh, std::move(data), original->Data());
}

void BodyDamage::Damage() {
  if (repaired || !repairNow) return;
  std::erase_if(originalMeshData, [](const DentedMesh& dented) { return !dented.renderer; });

  float deepest = 0;
  for (const auto& [renderer, original] : originalMeshData) {
    MeshData data = renderer->mesh->Data();
    for (size_t i = 0; i < data.vertices.size(); ++i) {
      Vec3& position = data.vertices[i].position;
      const Vec3 home = original->Data().vertices[i].position;
      position = Lerp(position, home, kRepairRate * Time().delta);
      deepest = std::max(deepest, glm::distance(position, home));
    }
    Reshape(*renderer->mesh, std::move(data), original->Data());
  }
  if (deepest >= minimumVertDistanceForDamagedMesh) return;

  for (const auto& [renderer, original] : std::exchange(originalMeshData, {})) renderer->mesh = original;
  repaired = true;
  repairNow = false;
}

}  // namespace kb
