#pragma once
// Public header of the economy: coins, experience, tasks, the star chest and the piggy bank.
#include "economy/CoinMgr.h"
#include "economy/ExpMgr.h"
#include "economy/OnlineTimer.h"
