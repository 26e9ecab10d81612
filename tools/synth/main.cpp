// mergeduo_synth: renders the game's sound clips from text recipes at build time.
//
//   mergeduo_synth --table res/cfg/sound.txt --out build/res [--stamp FILE] RECIPE.txt...
//
// Every clip the sound table names must have a recipe and every recipe must be a clip the table
// names, so a renamed sound fails the build instead of going silent in the game.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "RecipeParser.h"
#include "Renderer.h"
#include "WavWriter.h"

namespace {

// An empty file counts as read, because only the state of the input stream is tested; a file that
// cannot be opened sets ok to false.
std::string ReadAll(const std::string& path, bool& ok) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    ok = bool(in) || in.eof();
    return text.str();
}

// The URL column of the tab-separated table: line 1 holds descriptions, line 2 the field names.
std::vector<std::string> TableClips(const std::string& text, std::string& error) {
    std::vector<std::string> rows;
    std::istringstream in(text);
    std::string line;
    int lineNo = 0, urlColumn = -1;
    while (std::getline(in, line)) {
        ++lineNo;
        // Files are read in binary, so Windows line ends keep their carriage return, which would
        // otherwise stick to the last cell.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> cells;
        std::istringstream fields(line);
        for (std::string cell; std::getline(fields, cell, '\t');) cells.push_back(cell);
        if (lineNo == 1 || cells.empty()) continue;
        if (lineNo == 2) {
            for (size_t i = 0; i < cells.size(); ++i)
                if (cells[i] == "URL") urlColumn = int(i);
            if (urlColumn < 0) {
                error = "the table has no URL column";
                return {};
            }
            continue;
        }
        // Splitting drops an empty last cell, so a row may have fewer cells than the header; such
        // rows, and those with an empty URL, name no clip.
        if (int(cells.size()) > urlColumn && !cells[size_t(urlColumn)].empty())
            rows.push_back(cells[size_t(urlColumn)]);
    }
    return rows;
}

// The hash depends on the name alone, so adding or reordering clips leaves the noise of the others
// unchanged. The product wraps around, as unsigned arithmetic allows.
unsigned Seed(const std::string& name) {
    unsigned h = 2166136261u;  // FNV-1a: each clip gets its own, stable noise
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    return h;
}

int Usage() {
    std::fputs("usage: mergeduo_synth --table SOUND_TABLE --out RES_DIR [--stamp FILE] RECIPE...\n", stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string table, out, stamp;
    std::vector<std::string> recipes;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option given as the last argument, without a value, fails this test and falls into
        // the usage branch below.
        if ((arg == "--table" || arg == "--out" || arg == "--stamp") && i + 1 < argc) {
            (arg == "--table" ? table : arg == "--out" ? out : stamp) = argv[++i];
        } else if (arg.starts_with("--")) {
            return Usage();
        } else {
            recipes.push_back(arg);
        }
    }
    if (table.empty() || out.empty() || recipes.empty()) return Usage();

    // Problems are gathered rather than ending the run at the first, so one build shows them all.
    std::vector<std::string> errors;
    std::vector<synth::Clip> clips;
    synth::RecipeParser parser;
    for (const std::string& file : recipes) {
        bool ok = false;
        std::string text = ReadAll(file, ok);
        if (!ok) {
            errors.push_back(file + ": cannot read");
            continue;
        }
        parser.Parse(text, std::filesystem::path(file).filename().string(), clips, errors);
    }

    bool tableOk = false;
    std::string tableError;
    const std::vector<std::string> wanted = TableClips(ReadAll(table, tableOk), tableError);
    if (!tableOk) errors.push_back(table + ": cannot read");
    if (!tableError.empty()) errors.push_back(table + ": " + tableError);

    // The map points into clips, which must not grow from here on, or the pointers would dangle.
    std::map<std::string, const synth::Clip*> byPath;
    for (const synth::Clip& clip : clips) {
        if (clip.voices.empty()) errors.push_back(clip.origin + ": clip " + clip.resPath + " has no sound");
        // On a duplicate path emplace keeps the earlier entry, so the message can name both
        // places.
        auto [it, added] = byPath.emplace(clip.resPath, &clip);
        if (!added)
            errors.push_back(clip.origin + ": " + clip.resPath + " already made at " + it->second->origin);
    }
    // The table may name one clip in several rows; the set reports a missing recipe once.
    const std::set<std::string> wantedSet(wanted.begin(), wanted.end());
    for (const std::string& path : wantedSet)
        if (!byPath.count(path)) errors.push_back(table + ": no recipe makes " + path);
    for (const auto& [path, clip] : byPath)
        if (!wantedSet.count(path)) errors.push_back(clip->origin + ": the sound table has no clip " + path);

    // Nothing is rendered until every check has passed, so a faulty recipe or table leaves the
    // output folder untouched. A failed write is recorded and the remaining clips are still tried.
    if (errors.empty()) {
        for (const auto& [path, clip] : byPath) {
            std::string error;
            auto samples = synth::Renderer::Render(*clip, Seed(path));
            // The extension is added here, so table and recipes name clips without it: a path of
            // "sfx/pop" becomes sfx/pop.wav under the output folder.
            const auto file = std::filesystem::path(out) / (path + ".wav");
            if (!synth::WavWriter::Write(file, samples, synth::Renderer::kSampleRate, error))
                errors.push_back(error);
        }
    }
    for (const std::string& e : errors) std::fprintf(stderr, "mergeduo_synth: %s\n", e.c_str());
    if (!errors.empty()) return 1;
    // The stamp is written only after full success, so a build step that depends on it runs again
    // after a failure.
    if (!stamp.empty()) std::ofstream(stamp) << byPath.size() << " clips\n";
    return 0;
}
