#pragma once

#include "engine/core/TypeName.h"
#include "framework/popups/BasePopup.h"
#include "framework/popups/PopupManager.h"

namespace Tarvic::Framework {

/// Gives the popup class `T` its one instance, built from the resource "Popups/<class name>".
/// A popup that takes values declares its own `Show`, which stores them through `Open`:
///
///     void PopupNotification::Show(std::string content) {
///       Open([&](PopupNotification& popup) { popup.content = std::move(content); });
///     }
///
/// A family of popups keeps what it shares in a `Base`.
template <class T, std::derived_from<BasePopup> Base = BasePopup>
class Popup : public Base {
public:
  /// Present from `Show` to `Dismiss`.
  static Ref<T> Instance() { return instance; }

  static void Show() {
    Open([](T&) {});
  }

  /// Does nothing when the popup is not open.
  static void Dismiss() {
    if (const Ref<BasePopup> open = instance) {
      open->Hide();
      instance = {};
    }
  }

protected:
  /// Puts the popup on top unless it is open already, lets `store` fill its fields,
  /// activates it and runs `Init`.
  template <class Store>
  static void Open(Store store) {
    if (!instance) {
      instance = PopupManager::Instance()->CreatePopup(TypeName<T>()).template Get<T>();
    }
    T& popup = *instance;
    store(popup);
    popup.object().SetActive(true);
    static_cast<BasePopup&>(popup).Init();
  }

private:
  static inline Ref<T> instance;
};

}  // namespace Tarvic::Framework
