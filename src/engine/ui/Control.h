#pragma once

#include "engine/ui/RectTransform.h"

namespace engine {

/// The base of behaviours that work on their object's rectangle. Overrides of OnActivate and OnDeactivate
/// must call these.
class Control : public Behaviour {
public:
  /// Added on first use if the object has none.
  RectTransform& rectTransform() const;

protected:
  void OnActivate() override;
  void OnDeactivate() override;

  /// Changes what this object and everything below it inherit.
  virtual void Affect(Placement&) const {}
  virtual bool Clips() const { return false; }
  virtual Graphic* AsGraphic() { return nullptr; }

private:
  friend struct Placement;

  mutable Ref<RectTransform> ownRect;
};

/// Fades everything at and below its object.
class AlphaGroup : public Control {
public:
  float alpha = 1;           ///< At 0 the controls still take touches.
  bool takesTouches = true;  ///< False lets touches through to whatever lies behind.

protected:
  void Affect(Placement& placement) const override;
};

/// Cuts off the picture and the touches of everything at and below its object at its rectangle.
class RectClip : public Control {
protected:
  bool Clips() const override { return true; }
};

/// Is told, late in each frame, when its rectangle has come into view or left it.
class ViewSensor : public Control {
public:
  /// As last reported.
  bool InView() const { return inView; }

protected:
  virtual void OnEnterView() {}
  /// Also called when the behaviour is deactivated in view.
  virtual void OnLeaveView() {}

  void OnActivate() override;
  void OnDeactivate() override;

private:
  friend class Interface;

  void Report(bool nowInView);

  bool inView = false;
};

}  // namespace engine
