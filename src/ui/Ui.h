#pragma once
// Public header of the UI shell.
#include "ui/WindowManager.h"
#include "ui/menu/Menu.h"
#include "ui/moregame/DownloadJson.h"
#include "ui/moregame/MoreGameMgr.h"
#include "ui/settings/Settings.h"
#include "ui/widgets/Widgets.h"
#include "ui/window/LayerUtil.h"
#include "ui/window/PlayKeys.h"
#include "ui/window/UiEffectSlots.h"
#include "ui/window/WindowBase.h"
