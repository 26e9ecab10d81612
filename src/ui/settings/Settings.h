#pragma once
// Sound, vibration and settings: the managers other folders create or talk to.
#include "ui/settings/LanguageWindow.h"
#include "ui/settings/SettingMgr.h"
#include "ui/settings/SettingsWindow.h"
#include "ui/settings/SoundMgr.h"
#include "ui/settings/VibratorMgr.h"
