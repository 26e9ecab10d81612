#pragma once
// Public header of the ads and platform services.
#include "services/AnalyticsMgr.h"
