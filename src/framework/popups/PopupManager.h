#pragma once

#include <string>
#include <unordered_map>

#include "framework/popups/BasePopup.h"

namespace Tarvic::Framework {

/// A behaviour that looks after a group of objects.
class BaseManager : public Behaviour {
public:
  Ref<Transform> Group;  ///< The parent of the managed objects; the manager's own object unless set.

protected:
  bool WakesFirst() const override { return true; }
  void OnCreate() override;
  virtual void GetAllChilds() {}
};

/// The scene's popup stack: the order of its children, with the last on top. It makes popups on demand, keeps
/// them for reuse, and keeps the two shared masks under the topmost full popup.
class PopupManager : public BaseManager {
public:
  static Ref<PopupManager> Instance() { return instance; }

  /// The popup's object, moved to the top but not activated.
  SceneObject& CreatePopup(const std::string& popupName);

  void ShowMask(Transform& popup);
  void ShowMaskClose(Transform& basePopup);
  SceneObject& CreateMaskClose(Transform& basePopup);

  /// A popup starts to hide.
  void OnHidePopup(PopupType popupType);
  /// A popup has finished hiding and is about to be deactivated.
  void HidePopupComplete(Transform& popup, PopupType popupType);

private:
  void OnCreate() override;
  /// Takes in the popups that the scene placed.
  void GetAllChilds() override;

  static inline Ref<PopupManager> instance;

  std::unordered_map<std::string, Ref<SceneObject>> popupsDict;
  Ref<SceneObject> maskRef;
  Ref<SceneObject> maskCloseRef;
};

}  // namespace Tarvic::Framework
