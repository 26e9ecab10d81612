#pragma once
// Public header of the effects: the short pooled particle effects the game modes start at a point.
#include "effects/DiceBoomEffectLight.h"
#include "effects/FlareColor.h"
#include "effects/RocketEffect.h"
#include "effects/UIStar.h"
#include "effects/Victory_Left.h"
#include "effects/Victory_Right.h"
