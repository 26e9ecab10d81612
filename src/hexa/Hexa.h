#pragma once
// The hexagon mode's public header.
#include "hexa/BlockGenerator.h"
#include "hexa/BoardRecord.h"
#include "hexa/HexaBlockWnd.h"
#include "hexa/HexaBoard.h"
#include "hexa/HexaManager.h"
#include "hexa/HexaRunState.h"
#include "hexa/HexaSchedule.h"
