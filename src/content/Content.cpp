#include "content/Content.h"

#include "content/art/Models.h"

namespace content {

void RegisterAll() {
  RegisterArt();
}

}  // namespace content
