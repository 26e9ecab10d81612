/*
 * Boots the application and turns the host's screen size into layout values. The constructor
 * prepares scaling, the font and the host call before it creates and initialises the manager root.
 * Later the host's text reaches GameMain, which parses it, stores the sizes in AppParam through
 * SetScreen and then sends OpenSplash.
 */
#include "core/MainScript.h"

#include <charconv>

#include "core/AppParam.h"
#include "core/MsgSender.h"
#include "gui/Gui.h"

namespace game {

MainScript::MainScript(platform::GameObject& owner, ManagerCatalog catalog) {
    iinst = this;
    // One finger, a screen that never sleeps, portrait: the desktop window is portrait and
    // takes one pointer already, so only the content scale needs setting here.
    gui::UIContentScaler::SetContentScale(720, 1280, gui::ScreenMatchMode::MatchWidthOrHeight);
    if (!gui::FontRegistry::Instance().RegisterFont("BLOCK_FONT", "Dosis-SemiBold.ttf"))
        platform::Log::Error("MainScript: the block font DOSIS-SEMIBOLD is missing (install fonts-dosis)");
    platform::HostCalls::Register("main", "GameMain", [this](const std::string& value) { GameMain(value); });
    // root_ is assigned before Init runs, so _Root() already returns the object to code called
    // during Init.
    root_ = std::make_unique<BootObject>(std::move(catalog));
    root_->Init(owner);
}

MainScript::~MainScript() {
    // Cleared only if no later instance took over. root_ is destroyed after this body, so iinst no
    // longer points here by then.
    if (iinst == this) iinst = nullptr;
}

void MainScript::GameMain(const std::string& value) {
    int parts[3] = {0, 0, 0};
    int count = 0;
    const char* p = value.data();
    const char* end = p + value.size();
    // from_chars skips no blanks itself, so separators are eaten first. "720,1280,40" and "720
    // 1280 40" both give three parts; "720,1280" stops at two and is refused below. Text after the
    // third number is ignored.
    while (p < end && count < 3) {
        while (p < end && (*p == ' ' || *p == ',')) ++p;
        auto [next, ec] = std::from_chars(p, end, parts[count]);
        if (ec != std::errc{}) break;
        ++count;
        p = next;
    }
    if (count != 3 || parts[0] <= 0 || parts[1] <= 0 || parts[2] < 0) {
        platform::Log::Error("MainScript: GameMain needs width,height,inset; got \"" + value + "\"");
        return;
    }
    GameMain(parts[0], parts[1], parts[2]);
}

void MainScript::GameMain(int width, int height, int topInset) {
    // Sizes are kept portrait: 1280x720 becomes 720x1280.
    if (width > height) std::swap(width, height);
    AppParam::_DefultScreenWidth = width;
    AppParam::_DefultScreenHeight = height;
    AppParam::_DefultTopHeight = topInset;
    // The sizes must be in place before OpenSplash, because its handlers run inside that send.
    SetScreen(width, height, topInset);
    MsgSender::SendNil(MsgID::OpenSplash);
}

void MainScript::SetScreen(int width, int height, int topInset) {
    AppParam::_ScreenWidth = width;
    AppParam::_ScreenHeight = height - topInset;
    gui::UIContentScaler::UpdatePixelSize(AppParam::_ScreenWidth, AppParam::_ScreenHeight);
    // Read after UpdatePixelSize, so the factor belongs to the new size. The inset is in pixels
    // and is divided by it: 40 pixels at scale 2 move the centre down by 20 units.
    float scale = gui::UIContentScaler::scaleFactor();
    AppParam::offxy =
        Vector2{AppParam::GUIBaseWidth() * 0.5f, AppParam::GUIBaseHeight() * 0.5f + topInset / scale};
    platform::Log::Info(std::to_string(AppParam::_ScreenWidth) + "," +
                        std::to_string(AppParam::_ScreenHeight));
}

void MainScript::OnApplicationFocus(bool focused) {
    if (focused) MsgSender::SendNil(MsgID::RefashMoreGame);
}

}  // namespace game
