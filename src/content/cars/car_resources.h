// Everything that the assembly and the garage load to make a car: "CarPrefabs/", "CarPartsSimple/",
// "CarShadows/", "CarStock/", "CarMaterials/", "Wheels/", "Vinyls/" and the follow camera, "VexaCamera".
#pragma once

namespace kb {

class Resources;

void DefineCarResources(Resources& resources);

}  // namespace kb
