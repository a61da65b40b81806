// Whatever a finger can use. A control speaks both styles of event, press and click as well as pointer
// down, drag and up, so a screen binds whichever suits its rules.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/input/key_role.h"
#include "engine/ui/handlers.h"
#include "engine/ui/image.h"

namespace kb {

/// A finger, as the control that holds it sees it. Lengths are interface units.
struct Pointer {
  std::int64_t finger = 0;
  Vec2 position{0};  ///< From the screen's bottom left corner.
  Vec2 delta{0};     ///< Since this finger's last event.
  Vec2 travel{0};    ///< Since it went down.
};

/// A key that acts as a finger on a control.
struct KeyFinger {
  KeyRole role = KeyRole::kBack;
  Vec2 landing{0.5f};  ///< Where it goes down, as fractions of the control's size.
  Vec2 drag{0};        ///< How far it then slides, in the same fractions: to push a lever.
  Degrees circling =
      0;  ///< Clockwise round the control's centre, each frame that it is held: to turn a wheel.
};

/// The small badge that names a key, unless the interface shows none.
void PaintKeyBadge(Painter& painter, Vec2 centre, std::string_view text);

/// On its own, a touch area that is invisible until given a colour.
class Control : public Image {
 public:
  Control() { color = kClear; }

  Handlers<bool> onPress;  ///< True as its first finger lands, false as its last one leaves.
  Handlers<> onClick;      ///< After the release, unless the finger was dragged or the control covered.
  Handlers<const Pointer&> onPointerDown;
  Handlers<const Pointer&> onDrag;
  Handlers<const Pointer&> onPointerUp;  ///< Follows every down, also when the control is hidden meanwhile.

  bool interactable = true;  ///< A disabled control is dimmed, and swallows touches without answering.
  bool dimmed = false;       ///< Veiled, yet it answers: an offer that the player cannot afford yet.
  std::vector<KeyFinger> keys;
  bool showsKeys = true;  ///< Whether each key is named in a small badge.

  bool IsPressed() const { return !fingers.empty(); }
  /// Its bounds, and the badges that hang below them if it names its keys there.
  Rect BoundsWithBadges(bool badgesShown) const;
  bool Holds(std::int64_t finger) const;
  virtual std::vector<std::string> HandlerNames() const;

  // Called by the interface as fingers come and go.
  void FingerDown(const Pointer& pointer);
  void FingerMove(const Pointer& pointer);
  void FingerUp(const Pointer& pointer, bool tapped);
  /// Whether a drag that starts on it stays its own, and does not scroll the list it is in.
  virtual bool KeepsDrag(Vec2 /*travel*/) const { return false; }

  void OnDisable() override;
  void PaintOver(Painter& painter) const override;
  float StateAlpha() const override;

 protected:
  // A subclass's own answer to a finger.
  virtual void OnFingerDown(const Pointer& /*pointer*/) {}
  virtual void OnFingerMove(const Pointer& /*pointer*/) {}
  virtual void OnFingerUp(const Pointer& /*pointer*/, bool /*tapped*/) {}

 private:
  std::vector<Pointer> fingers;  ///< As each was last seen.
  bool pressAnnounced = false;
};

}  // namespace kb
