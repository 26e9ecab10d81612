/*
 * Gives a block view its image, colour, label and kind marker for a number. DrawBlock does the
 * main work with NumColor and Label, and child objects that a view lacks are skipped.
 */
#include "hexa/HexaDraw.h"

#include <array>
#include <vector>

#include "data/BoxNumTable.h"
#include "data/ThemeData.h"
#include "hexa/BlockKind.h"

namespace game {
namespace {

constexpr std::array<uint32_t, 20> kPalette = {
    0xFF9D45, 0xF44AFF, 0x239FF9, 0x58BE42, 0xFADD3C, 0xA532E7, 0xE72B27, 0x3ECCA6, 0x097D50, 0xFCACA5,
    0x2360F9, 0xD3FF81, 0xFB5E01, 0xCE83EA, 0x7061EE, 0xDE115E, 0x669B73, 0x75AFD0, 0xD65C5A, 0x43ECF3,
};

}  // namespace

gui::Color HexaDraw::NumColor(int num) {
    // Numbers past 20 reuse the colours: 21 gives index 0, like 1. The remainder of a negative
    // value is negative in C++, so 0 gives -1 and is moved to 19.
    int i = (num - 1) % 20;
    if (i < 0) i += 20;
    const uint32_t c = kPalette[static_cast<size_t>(i)];
    return {static_cast<uint8_t>(c >> 16), static_cast<uint8_t>(c >> 8), static_cast<uint8_t>(c), 255};
}

std::string HexaDraw::Label(int num) {
    const BoxNum* row = BoxNumTable::Get(num);
    if (!row) return {};
    std::string out;
    out.reserve(row->_Data.size());
    for (char ch : row->_Data)
        if (ch != ' ') out += ch;
    return out;
}

void HexaDraw::DrawBlock(int num, gui::GComponent* button, gui::GLoader* image, bool showLabel, int skin) {
    if (!button) return;
    if (!image) image = dynamic_cast<gui::GLoader*>(button->FindChild("_Image"));
    gui::GObject* shadow = button->FindChild("_Shadow");
    gui::GObject* title = button->FindChild("title");
    if (num == kBombNum) {
        // White replaces the tint a number may have left on a reused view.
        if (image) {
            image->SetURL("ui://Game/tzzhadan");
            image->SetColor({255, 255, 255, 255});
        }
        if (shadow) shadow->SetVisible(false);
        if (title) title->SetText("");
        return;
    }
    // Any negative skin, not just -1, means the chosen set.
    const int set = skin < 0 ? ThemeData::GetHexaBlock() : skin;
    // Block addresses are made once per skin set; a block is drawn at every move.
    static std::vector<std::string> urls;
    if (set >= 0 && static_cast<size_t>(set) >= urls.size()) urls.resize(static_cast<size_t>(set) + 1);
    static std::string other;
    // An empty entry is an address not built yet; the vector may grow past sets never drawn.
    // Negative set numbers share one string, which is therefore rebuilt on every call.
    std::string& url = set >= 0 ? urls[static_cast<size_t>(set)] : other;
    if (url.empty() || set < 0) url = "ui://Game/" + ThemeData::HexaBlockImage(set);
    if (image) {
        image->SetURL(url);
        image->SetColor(NumColor(num));
    }
    if (auto* s = dynamic_cast<gui::GLoader*>(shadow)) s->SetURL(url);
    if (title) title->SetText(showLabel ? Label(num) : std::string());
}

// The kind is used directly as the page index, so the pages of "_Mode" must follow the kind
// values.
void HexaDraw::SetMarker(gui::GComponent* block, int kind) {
    if (!block) return;
    if (auto* mark = dynamic_cast<gui::GComponent*>(block->FindChild("_RightUp")))
        if (gui::Controller* c = mark->FindController("_Mode")) c->SetSelectedIndex(kind);
}

}  // namespace game
