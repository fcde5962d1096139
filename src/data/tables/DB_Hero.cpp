/*
 * Names part models, finds how a part is shown and draws random part ids for a hero row. The
 * random draws share one helper, which picks from the row's own id list and reports an empty one,
 * so callers can tell a real id from the 0 that stands for nothing. Only the draw by kind logs an
 * empty list.
 */
#include "data/tables/DB_Hero.h"

#include <algorithm>

#include <fmt/format.h>

#include "data/EnumNames.h"
#include "data/keys/StringKeys.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace {

// The empty check comes first because indexing an empty list would be undefined. The index relies
// on `Range` leaving out its upper bound: with three ids it must give 0, 1 or 2.
bool Draw(const std::vector<int>& ids, int& id) {
  id = ids.empty() ? 0 : ids[Random::Range(0, static_cast<int>(ids.size()))];
  return !ids.empty();
}

}  // namespace

// The side goes only into arm and leg names. A kind without a case, such as SKIN, is logged and
// gives plain "head" with no id.
std::string DB_Hero_Fragment_Model::GetFragmentTypeName(int id, bool isLeft) const {
  const char* side = isLeft ? StringKeys::left : StringKeys::right;
  switch (fragmentType) {
    case FragmentType::HEAD:
      return fmt::format(StringKeys::fragmentID, "head", "", id);
    case FragmentType::BODY:
      return fmt::format(StringKeys::fragmentID, "body", "", id);
    case FragmentType::ARM:
      return fmt::format(StringKeys::fragmentID, "arm", side, id);
    case FragmentType::LEG:
      return fmt::format(StringKeys::fragmentID, "leg", side, id);
    default:
      Log::Error("Can't find Fragment: {}", EnumName(fragmentType));
      return "head";
  }
}

const DB_Hero_Fragment_Model& DB_Hero_Model::GetHero_Fragment_Model(FragmentType fragmentType) const {
  const auto found = std::ranges::find(lstFragment, fragmentType, &DB_Hero_Fragment_Model::fragmentType);
  if (found != lstFragment.end()) {
    return *found;
  }
  Log::Error("Can't find fragment: {}", EnumName(fragmentType));
  // Throws std::out_of_range when the hero has no fragment records at all, so a row needs at least
  // one.
  return lstFragment.at(0);
}

bool DB_Hero_Model::GetRandomID_Head(int& headID) const {
  return Draw(head, headID);
}

bool DB_Hero_Model::GetRandomID_Body(int& bodyID) const {
  return Draw(body, bodyID);
}

bool DB_Hero_Model::GetRandomID_Arm(int& armID) const {
  return Draw(arm, armID);
}

bool DB_Hero_Model::GetRandomID_Leg(int& legID) const {
  return Draw(leg, legID);
}

bool DB_Hero_Model::GetRandomID_Skin(int& skinID) const {
  return Draw(skin, skinID);
}

int DB_Hero_Model::GetRandomFragmentID(int heroID, FragmentType fragmentType) const {
  int partID = 0;
  bool drawn = false;
  switch (fragmentType) {
    case FragmentType::HEAD:
      drawn = GetRandomID_Head(partID);
      break;
    case FragmentType::BODY:
      drawn = GetRandomID_Body(partID);
      break;
    case FragmentType::ARM:
      drawn = GetRandomID_Arm(partID);
      break;
    case FragmentType::LEG:
      drawn = GetRandomID_Leg(partID);
      break;
    case FragmentType::SKIN:
      drawn = GetRandomID_Skin(partID);
      break;
    default:
      // A kind with no id list ends here without a log, unlike a known kind whose list is empty.
      return 0;
  }
  if (!drawn) {
    Log::Error("Cant find fragment: {} HeroID: {}", EnumName(fragmentType), heroID);
  }
  return partID;
}
