#pragma once
// Shared widgets: coin flights, the curve sampler, rising numbers, text tips, text helpers, the
// lessons' hint panel, the button flash and the shared package's loader.
#include "ui/widgets/Beizer.h"
#include "ui/widgets/BezierPath.h"
#include "ui/widgets/ButtonFlash.h"
#include "ui/widgets/ButtonFlashMaterial.h"
#include "ui/widgets/ButtonFlashMgr.h"
#include "ui/widgets/FlyMgr.h"
#include "ui/widgets/HintPanel.h"
#include "ui/widgets/PathTween.h"
#include "ui/widgets/TextTipMgr.h"
#include "ui/widgets/TextUtil.h"
#include "ui/widgets/UIText.h"
#include "ui/widgets/UIText1.h"
#include "ui/widgets/UtilsPkgMgr.h"
