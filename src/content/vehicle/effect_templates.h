// The templates of a car's marks, smoke, dust, sparks and flames.
#pragma once

#include "engine/scene/resources.h"
#include "vehicle/settings.h"

namespace kb {

namespace effect {
inline constexpr const char* kSkidmarks = "Misc/Skidmarks";
inline constexpr const char* kTyreSmoke = "Misc/TyreSmoke";
inline constexpr const char* kGrassDust = "Misc/GrassDust";
inline constexpr const char* kSandDust = "Misc/SandDust";
inline constexpr const char* kContactSparks = "Misc/ContactSparks";
inline constexpr const char* kRimSparks = "Misc/RimSparks";
inline constexpr const char* kLampPool = "Misc/LampPool";
inline constexpr const char* kExhaust = "Misc/Exhaust";  ///< Burns along its object's forward axis.
inline constexpr const char* kPuff = "Misc/SmokePuff";   ///< A texture.
inline constexpr const char* kChassisJoint = "Misc/ChassisJoint";
}  // namespace effect

/// A clip of the sound library.
Vexa_Settings30::Clip CarClip(std::string_view name);

void DefineEffectTemplates(Resources& resources);

}  // namespace kb
