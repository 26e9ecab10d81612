/*
 * Turns game messages and passing time into task progress. InitMgr builds the task data, counts
 * the login and then registers handlers that read that same data, so it must run before OnUpdate.
 * The window is made at the first open request and kept; later progress messages rebuild its list
 * only while it is alive.
 */
#include "economy/TaskMgr.h"

#include "economy/TaskWnd.h"

namespace game {

TaskMgr::TaskMgr() = default;
TaskMgr::~TaskMgr() = default;

void TaskMgr::RebuildOpenWindow() {
    if (window_ && window_->IsAlive()) window_->RebuildTasks();
}

void TaskMgr::InitMgr() {
    data_ = std::make_unique<TaskDataMgr>();
    data_->CompleteTask(TaskType::Daily_Login, 1, true);
    data_->ComleteLogin();

    RegisterHandler(MsgID::CompleteTask, [this](IMessage& m) -> IMessageResult* {
        if (auto* progress = dynamic_cast<MsgTaskType*>(&m))
            data_->CompleteTask(progress->Type, progress->Value, progress->IsAdd);
        RebuildOpenWindow();
        return MsgRstInt::Zero();
    });
    RegisterHandler(MsgID::OpenTaskWnd, [this](IMessage& m) -> IMessageResult* {
        const bool tab = dynamic_cast<MsgInt*>(&m) != nullptr;
        // The window keeps a reference to the task data. data_ is declared before window_, so the
        // window is destroyed first.
        if (!window_) window_ = std::make_unique<TaskWnd>(*data_);
        window_->Open();
        window_->ApplyOpenMode(tab);
        return MsgRstInt::Done();
    });
    RegisterHandler(MsgID::GetTaskRed,
                    [this](IMessage&) -> IMessageResult* { return MsgRstInt::Get(data_->_RedNum); });
    RegisterHandler<MsgInt>(MsgID::GetCurTask, [this](MsgInt& m) -> IMessageResult* {
        for (const TaskData* t : data_->GetShowData(-1, false))
            if (t->_Type() == m.Value) return MsgRstInt::Get(t->_IntParams());
        return MsgRstInt::Zero();
    });
    RegisterHandler(MsgID::TaskList, [this](IMessage&) -> IMessageResult* {
        std::vector<TaskData*> all;
        all.reserve(data_->_Data.size());
        for (TaskData& t : data_->_Data) all.push_back(&t);
        return MsgRstListTaskData::Get(all);
    });
}

void TaskMgr::OnUpdate(int elapsedMs) {
    minuteMs_ += elapsedMs;
    if (minuteMs_ > kMinuteMs - 1) {
        // Whole minutes are sent together and the rest carried over: 125000 ms sends 2 and leaves
        // 5000.
        const int minutes = minuteMs_ / kMinuteMs;
        minuteMs_ %= kMinuteMs;
        MsgSender::SendTaskType(MsgID::CompleteTask, TaskType::LJ_Time, minutes, true);
    }
    updateMs_ += elapsedMs;
    if (updateMs_ > kUpdatePeriodMs) {
        // One period is taken off per call, so after a frame of 12000 ms 7000 remain and the next
        // call updates again.
        updateMs_ -= kUpdatePeriodMs;
        data_->Update();
    }
}

}  // namespace game
