/*
 * Turns the items that a pass chose into instanced draw calls. Both ways of grouping sort by depth
 * first, with ties left in the order given, and compare items by the same key; they differ in
 * whether equal items may be joined across others that lie between them.
 */
#include "engine/render/drawable.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace kb {
namespace {

/// Items with the same key can share a call.
using CallKey = std::tuple<const Mesh*, const Material*, unsigned, bool>;

// A scale of (-1, 1, 1) has determinant -1 and reverses the winding of every triangle. Winding is
// set per call, so mirrored items cannot share one with the rest.
bool IsMirrored(const Drawable& drawable) { return glm::determinant(glm::mat3(drawable.matrix)) < 0; }

CallKey KeyOf(const DrawItem& item) {
  return {item.drawable->mesh.get(), item.drawable->material, item.features, IsMirrored(*item.drawable)};
}

DrawCall EmptyCallFor(const DrawItem& item) {
  return {item.drawable, item.features, IsMirrored(*item.drawable), {}};
}

}  // namespace

std::vector<DrawCall> GroupFreely(std::vector<DrawItem> items) {
  std::ranges::stable_sort(items, {}, &DrawItem::depth);
  std::vector<DrawCall> calls;
  std::map<CallKey, size_t> places;
  for (const DrawItem& item : items) {
    // An existing key keeps its first place: keys A, B, A make two calls, with both As in the
    // first.
    const auto [place, isNew] = places.try_emplace(KeyOf(item), calls.size());
    if (isNew) calls.push_back(EmptyCallFor(item));
    calls[place->second].instances.push_back(item.drawable);
  }
  return calls;
}

std::vector<DrawCall> GroupInOrder(std::vector<DrawItem> items) {
  std::ranges::stable_sort(items, {}, &DrawItem::depth);
  std::vector<DrawCall> calls;
  for (size_t i = 0; i < items.size(); ++i) {
    // Keys A, B, A make three calls here.
    if (i == 0 || KeyOf(items[i]) != KeyOf(items[i - 1])) calls.push_back(EmptyCallFor(items[i]));
    calls.back().instances.push_back(items[i].drawable);
  }
  return calls;
}

}  // namespace kb
