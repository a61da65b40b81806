// Small behaviours that any scene or template may carry.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace kb {

struct AudioClip;

/// Hides its object three seconds of game time after it is shown.
class Obj_active : public Component {
 public:
  void OnCreate() override;
  void OnEnable() override;
};

/// Destroys its object `time` after its creation.
class TimedDestroyer : public Component {
 public:
  Seconds time = 0;

  void OnCreate() override;
};

class TimedDestroyerMultiple : public TimedDestroyer {};

/// Makes a template as a child of its object, in the same place.
class InstantiatorAwake : public Component {
 public:
  std::string templatePath;

  void OnCreate() override;
};

/// Turns its object about its own x axis.
class BasicTurner : public Component {
 public:
  Degrees speed = 0;  ///< Each physics step.

  void OnPhysicsStep() override;
};

/// Plays an optional intro and then a loop, through the audio source on its object.
class MusicPlayer : public Component {
 public:
  std::shared_ptr<const AudioClip> intro, loop;

  void OnFirstFrame() override;

 private:
  void Play(std::shared_ptr<const AudioClip> clip, bool looping);
};

class QuitGameButton : public Component {
 public:
  void OnClick();
};

}  // namespace kb
