#pragma once
// Public header of the ads and platform services.
#include "services/AdsMgr.h"
#include "services/AnalyticsMgr.h"
#include "services/BrightnessOverlay.h"
#include "services/DesktopHost.h"
#include "services/DesktopUtils.h"
#include "services/ISDKUtils.h"
#include "services/OrvoUtilsAds.h"
#include "services/ReviewMgr.h"
#include "services/SDKUtils.h"
#include "services/ShareMgr.h"
#include "services/SimAdNetwork.h"
