#pragma once
// Public header of the economy: coins, experience, tasks, the star chest and the piggy bank.
#include "economy/AchievementTipMgr.h"
#include "economy/CoinMgr.h"
#include "economy/ExpMgr.h"
#include "economy/OnlineTimer.h"
#include "economy/TaskData.h"
#include "economy/TaskDataMgr.h"
#include "economy/TaskListFormat.h"
#include "economy/TaskMgr.h"
