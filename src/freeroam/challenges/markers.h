// What shows the player where challenges and checkpoints are: in the world, and on a map.
#pragma once

#include <string>

#include "engine/scene/object.h"

namespace kb {

class EventProperties;
class Label;
class MeshRenderer;

/// On the marker that stands on the next checkpoint. It turns about the vertical to face the camera.
class CheckpointRotator : public Component {
 public:
  Ref<Object> ct;                ///< The camera.
  Ref<MeshRenderer> mainSprite;  ///< Its tint tells the kind of run, and the last checkpoint.
  Ref<Object> panelObject;       ///< Its tweens are replayed when a checkpoint is passed.

  void OnFirstFrame() override;
  void OnFrame() override;
};

class EventIconSpawner : public Component {
 public:
  std::string iconNameToSpawn;  ///< A template under "Events/Icons/".

  void InstantiateIcon();

  void OnCreate() override { InstantiateIcon(); }
};

/// Faces the same way as the follow camera.
class EventIconRotator : public Component {
 public:
  static inline Ref<Object> ct;

  void OnFrame() override;
};

/// The captions of an icon whose parent carries the record. A speed camera's are written from its figures.
class EventIconKeeper : public Component {
 public:
  Ref<Label> eventNameLabel, eventPurposeLabel, eventCashLabel;

  /// Every frame, since the player may change the unit of speed at any time.
  void OnFrame() override;
};

/// On a challenge's cursor on the map.
class CursorProperties : public Component {
 public:
  Ref<EventProperties> eventProperties;
  std::string cursorEventName;
};

/// On a child of a cursor: opens the map's info panel there. The panel and the cursors share their anchor.
class ChallengeMapInfoButton : public Component {
 public:
  Ref<CursorProperties> cp;

  void OnClick();
};

}  // namespace kb
