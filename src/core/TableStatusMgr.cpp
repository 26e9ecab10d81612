/*
 * Opens the gate, then answers GetTableStatus with the flag's value at request time.
 */
#include "core/TableStatusMgr.h"

#include "core/Messages.h"

namespace game {

void TableStatusMgr::InitMgr() {
    ready_ = true;
    RegisterHandler(MsgID::GetTableStatus, [this](IMessage&) { return MsgRstBool::Get(ready_); });
}

}  // namespace game
