/*
 * Turns markers with a camera, creates icons, writes their captions and opens the map's info
 * panel. The components find their data by place in the tree: captions and map button both read
 * from their object's parent, so they must hang directly under the object that carries the record.
 */
#include "freeroam/challenges/markers.h"

#include "core/the_manager.h"
#include "engine/math/format.h"
#include "engine/render/camera.h"
#include "engine/scene/resources.h"
#include "engine/ui/label.h"
#include "freeroam/challenges/records.h"

namespace kb {
namespace {

constexpr Vec2 kInfoStartScale{0.1f};

}  // namespace

void CheckpointRotator::OnFirstFrame() {
  // Without a camera `ct` is left as it was, and while it is empty OnFrame turns nothing.
  if (const Camera* camera = Wired(TheManager::mainGamePlayCam)) ct = camera->Owner();
}

void CheckpointRotator::OnFrame() {
  // Only the turn about the vertical is copied, so the marker stays upright when the camera tilts.
  if (ct) Owner().SetEuler({0, ct->Euler().y, 0});
}

void EventIconSpawner::InstantiateIcon() {
  if (const Ref<Object> icon = Instantiate("Events/Icons/" + iconNameToSpawn, {.parent = &Owner()}))
    icon->SetEuler(Vec3{0});
}

void EventIconRotator::OnFrame() {
  // `ct` is shared by all icons, so setting it once serves them all.
  if (ct) Owner().SetRotation(ct->Rotation());
}

void EventIconKeeper::OnFrame() {
  const Object& point = *Owner().Parent();
  const auto& record = *point.Get<EventProperties>();
  // Other kinds switch this component off at their first frame and keep the captions they have.
  if (record.Kind() != EventKind::kSpeedCamera) return SetEnabled(false);
  SetText(eventNameLabel, SpeedCameraKeeper::kTitle);
  SetText(eventPurposeLabel, point.Get<SpeedCameraKeeper>()->RequiredSpeedText());
  SetText(eventCashLabel, Grouped(record.cashReward));
}

void ChallengeMapInfoButton::OnClick() {
  const Object& cursor = *Owner().Parent();
  cp = cursor.Get<CursorProperties>();
  Object* panel = Wired(TheManager::mapChallengeInfoParent);
  // All is checked before the panel is touched, so a cursor without an event leaves it as it is.
  if (!panel || !Wired(cp) || !cp->eventProperties) return;

  panel->Get<Widget>()->offset = cursor.Get<Widget>()->offset;
  Object& card = *panel->Children().front();
  // The card is shrunk before the panel becomes active, so it does not first appear at its old
  // size.
  card.Get<Widget>()->scale = kInfoStartScale;
  panel->SetActive(true);
  TheManager::AlphaTweener(card);
  TheManager::ScaleTweener(card);
  SetText(TheManager::mapChallengeBetLabel, Grouped(cp->eventProperties->winCash));
  SetText(TheManager::mapChallengeNameLabel, cp->cursorEventName);
}

}  // namespace kb
