/*
 * Places the skyline after the frame's updates, and sizes the picture once, from bounds laid out
 * just before.
 */
#include "race/effects/backdrops.h"

#include "engine/ui/interface.h"

namespace kb::race {

void FogSkylineMovement::OnAfterFrame() {
  if (cameraTransform) Owner().SetLocalPosition(cameraTransform->Position() + offset);
}

void ImageFitScreen::OnFirstFrame() {
  Service<Interface>().LayOut();
  if (image->Bounds().Empty()) return;
  const Vec2 ratio = rectTransformCanvas->Bounds().Size() / image->Bounds().Size();
  // The larger ratio covers both ways: ratios of 2 and 1.5 give 2, and the excess height
  // overhangs.
  image->scale = Vec2(std::max(ratio.x, ratio.y));
}

}  // namespace kb::race
