#pragma once

#include "data/records/MaterialPrefs.h"
#include "framework/popups/Popup.h"
#include "framework/ui/BaseItem.h"

namespace engine {
class Label;
class RawImage;
}  // namespace engine

namespace Tarvic::Framework {
class ItemUILoader;
}

/// The cell of an entry that went into a merge.
class ItemMaterialNormal : public BaseItem {
public:
  void Init(int index, MaterialPtr entry);
  void UpdateUI();

  Ref<RawImage> imgMaterial;
  Ref<ItemUILoader> itemUILoader;
  Ref<SceneObject> objRare;
  int id = 0;  ///< Its index in the list.
  MaterialPtr materialPrefs;
};

/// Presents a new hero, with its stars, its gain in power and what it was made of.
class PopupMergeSuccess : public Popup<PopupMergeSuccess> {
public:
  static void Show(MaterialList lstItemMaterialMerged, MaterialPtr hero, Callback onMakeMore, Callback onPlay,
                   int powerUp);

  void ButtonMakeMore();
  void ButtonPlay();
  void ButtonClose() { Dismiss(); }

  Template itemTemplate;
  Ref<Transform> content;
  Ref<RawImage> imgHero;
  Ref<ItemUILoader> itemUILoader;
  Ref<SceneObject> objPowerUp;
  Ref<Label> txtPowerUp;
  std::vector<Ref<SceneObject>> imgStars;
  Ref<SceneObject> objButtonPlay;

private:
  void Init() override;
  void OnActivate() override;
  void OnDeactivate() override;

  Routine RevealStars();
  void ShowLessonStep();
  void OnShowHandSuggest(bool isShow);

  std::vector<Ref<ItemMaterialNormal>> lstItemMaterial;
  MaterialList lstItemMaterialMerged;
  MaterialPtr hero;
  int powerUp = 0;
  Callback onMakeMore;
  Callback onPlay;
};
