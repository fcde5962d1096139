/*
 * Keeps popups by name and stacks them by child order. `CreatePopup` finds or builds one and moves
 * it to the top; as a popup hides, `OnHidePopup` and then `HidePopupComplete` reorder the masks
 * and the stack and tell the new top. The two masks are made on first use and then handed from
 * popup to popup.
 */
#include "framework/popups/PopupManager.h"

#include "engine/core/Resources.h"

namespace Tarvic::Framework {
namespace {

/// Lays a mask over the whole popup, behind its content.
void PutBehind(Ref<SceneObject> mask, Transform& popup) {
  if (mask) {
    mask->transform().SetParent(popup, false);
    mask->transform().SetLocalScale(1);
    mask->transform().SetAsFirstSibling();
  }
}

}  // namespace

void BaseManager::OnCreate() {
  if (!Group) {
    Group = transform();
  }
  // Virtual, so the derived manager collects its children here, after `Group` is settled.
  GetAllChilds();
}

void PopupManager::OnCreate() {
  BaseManager::OnCreate();
  instance = this;
}

void PopupManager::GetAllChilds() {
  for (int i = transform().ChildCount() - 1; i >= 0; --i) {
    SceneObject& child = transform().Child(i).object();
    if (child.Get<BasePopup>()) {
      // The object's name is the key, so a placed popup is reused only if it is named as
      // `CreatePopup` will ask for it.
      popupsDict[child.Name()] = child;
      child.SetActive(false);
    }
  }
}

SceneObject& PopupManager::CreatePopup(const std::string& popupName) {
  if (!popupsDict[popupName]) {
    const Template resource = Resources::Load("Popups/" + popupName);
    // Made inactive, so that `Popup::Open` can fill its fields before it is activated.
    popupsDict[popupName] = InstantiateInactive(resource, Group);
  }
  SceneObject& popup = *popupsDict[popupName];
  popup.transform().SetAsLastSibling();
  return popup;
}

void PopupManager::ShowMask(Transform& popup) {
  if (!maskRef) {
    maskRef = Instantiate(Resources::Load("Popups/Mask"), popup);
  }
  PutBehind(maskRef, popup);
}

void PopupManager::ShowMaskClose(Transform& basePopup) {
  PutBehind(CreateMaskClose(basePopup), basePopup);
}

SceneObject& PopupManager::CreateMaskClose(Transform& basePopup) {
  if (!maskCloseRef) {
    maskCloseRef = Instantiate(Resources::Load("Popups/MaskClose"), basePopup);
  }
  return *maskCloseRef;
}

void PopupManager::OnHidePopup(PopupType popupType) {
  // In front of the content, the close mask keeps touches off a popup that is on its way out.
  if (popupType == PopupType::POPUP && maskCloseRef) {
    maskCloseRef->transform().SetAsLastSibling();
  }
}

void PopupManager::HidePopupComplete(Transform& popup, PopupType popupType) {
  const bool wasFull = popupType == PopupType::POPUP;
  if (wasFull && maskCloseRef) {
    maskCloseRef->transform().SetAsFirstSibling();
  }
  // At the bottom, the hidden popup is the last that the search below reaches.
  popup.SetAsFirstSibling();

  Ref<BasePopup> newTop;
  Ref<BasePopup> maskTarget;
  // Say a full popup C hides above panel B and full popup A. The order becomes C, A, B; from the
  // top, B becomes `newTop`, A becomes `maskTarget`, and the search ends. Inactive children are
  // not skipped.
  for (int i = transform().ChildCount() - 1; i >= 0 && !maskTarget; --i) {
    if (const auto child = transform().Child(i).object().Get<BasePopup>()) {
      if (!newTop && child->popupType != PopupType::PANEL_SUPPORT) {
        newTop = child;
      }
      if (child->popupType == PopupType::POPUP) {
        maskTarget = child;
      }
    }
  }
  if (wasFull && maskTarget) {
    PutBehind(maskRef, maskTarget->transform());
    PutBehind(maskCloseRef, maskTarget->transform());
  }
  if (newTop) {
    newTop->OnActiveInHierarchy();
  }
}

}  // namespace Tarvic::Framework
