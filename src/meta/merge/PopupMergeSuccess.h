/*
 * Holds the data of one merge between Show, which fills the fields, and Init, which draws from
 * them.
 */
#pragma once

#include "data/records/MaterialPrefs.h"
#include "engine/core/Template.h"
#include "framework/popups/Popup.h"
#include "meta/Controls.h"

class ItemMaterialNormal;

/// Presents a new hero, with its stars, its gain in power and what it was made of.
class PopupMergeSuccess : public Popup<PopupMergeSuccess> {
public:
  // The hero must not be null, because the star routine reads its star count unchecked.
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
  // Revealed in list order; the length of the list caps how many stars can be shown.
  std::vector<Ref<SceneObject>> imgStars;
  Ref<SceneObject> objButtonPlay;

private:
  void Init() override;
  void OnActivate() override;
  void OnDeactivate() override;

  Routine RevealStars();
  void ShowLessonStep();
  void OnShowHandSuggest(bool isShow);

  // Cell i shows entry i of the merged list below.
  std::vector<Ref<ItemMaterialNormal>> lstItemMaterial;
  MaterialList lstItemMaterialMerged;
  MaterialPtr hero;
  // At zero or less the power display is hidden.
  int powerUp = 0;
  Callback onMakeMore;
  Callback onPlay;
};
