/*
 * Runs a text script against the game, one command per line. Run feeds lines to RunLine, which
 * splits them into words, checks the arguments and acts. Input and wait commands advance the app
 * by frames, while the others act between frames. Two flags carry the outcome: quit_ stops the
 * reading loop, and failed_ only decides the final result, so a bad line does not stop the lines
 * after it. Record passes on between-frame commands only, since input events reach the recorder
 * through the app's input observer.
 */
#include "app/ScriptRunner.h"

#include <SDL.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <nlohmann/json.hpp>

#include "app/Dumps.h"
#include "app/InputRecorder.h"
#include "app/LineReader.h"
#include "app/Output.h"
#include "core/Core.h"
#include "data/PlayerPrefsMgr.h"
#include "platform/Platform.h"

namespace app {
namespace {

using platform::InputEvent;
constexpr double kFrameMs = 1000.0 / 60.0;

// The whole text must be a number: "12x", "+5" and an empty word fail, and so does a value too
// large for int.
bool ToInt(const std::string& text, int& out) {
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc{} && p == text.data() + text.size() && !text.empty();
}

// from_chars also accepts "inf" and "nan", which the last check refuses because they are no usable
// coordinates.
bool ToFloat(const std::string& text, float& out) {
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc{} && p == text.data() + text.size() && !text.empty() && std::isfinite(out);
}

bool PrintLine(std::string line) {
    line += '\n';
    return WriteOutput(line);
}

}  // namespace

// Splits on spaces, tabs and carriage returns, so files with CRLF endings work. A # starts a
// comment only where a word would begin: a#b stays one word. On failure, words may hold the part
// already split.
bool SplitScriptLine(const std::string& line, std::vector<std::string>& words, std::string& error) {
    words.clear();
    size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        if (c == '#') break;
        std::string word;
        if (c == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char q = line[i++];
                // A backslash takes the next character as it is, which is how a quote or a
                // backslash gets into the text. There are no other escapes: \n gives the letter n.
                if (q == '\\' && i < line.size()) {
                    word += line[i++];
                } else if (q == '"') {
                    closed = true;
                    break;
                } else {
                    word += q;
                }
            }
            if (!closed) {
                error = "unterminated quoted text";
                return false;
            }
            // A quoted word keeps a marker so "12" stays text.
            words.push_back("\"" + word);
            continue;
        }
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') word += line[i++];
        words.push_back(word);
    }
    return true;
}

void ScriptRunner::Record(const std::string& line) {
    if (recorder_) recorder_->OnCommand(line);
}

// Returns false so that callers can report and leave in one statement. The flag is never cleared
// here, so one failed line makes Run return false at the end.
bool ScriptRunner::Fail(const std::string& message) {
    failed_ = true;
    std::fprintf(stderr, "script:%d: %s\n", lineNumber_, message.c_str());
    std::fflush(stderr);
    return false;
}

// Returns true even when the app stops; callers that loop must look at quit_ instead.
bool ScriptRunner::RunFrames(double ms) {
    auto& app = platform::App::Instance();
    if (app.Headless()) {
        // Rounds to whole frames: 100 ms gives 6 frames, 9 ms gives 1, and 8 ms gives none.
        long frames = std::lround(ms / kFrameMs);
        for (long i = 0; i < frames; ++i)
            if (!app.RunFrame()) {
                quit_ = true;
                return true;
            }
        return true;
    }
    // A real window runs in real time.
    Uint64 start = SDL_GetTicks64();
    // The test comes last, so even a wait of 0 runs one frame in a real window, while a headless
    // one runs none.
    do {
        if (!app.RunFrame()) {
            quit_ = true;
            return true;
        }
    } while (static_cast<double>(SDL_GetTicks64() - start) < ms);
    return true;
}

// Injects one event and then runs a frame's time, so the game handles it before the next command.
// InputRecorder counts on this frame when it computes its waits.
bool ScriptRunner::Input(int kind, float x, float y, bool focused) {
    InputEvent event;
    event.kind = static_cast<InputEvent::Kind>(kind);
    event.x = x;
    event.y = y;
    event.focused = focused;
    platform::App::Instance().InjectInput(event);
    return RunFrames(kFrameMs);
}

bool ScriptRunner::Run(std::istream& in) {
    std::string line;
    while (!quit_ && !platform::App::Instance().QuitRequested() && std::getline(in, line)) RunLine(line);
    return !failed_;
}

// The quit checks come before the read, so after a quit the runner does not block waiting for
// another line.
bool ScriptRunner::Run(LineReader& in) {
    std::string line;
    while (!quit_ && !platform::App::Instance().QuitRequested() && in.Next(line)) RunLine(line);
    return !failed_;
}

bool ScriptRunner::RunLine(const std::string& line) {
    // Blank and comment lines count too, so the number in an error matches the line in the script.
    ++lineNumber_;
    std::vector<std::string> w;
    std::string error;
    if (!SplitScriptLine(line, w, error)) return Fail(error);
    if (w.empty()) return true;
    const std::string& cmd = w[0];
    auto argc = w.size() - 1;
    auto quoted = [&](size_t i) { return w[i].size() > 0 && w[i][0] == '"'; };
    // Reads two neighbouring words as a point. The argc test comes first because it guards the
    // indexing: first = 3 needs at least 4 arguments.
    auto point = [&](size_t first, float& x, float& y) {
        return argc >= first + 1 && !quoted(first) && !quoted(first + 1) && ToFloat(w[first], x) &&
               ToFloat(w[first + 1], y);
    };

    if (cmd == "wait") {
        int ms = 0;
        if (argc != 1 || !ToInt(w[1], ms) || ms < 0) return Fail("wait needs milliseconds: wait MS");
        return RunFrames(ms);
    }
    if (cmd == "tap" || cmd == "press" || cmd == "move" || cmd == "release") {
        float x = 0, y = 0;
        if (argc != 2 || !point(1, x, y)) return Fail(cmd + " needs design coordinates: " + cmd + " X Y");
        if (cmd == "tap") {
            // Press and release each get their own frame, so the game sees the finger down before
            // it goes up.
            Input(static_cast<int>(InputEvent::Kind::Press), x, y);
            return Input(static_cast<int>(InputEvent::Kind::Release), x, y);
        }
        auto kind = cmd == "press"  ? InputEvent::Kind::Press
                    : cmd == "move" ? InputEvent::Kind::Move
                                    : InputEvent::Kind::Release;
        return Input(static_cast<int>(kind), x, y);
    }
    if (cmd == "drag") {
        float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        int ms = 300;
        if ((argc != 4 && argc != 5) || !point(1, x1, y1) || !point(3, x2, y2) ||
            (argc == 5 && (!ToInt(w[5], ms) || ms < 0)))
            return Fail("drag needs: drag X1 Y1 X2 Y2 [MS]");
        Input(static_cast<int>(InputEvent::Kind::Press), x1, y1);
        // The default 300 ms gives 18 moves. At least one is made, so a drag of 0 ms still reaches
        // its end point.
        int steps = std::max(1, static_cast<int>(std::lround(ms / kFrameMs)));
        for (int i = 1; i <= steps && !quit_; ++i) {
            float t = static_cast<float>(i) / static_cast<float>(steps);
            Input(static_cast<int>(InputEvent::Kind::Move), x1 + (x2 - x1) * t, y1 + (y2 - y1) * t);
        }
        // Sent even when a quit cut the moves short, so the press is still followed by a release.
        return Input(static_cast<int>(InputEvent::Kind::Release), x2, y2);
    }
    if (cmd == "key") {
        static const std::pair<std::string_view, InputEvent::Kind> kKeys[] = {
            {"back", InputEvent::Kind::Back},
            {"rotate", InputEvent::Kind::Rotate},
            {"pause", InputEvent::Kind::Pause},
        };
        for (const auto& [name, kind] : kKeys)
            if (argc == 1 && w[1] == name) return Input(static_cast<int>(kind), 0, 0);
        return Fail("key needs: key back | key rotate | key pause");
    }
    if (cmd == "focus") {
        if (argc != 1 || (w[1] != "0" && w[1] != "1")) return Fail("focus needs: focus 0 | focus 1");
        return Input(static_cast<int>(InputEvent::Kind::Focus), 0, 0, w[1] == "1");
    }
    if (cmd == "pref") {
        if (argc != 2 || quoted(1)) return Fail("pref needs: pref KEY INT | pref KEY \"TEXT\"");
        int value = 0;
        // The quotes choose the stored type: "12" in quotes is saved as text, a bare 12 as an
        // integer. substr drops the marker left by the splitter.
        if (quoted(2))
            game::PlayerPrefsMgr::SetString(w[1], w[2].substr(1));
        else if (ToInt(w[2], value))
            game::PlayerPrefsMgr::SetInt(w[1], value);
        else
            return Fail("pref value must be a whole number or \"quoted text\"");
        // Recorded only after the value was accepted, so a refused line stays out of the
        // recording.
        Record(line);
        return true;
    }
    if (cmd == "sync") {
        if (argc != 0) return Fail("sync takes no argument");
        if (!game::PlayerPrefsMgr::Sync())
            return Fail("sync: the settings are not all on disk (see the log)");
        return true;
    }
    if (cmd == "send") {
        if (argc < 1 || argc > 3) return Fail("send needs: send MSGNAME [INT [INT]]");
        auto id = game::MsgIdFromName(w[1]);
        if (!id) return Fail("unknown message " + w[1]);
        int a = 0, b = 0;
        if ((argc >= 2 && !ToInt(w[2], a)) || (argc == 3 && !ToInt(w[3], b)))
            return Fail("send values must be whole numbers");
        // Name and values are checked by now. Recording comes before sending, so the line precedes
        // whatever the message sets off.
        Record(line);
        if (argc == 1) game::MsgSender::SendNil(*id);
        if (argc == 2) game::MsgSender::SendInt(*id, a);
        if (argc == 3) game::MsgSender::SendInt2(*id, a, b);
        return true;
    }
    if (cmd == "trace") {
        if (argc != 2 || w[1] != "msgs" || (w[2] != "on" && w[2] != "off"))
            return Fail("trace needs: trace msgs on|off");
        SetMessageTrace(w[2] == "on");
        return true;
    }
    if (cmd == "dump") {
        if (argc < 1) return Fail("dump needs: dump prefs|windows|hexa|dice|ui PATH");
        std::string what = w[1];
        std::string out;
        if (what == "ui") {
            if (argc != 2) return Fail("dump ui needs a path: dump ui PATH");
            if (!DumpUi(w[2], out, error)) return Fail(error);
        } else if (argc != 1) {
            return Fail("dump " + what + " takes no argument");
        } else if (what == "prefs") {
            out = DumpPrefs();
        } else if (what == "windows") {
            out = DumpWindows();
        } else if (what == "hexa" || what == "dice") {
            if (!DumpMode(what, out, error)) return Fail(error);
        } else {
            return Fail("unknown dump " + what + " (prefs, windows, hexa, dice, ui)");
        }
        // A failed write ends the script without marking it failed; RunGameWith turns the broken
        // output into exit code 1.
        if (!PrintLine("DUMP " + out)) quit_ = true;
        return true;
    }
    if (cmd == "click") {
        if (argc != 1) return Fail("click needs a path: click PATH");
        // Recorded before the click is tried, so a click that fails is in the recording too.
        Record(line);
        if (!ClickPath(w[1], error)) return Fail(error);
        return true;
    }
    if (cmd == "screenshot") {
        if (argc != 1) return Fail("screenshot needs a file: screenshot FILE.png");
        std::string file = quoted(1) ? w[1].substr(1) : w[1];
        if (!platform::App::Instance().SavePNG(file)) return Fail("screenshot failed: " + file);
        return true;
    }
    if (cmd == "quit") {
        if (argc != 0) return Fail("quit takes no argument");
        // The flag stops this runner, and the request ends the app. The line is not recorded
        // because InputRecorder::Finish writes its own quit.
        quit_ = true;
        platform::App::Instance().RequestQuit(0);
        return true;
    }
    return Fail("unknown command " + cmd);
}

}  // namespace app
