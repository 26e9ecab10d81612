#pragma once
// Public header of the UI shell.
#include "ui/SplashMgr.h"
#include "ui/WindowManager.h"
