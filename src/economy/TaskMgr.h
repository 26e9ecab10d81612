#pragma once
// Owns the task list: counts the login and the running time, answers the task queries and opens the
// task window.
#include <memory>

#include "core/Core.h"
#include "economy/TaskDataMgr.h"

namespace game {

class TaskWnd;

class TaskMgr : public MessageReceiver, public IManager, public ITickable {
  public:
    static constexpr int kMinuteMs = 60000;
    static constexpr int kUpdatePeriodMs = 5000;

    TaskMgr();
    ~TaskMgr() override;
    void InitMgr() override;
    void OnUpdate(int elapsedMs) override;

    TaskDataMgr* Data() const { return data_.get(); }
    // Null until first opened.
    TaskWnd* Window() const { return window_.get(); }

  private:
    void RebuildOpenWindow();

    std::unique_ptr<TaskDataMgr> data_;
    std::unique_ptr<TaskWnd> window_;
    int minuteMs_ = 0;
    int updateMs_ = 0;
};

}  // namespace game
