#pragma once

#include "framework/popups/Popup.h"

/// Swallows touches during a scripted sequence, simply by lying over the other popups until it is dismissed.
class PopupBlockOperation : public Popup<PopupBlockOperation> {};
