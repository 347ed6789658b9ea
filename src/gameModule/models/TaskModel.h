#pragma once

#include "commonModule/models/packets/SocketRecords.h"
#include "libs/utils/HashMap.h"
#include "platform/Object.h"

namespace kestu {

using TaskVO = SocketTaskVO;

/// The tasks that came with the login.
class TaskModel {
public:
    /// By task id.
    const HashMap<int, Ref<TaskVO>>& tasks() const { return _tasks; }

    void setTask(const Ref<TaskVO>& tVO) { _tasks.add(tVO->id, tVO); }
    void clear() { _tasks.clear(); }

private:
    HashMap<int, Ref<TaskVO>> _tasks;
};

} // namespace kestu
