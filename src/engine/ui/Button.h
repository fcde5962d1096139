#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/TypeName.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Pointer.h"

namespace engine {

/// What a click does, under the name "Class.Method" by which test drivers list it.
struct ClickHandler {
  std::string name;
  Callback call;

  /// Calls a method of a behaviour for as long as that lives: `Of<&PopupWin::ButtonClaim>(popup)`.
  template <auto Method, class Target, class... Args>
  static ClickHandler Of(Target& target, Args... args) {
    return {TypeName<Target>() + "." + MethodName(Signature<Method>()),
            [owner = Ref<Target>(target), args...] {
              if (owner) {
                std::invoke(Method, *owner, args...);
              }
            }};
  }

private:
  template <auto>
  static const char* Signature() {
    return __PRETTY_FUNCTION__;
  }
  static std::string MethodName(std::string_view signature);
};

struct ButtonTints {
  Color normal{1, 1, 1, 1};
  Color pressed{0.8f, 0.8f, 0.8f, 1};
  Color disabled{0.6f, 0.6f, 0.6f, 1};
};

/// Runs its handlers when a graphic at or below it is tapped.
class Button : public Control, public IPressHandler {
public:
  std::vector<ClickHandler> onClick;
  Ref<Graphic> targetGraphic;  ///< Takes the tints. Unset: the graphic on the button's own object, if any.
  ButtonTints tints;

  bool Interactable() const { return interactable; }
  /// A button that is not interactable still stops touches.
  void SetInteractable(bool value);

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

protected:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

private:
  void ShowState();

  bool interactable = true;
  bool pressed = false;
};

}  // namespace engine
