// "CarParts/<car>/Spoilers/" and "/Hoods/": a template for each design of assets/garage/catalogue.json.
#pragma once

#include <string>

namespace kb {

class AssetValue;
class Resources;

void DefineBodyKit(Resources& resources, const std::string& carID, const AssetValue& catalogue);

}  // namespace kb
