/*
 * Stores a receiver's handlers and keeps the bus informed about them. Construction normally joins
 * the bus first and handlers are registered afterwards, each one reported through
 * NoteHandlerRegistered. The bus then looks handlers up by id while dispatching, and destruction
 * leaves the bus again.
 */
#include "core/MessageReceiver.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "core/MessageBus.h"
#include "platform/Platform.h"

namespace game {

namespace {
// "N4game6MsgIntE" -> "MsgInt": the class name without its namespace, for log lines.
std::string PayloadClassName(const std::type_info& type) {
    std::string_view name = type.name();
    if (!name.empty() && name.front() == 'N') name.remove_prefix(1);
    std::string out;
    // Each round reads one length-prefixed part and overwrites out, so the last part remains: 4
    // gives "game", 6 gives "MsgInt", and the closing E ends the loop.
    while (!name.empty() && name.front() >= '0' && name.front() <= '9') {
        size_t length = 0;
        while (!name.empty() && name.front() >= '0' && name.front() <= '9') {
            length = length * 10 + static_cast<size_t>(name.front() - '0');
            name.remove_prefix(1);
        }
        // remove_prefix must not go past the end of the view.
        length = std::min(length, name.size());
        out.assign(name.substr(0, length));
        name.remove_prefix(length);
    }
    return out.empty() ? std::string(type.name()) : out;
}
}  // namespace

MessageReceiver::MessageReceiver() {
    Attach();
}

// Handlers can be registered before joining; when Attach runs later, the bus reads them all in
// MarkColumn.
MessageReceiver::MessageReceiver(NoAttach) {}

MessageReceiver::~MessageReceiver() {
    // A receiver that dies before the bus must not be offered another message.
    MessageBus::RemoveReceiver(this);
}

void MessageReceiver::Attach() {
    MessageBus::AddReceiver(this);
}

void MessageReceiver::RegisterHandler(MsgID id, MsgHandler handler) {
    RegisterHandler(static_cast<uint16_t>(id), std::move(handler));
}

void MessageReceiver::RegisterHandler(uint16_t id, MsgHandler handler) {
    if (id == 0 || id > kMsgIdCount) {
        platform::Log::Error("RegisterHandler: message id " + std::to_string(id) + " is out of range");
        return;
    }
    if (!handler) {
        platform::Log::Error(std::string("RegisterHandler: empty handler for ") +
                             MsgName(static_cast<MsgID>(id)));
        return;
    }
    // A second handler for the same id is dropped without a log line.
    if (slots_[id] != 0) return;
    handlers_.push_back(std::move(handler));
    // Taken after the push, so it is the index plus one: the first handler gets 1, and 0 keeps
    // meaning none.
    slots_[id] = static_cast<uint16_t>(handlers_.size());
    MessageBus::NoteHandlerRegistered(this, id);
}

void MessageReceiver::LogPayloadMismatch(MsgID id, const std::type_info& expected, const IMessage& got) {
    platform::Log::Error(std::string("MessageBus: ") + MsgName(id) + " expects a " +
                         PayloadClassName(expected) + " but got a " + PayloadClassName(typeid(got)) +
                         "; the handler is skipped");
}

// Leaves handler untouched when it returns false, so callers must initialise it or check the
// result.
bool MessageReceiver::TryGetHandler(uint16_t id, const MsgHandler*& handler) const {
    const MsgHandler* found = FindHandler(id);
    if (found == nullptr) return false;
    handler = found;
    return true;
}

}  // namespace game
