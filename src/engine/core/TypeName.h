#pragma once

#include <string>
#include <typeinfo>

namespace engine {

/// A class's name without its namespaces. `ShortName(typeid(object))` names an object's own class.
std::string ShortName(const std::type_info& type);

template <class T>
const std::string& TypeName() {
  static const std::string name = ShortName(typeid(T));
  return name;
}

}  // namespace engine
