// The steps of the assembly that also serve for cars other than the player's.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/render/material.h"
#include "engine/scene/object.h"

namespace kb {

class CarKeeper;
class Vexa_CarControllerV30;

/// Front left, front right, rear left, rear right.
using FourWheels = std::array<Ref<Object>, 4>;

/// Each puts a copy of the part on every anchor, facing outwards, and returns the copies.
FourWheels FitRims(const FourWheels& anchors, std::string_view rimID, std::string_view tireSizeID);
FourWheels FitTires(const FourWheels& anchors, std::string_view tireType, std::string_view tireSizeID);

/// The kinds of part that are bolted onto a body, as their folders and stored keys name them.
inline constexpr std::array<std::string_view, 2> kBodyKitKinds{"Spoiler", "Hood"};
/// In each folder, the one that adds nothing to the car.
inline constexpr char kStockPart[] = "010";

std::string BodyKitFolder(std::string_view carID, std::string_view kind);
/// The id of the part that was bought for that car, or kStockPart.
std::string StoredBodyPart(std::string_view carID, std::string_view kind);
/// Puts it under a car's `parts`, in place of any other of its kind.
Object& FitBodyPart(Object& parts, std::string_view carID, std::string_view kind, std::string_view id);
void WearStoredBodyKit(Object& parts, std::string_view carID);

/// Hands each wheel the caliper that the template hung on it.
void FitCalipers(Vexa_CarControllerV30& car);
/// Halves the template's travel, and gives all four wheels the same spring.
void SettleSuspension(Vexa_CarControllerV30& car);
/// Gives TheManager's car the camber and ride height stored for it, or its factory ones.
void WearStoredStance();
/// Makes `keeper.ledProjector` from the car's shadow.
void FitUnderglow(CarKeeper& keeper, std::shared_ptr<Material> glow);
/// Shows or hides a fitted underglow. The car's shadow shrinks and pales to let it be seen.
void SwitchUnderglow(CarKeeper& keeper, bool on);

}  // namespace kb
