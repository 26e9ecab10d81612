/*
 * Gives each task kind a fixed int value, which the task messages write into their JSON payload.
 */
#pragma once
// Task and achievement identifiers; the numbers are part of the Task table's data format (bType).

namespace game {

// Give new entries an explicit, unused number and never renumber old ones. TaskType{} is 0, which
// matches no enumerator, so a reset message names no task.
enum class TaskType : int {
    Daily_Login = 1,
    Daily_Ads = 2,
    Daily_Share = 3,
    Daily_PlayGame = 4,
    Daily_Tools = 5,
    Daily_GetCoin = 6,
    Youtube = 7,
    Download = 8,
    LJ_Login = 11,
    LJ_Time = 12,
    LJ_UseCoin = 13,
    LJ_LookAds = 14,
    LJ_Continue = 15,
    LJ_CompleteDaily = 16,
    CompleteLv = 17,
    CompleteChange = 18,
    CompletePlayGame = 19,
    UpLevel = 21,
    Max_MixScore = 101,
    LJ_BackTools = 102,
    USE_BOM = 103,
    LJ_Switch = 104,
    LJ_MixNum = 105,
    Max_Score = 106,
    Bom_Block = 107,
    UnLock = 108,
    UseTips = 109,
    UseRefash = 110,
    UseAddBlock = 111,
    OpenPig = 112,
    USE_LIGHT = 121,
    USE_GARBAGE = 122,
    USE_ADD_CHUIZI = 123,
    DiceScore = 1013,
    HexaScore = 1015,
    // Distinct from CompleteLv, which is 17.
    Complete_Lv = 1701,
    Challenge = 9991,
    LJ_Bom = 9999,
    Daily_HexaScore = 10150,
};

}  // namespace game
