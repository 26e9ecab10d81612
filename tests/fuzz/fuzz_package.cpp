// Fuzzes the UI package reader and the factory: any bytes must parse to a package or to one error,
// and every component of a package that parses must build (or be refused) without crashing.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "gui/Gui.h"
#include "gui/package/PackageReader.h"
#include "platform/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        platform::Log::SetQuiet(true);
        return true;
    }();
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto pkg = gui::PackageReader::Parse(text, "fuzz.xml", ".", error);
    if (!pkg) {
        if (error.rfind("fuzz.xml:", 0) != 0) __builtin_trap();  // every error names the file and line
        return 0;
    }
    gui::UIPackage::RemoveAllPackages();
    gui::UIPackage* loaded = gui::UIPackage::AddPackageFromText(text, "fuzz.xml", ".");
    if (!loaded) return 0;
    for (const gui::PackageItem& item : loaded->items()) {
        if (item.kind != gui::PackageItemKind::Component) continue;
        auto obj = loaded->CreateObject(item.name);
        if (auto* com = obj ? obj->As<gui::GComponent>() : nullptr) {
            for (int i = 0; i < com->numControllers(); ++i) {
                gui::Controller* c = com->GetControllerAt(i);
                for (int p = 0; p < c->pageCount(); ++p) c->SetSelectedIndex(p);
            }
            for (int i = 0; i < com->numTransitions(); ++i) {
                com->GetTransitionAt(i)->Play();
            }
        }
        gui::Automation::UpdateFrame(0.1f);
    }
    gui::UIPackage::RemoveAllPackages();
    gui::Automation::UpdateFrame(0);
    return 0;
}
