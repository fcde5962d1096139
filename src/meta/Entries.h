#pragma once

#include "data/records/MaterialPrefs.h"

// The two halves of the inventory, oldest first.
MaterialList ListHeroes();
/// Locked and run-out ones too.
MaterialList ListItems();
