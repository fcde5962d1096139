/*
 * Assembles a hero from a head, a body, two arms and two legs. For each part the database row
 * gives the model's name, the model is loaded and stitched to the skeleton, and the result gets
 * its skin. The skin type is shared by the whole hero, but models and skins are looked up under
 * the hero id of each fragment.
 */
#include "meta/preview/HeroFragmentLoader.h"

#include "actors/IActor.h"
#include "data/DataConnector.h"
#include "data/EnumNames.h"
#include "data/keys/ResKeys.h"
#include "engine/core/Resources.h"
#include "engine/render/MeshRenderer.h"

void HeroFragmentLoader::Init(MaterialPtr entry) {
  materialPrefs = std::move(entry);
  UpdateUI();
}

void HeroFragmentLoader::UpdateUI() {
  // The flag is set only once there is an entry, so a call without one does not use up the single
  // build.
  if (!materialPrefs || std::exchange(loaded, true)) {
    return;
  }
  const HeroPrefs& hero = materialPrefs->heroPrefs;
  // Head and body have no second side, so they are asked for once, as left.
  AddPart(FragmentType::HEAD, hero.head, true);
  AddPart(FragmentType::BODY, hero.body, true);
  AddPart(FragmentType::ARM, hero.arm, true);
  AddPart(FragmentType::ARM, hero.arm, false);
  AddPart(FragmentType::LEG, hero.leg, true);
  AddPart(FragmentType::LEG, hero.leg, false);
}

void HeroFragmentLoader::AddPart(FragmentType type, const FragmentPrefs& fragment, bool isLeft) {
  // Fragments may be mixed: an arm of hero 3 on a body of hero 5 takes both model and skin from
  // hero 3.
  const DB_Hero_Model& row = DataConnector::Instance().DB_Hero_B->GetModel(fragment.heroID);
  const std::string model = row.GetHero_Fragment_Model(type).GetFragmentTypeName(fragment.fragmentID, isLeft);
  const std::string skin = EnumName(static_cast<SkinType>(materialPrefs->heroPrefs.skin.fragmentID));
  UpdateSkin(UpdateUIFragment(fmt::format(ResKeys::fragmentPath, fragment.heroID, model), type),
             fmt::format(ResKeys::skinPath, fragment.heroID, skin));
}

Ref<SceneObject> HeroFragmentLoader::GetNewItem(const std::string& path) {
  const Template model = Resources::Load(path);
  if (!model) {
    return {};
  }
  SceneObject& copy = Instantiate(model);
  SceneObject& part = stitcher.Stitch(copy, object());
  // The copy only serves as the source for stitching, and the stitched part is what remains.
  DestroyNow(copy);
  return part;
}

Ref<SceneObject> HeroFragmentLoader::UpdateUIFragment(const std::string& path, FragmentType type) {
  const Ref<SceneObject> part = GetNewItem(path);
  if (part) {
    part->transform().SetParent(actor ? actor->AnimComponent().AnimationTransform() : transform());
    part->SetLayer(kItemUILayer);
    part->SetName(EnumName(type));
  }
  return part;
}

void HeroFragmentLoader::UpdateSkin(Ref<SceneObject> part, const std::string& path) {
  if (!part) {
    // A missing part is logged and skipped, so the other parts are still built.
    Log::Error("Cant find fragment");
  } else if (const auto material = Resources::LoadAsset<const Material>(path)) {
    part->Get<SkinnedMeshRenderer>()->material = material;
  }
}
