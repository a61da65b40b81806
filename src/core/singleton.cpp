/*
 * Builds the readable type name that Singleton gives to the objects it creates: `kb::Outer::Inner`
 * becomes "Outer.Inner".
 */
#include "core/singleton.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace kb {

std::string FullTypeName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  // If demangling fails the pointer is null and the raw compiler name is used instead.
  std::string name = demangled ? demangled.get() : type.name();
  constexpr std::string_view kOwnNamespace = "kb::";
  if (name.starts_with(kOwnNamespace)) name.erase(0, kOwnNamespace.size());
  for (auto at = name.find("::"); at != std::string::npos; at = name.find("::", at)) {
    name.erase(at, 1);
    name[at] = '.';
  }
  return name;
}

}  // namespace kb
