#pragma once
// The automation interface's views of the running game, one JSON object each.
#include <string>

namespace app {

void SetMessageTrace(bool on);
std::string DumpPrefs();
std::string DumpWindows();
bool DumpMode(const std::string& mode, std::string& out, std::string& error);
bool DumpUi(const std::string& path, std::string& out, std::string& error);
bool ClickPath(const std::string& path, std::string& error);

}  // namespace app
