#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"
#include "framework/Prelude.h"

namespace Tarvic::Framework {

/// Drives the hold buttons, once in each late frame.
class MyInputManager : public Behaviour {
public:
  static HandlerChain<>& btnCall();

private:
  void OnLateFrame() override { btnCall()(); }
};

/// A button that keeps reporting while it is held. It tints the image on its own object.
class MyButton : public Behaviour, public IPressHandler {
public:
  using OnMouseDown = HandlerChain<>;
  using OnMouseUp = HandlerChain<>;
  using OnMouseUpdating = HandlerChain<>;
  enum class MyButtonState { none = 0, updating = 1 };

  OnMouseDown onMouseDown;
  OnMouseUp onMouseUp;
  OnMouseUpdating onMouseUpdating;  ///< Needs the state `updating` and a `MyInputManager`.
  MyButtonState myButtonState = MyButtonState::none;
  Color curColor{1, 0, 0, 1};  ///< While held.
  Color disableColor{0.5f, 0.5f, 0.5f, 1};

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnUpdate();

  void SetDisableButton_Mana(bool value);
  /// A hold that the cool-down cuts short reports once more.
  void SetDisableButton_CoolDown(bool value);

protected:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

private:
  bool IsDisabled() const { return isDisable_Mana || isDisable_CoolDown; }

  Ref<Image> imgButton;
  Color preColor;
  bool isUpdate = false;
  bool callUpdateOnce = false;
  bool isDisable_Mana = false;
  bool isDisable_CoolDown = false;
  bool isButtonDown = false;
};

}  // namespace Tarvic::Framework
