#pragma once

#include "engine/ui/Builder.h"

class Atk_Upgrade_Ragdoll;
class HP_Upgrade_Ragdoll;

namespace content {

/// The duel screen, both banners and both weapon popups. The weapon choice needs previews in its scene.
void RegisterDuelPopups();

/// The two upgrade cards side by side, already along the bottom of `area`,
/// of which they cover `kUpgradeCardsHeight`.
engine::Builder AddUpgradeCards(engine::Builder area, engine::Ref<Atk_Upgrade_Ragdoll>& attack,
                                engine::Ref<HP_Upgrade_Ragdoll>& health);
inline constexpr float kUpgradeCardsHeight = 450;

/// "TAP TO START", already placed above the upgrade cards: a button that takes a tap anywhere in `area`. Add
/// it before the controls that must stay in reach.
engine::Builder AddTapToStart(engine::Builder area);

}  // namespace content
