#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

#include "engine/core/Template.h"

namespace engine {

/// Templates and shared assets by path. Registering is cheap: nothing is built until it is asked for.
class Resources {
public:
  static void Add(std::string path, std::function<void(SceneObject&)> build);
  /// Tests false when nothing is registered there.
  static Template Load(const std::string& path);

  /// `make` answers a `shared_ptr<T>`, and runs at most once.
  template <class T, class Make>
  static void AddAsset(std::string path, Make make) {
    AddErased(std::move(path), typeid(T), [make = std::move(make)] {
      return std::const_pointer_cast<std::remove_const_t<T>>(std::shared_ptr<T>(make()));
    });
  }

  /// Null when there is no `T` at that path.
  template <class T>
  static std::shared_ptr<T> LoadAsset(const std::string& path) {
    return std::static_pointer_cast<T>(LoadErased(path, typeid(T)));
  }

private:
  static void AddErased(std::string path, const std::type_info& type,
                        std::function<std::shared_ptr<void>()> make);
  static std::shared_ptr<void> LoadErased(const std::string& path, const std::type_info& type);
};

}  // namespace engine
