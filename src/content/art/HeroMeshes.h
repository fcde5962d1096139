#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "content/art/heroes/HeroDesign.h"

namespace engine {
struct Material;
struct Mesh;
}  // namespace engine

/// The meshes and materials of the heroes. Each is made on first use, and then shared.
namespace content {

inline constexpr int kHeroCount = 12;  ///< Hero 0 is the mannequin, which has no item.

enum class HeroPart { Head, Body, ArmLeft, ArmRight, LegLeft, LegRight };

/// In the order of HeroPart, as resource paths spell them.
inline constexpr std::array<std::string_view, 6> kHeroPartNames{"head",      "body",     "arm_left",
                                                                "arm_right", "leg_left", "leg_right"};

struct SkinInfo {
  SkinType skin;
  std::string_view name;  ///< As resource paths spell it.
  unsigned rgb;
};

/// Black is a slate, so that outlines and faces still show on it.
inline constexpr std::array<SkinInfo, 9> kSkins{{
    {SkinType::black, "black", 0x555080},
    {SkinType::orange, "orange", 0xff9426},
    {SkinType::red, "red", 0xf9474f},
    {SkinType::brown, "brown", 0xb8763f},
    {SkinType::blue, "blue", 0x3f92ff},
    {SkinType::blue_b, "blue_b", 0x5fd8ee},
    {SkinType::yellow, "yellow", 0xffdb3d},
    {SkinType::green, "green", 0x56d45c},
    {SkinType::red_blue, "red_blue", 0xff4483},
}};

/// Throws for an id that is no hero's.
const HeroDesign& Design(int heroId);
/// How many variants a hero has of a part. Their ids count from 1.
int VariantCount(int heroId, HeroPart part);

/// In the skeleton's space and rest pose, bound to its bones by name. Throws for an unknown part.
std::shared_ptr<const engine::Mesh> PartMesh(int heroId, HeroPart part, int variant);
/// The hero's head on a stand, on y = 0 and 2 tall at most.
std::shared_ptr<const engine::Mesh> BustMesh(int heroId);
std::shared_ptr<const engine::Material> SkinMaterial(SkinType skin);

}  // namespace content
