/*
 * Keeps the skid marks of several wheels as linked sections in one fixed ring and turns them into
 * a single mesh. AddSkidMark writes a section and links it to the caller's previous one by number.
 * OnAfterFrame later rebuilds the whole mesh, once a frame at most, however many sections were
 * added. Numbers keep growing while slots are reused, so links to sections that have dropped out
 * of the ring must be skipped.
 */
#include "vehicle/wheel/skidmarks.h"

#include "engine/scene/object.h"

namespace kb {

void Vexa_Skidmarks30::OnCreate() {
  // The ring must have its slots before a section is laid, since Section takes the index modulo
  // its size. Changing maxMarks afterwards would not resize it.
  skidmarks.resize(maxMarks);
  Owner().Get<MeshRenderer>()->mesh = mesh;
}

// The mesh is in the world's coordinates.
void Vexa_Skidmarks30::OnFirstFrame() { Owner().SetPosition(Vec3(0)); }

int Vexa_Skidmarks30::AddSkidMark(Vec3 pos, Vec3 normal, float intensity, int lastIndex) {
  if (intensity < 0) return kNoMark;
  const Vec3 lifted = pos + normal * groundOffset;
  markSection section{lifted, normal, lifted, lifted, std::min(intensity, 1.0f), lastIndex};
  if (lastIndex != kNoMark) {
    markSection& last = Section(lastIndex);
    // Without sideways direction, as when the wheel has not moved, normalizing would give NaN, so
    // both edges stay at the centre.
    if (const Vec3 left = glm::cross(section.pos - last.pos, normal); glm::length(left) > 0) {
      section.posl += glm::normalize(left) * markWidth / 2.0f;
      section.posr -= glm::normalize(left) * markWidth / 2.0f;
    }
    // The first section of a strip had no direction when it was laid, so it takes its edges from
    // the second.
    if (last.lastIndex == kNoMark) {
      last.posl = section.posl;
      last.posr = section.posr;
    }
  }
  Section(numMarks) = section;
  updated = true;
  // The caller gets the running number, not the slot: with 1024 slots, number 1030 lies in slot 6.
  return numMarks++;
}

void Vexa_Skidmarks30::OnAfterFrame() {
  if (!std::exchange(updated, false)) return;
  MeshData data;
  data.vertices.reserve(4 * skidmarks.size());
  data.indices.reserve(6 * skidmarks.size());
  const auto addEdge = [&data](const markSection& section, float v) {
    const Color color = kWhite.WithAlpha(section.intensity);
    data.vertices.push_back({section.posl, section.normal, {0, v}, color});
    data.vertices.push_back({section.posr, section.normal, {1, v}, color});
  };
  for (const markSection& section : skidmarks) {
    // With 1024 slots and 3000 sections laid, the oldest left is 1976, the next to be overwritten,
    // so links to it or to older ones are not drawn.
    if (section.lastIndex == kNoMark || section.lastIndex <= numMarks - maxMarks) continue;
    const auto first = static_cast<uint32_t>(data.vertices.size());
    addEdge(Section(section.lastIndex), 0);
    addEdge(section, 1);
    // Corners 0 and 1 are the older section's left and right, 2 and 3 the newer one's; the two
    // triangles share the edge from 1 to 2.
    for (uint32_t corner : {0, 2, 1, 2, 3, 1}) data.indices.push_back(first + corner);
  }
  mesh->SetData(std::move(data));
}

}  // namespace kb
