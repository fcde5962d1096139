/*
 * Gathers the registration of fonts, art, popups, screens and scenes behind one call, so that a
 * caller needs none of the separate content headers. The groups register in the order written, and
 * a new group needs its own line here.
 */
#include "content/Content.h"

#include "content/art/Models.h"
#include "content/duel/DuelPopups.h"
#include "content/menu/Workshop.h"
#include "content/popups/LessonPopups.h"
#include "content/popups/Masks.h"
#include "content/popups/ServicePopups.h"
#include "content/previews/Rigs.h"
#include "content/scenes/DuelScene.h"
#include "content/scenes/MenuScenes.h"
#include "content/scenes/RopeScene.h"
#include "content/screens/Screens.h"
#include "content/theme/Theme.h"

namespace content {

void RegisterAll() {
  theme::UseFonts();
  RegisterArt();
  RegisterRigs();
  RegisterMasks();
  RegisterLessonPopups();
  RegisterServicePopups();
  RegisterWorkshopPopups();
  RegisterDuelPopups();
  RegisterLoadingScreens();
  RegisterMenuScreens();
  RegisterResultPopups();
  RegisterMenuScenes();
  RegisterDuelScene();
  RegisterRopeScene();
}

}  // namespace content
