#pragma once
// Public header of the rankings: leaderboards, achievements and the game service.
#include "ranking/AchievementMap.h"
#include "ranking/GameServiceAdapter.h"
#include "ranking/GameServiceScreens.h"
#include "ranking/GameServicesHolder.h"
#include "ranking/Leaderboard.h"
#include "ranking/LocalGameService.h"
#include "ranking/RankManager.h"
#include "ranking/RankTracker.h"
#include "ranking/RankTypes.h"
#include "ranking/RankWnd.h"
#include "ranking/UserSDK.h"
