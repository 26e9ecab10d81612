#pragma once
// Private to the platform layer: the settings store's writer thread and its connection.
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/KeyValueStore.h"
#include "platform/SqliteConnection.h"

namespace platform {

class KeyValueStore::Writer {
  public:
    Writer(SqliteConnection connection, std::filesystem::path file);
    // Writes whatever is still queued, then stops the thread.
    ~Writer();
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    // Moves the changes' nodes to the writer (never touches the disk on the caller's thread); a key
    // already queued keeps its node and takes the new value. Nodes of written changes go to spare.
    void HandOff(ChangeSet& changes, SpareNodes& spare);
    bool WaitIdle();  // true when nothing handed off is left unwritten

  private:
    void Run();
    // Writes the carried-over changes together with everything queued as one transaction.
    void WriteNext(ChangeSet& changes);
    bool WriteTransaction(const ChangeSet& changes, SqliteConnection::Failure& failure);

    SqliteConnection connection_;
    std::filesystem::path file_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    ChangeSet incoming_;  // every hand-off since the writer last took them, later values winning
    SpareNodes written_;  // nodes of written changes, for the next hand-off to take back
    bool retry_ = false;  // WaitIdle asks for carried-over changes to be tried again
    bool busy_ = false;
    bool stopping_ = false;
    bool unwritten_ = false;   // a failed transaction's changes wait for the next one
    ChangeSet carried_;        // writer thread only: a failed transaction's changes, retried next time
    std::string lastFailure_;  // writer thread only: a repeated failure is logged once
    std::thread thread_;
};

}  // namespace platform
