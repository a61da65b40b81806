/*
 * Hangs a shop's icon on its object at creation, and opens a shop's map card from a tenth of its
 * size.
 */
#include "freeroam/world/shops.h"

#include "core/the_manager.h"
#include "engine/scene/resources.h"
#include "engine/ui/widget.h"

namespace kb {

void ShopIconSpawner::OnCreate() { Instantiate("Misc/" + iconNameToSpawn, {.parent = &Owner()}); }

void ShopMapInfoButton::OnClick() {
  constexpr Vec2 kStartScale{0.1f};
  // infoParent must have at least one child.
  Object& card = *infoParent->Children().front();
  card.Get<Widget>()->scale = kStartScale;
  Show(infoParent);
  TheManager::AlphaTweener(card);
  TheManager::ScaleTweener(card);
}

}  // namespace kb
