#pragma once
// Immutable descriptions read from a package file. The factory builds objects from them; widgets
// never see the file. Every optional field is "not given": building applies only what is given,
// which is how a component that extends another overrides just what it names.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "gui/anim/EaseType.h"
#include "gui/render/Renderer.h"
#include "gui/render/Types.h"
#include "gui/scene/Vec2.h"
#include "gui/text/TextLayout.h"
#include "gui/widgets/GGraph.h"
#include "gui/widgets/GLoader.h"
#include "gui/widgets/WidgetTypes.h"

namespace gui {

enum class ObjectKind {
    Component,
    Image,
    Graph,
    Loader,
    Text,
    RichText,
    Button,
    ProgressBar,
    List,
    Label,
    Set
};

struct GearDesc {
    int line = 0;
    std::vector<std::string> pages;
    std::string target;  // child path; empty for a controller gear
    std::optional<bool> visible;
    std::optional<Vec2> xy, size, scale;
    std::optional<float> rotation, alpha;
    std::optional<std::string> text, icon;
    std::optional<Color> color;
    std::string controller;  // another controller of the same component (or "child.controller")
    std::string select;      // the page it selects
};

struct ControllerDesc {
    int line = 0;
    std::string name;
    std::vector<std::string> pages;
    int selected = 0;
    std::vector<GearDesc> gears;
};

struct KeyDesc {
    int line = 0;
    std::string target;  // child path; empty = the component itself
    float timeSec = 0;
    EaseType ease = EaseType::Linear;
    std::optional<Vec2> xy, size, scale;
    std::optional<float> rotation, alpha;
    std::optional<Color> color;
    std::optional<bool> visible;
    std::string sound;
    float volume = 1;
    std::string transition;
};

struct TransitionDesc {
    int line = 0;
    std::string name;
    int times = 1;
    float delaySec = 0;
    bool autoPlay = false;
    std::vector<KeyDesc> keys;
};

struct ObjectDesc {
    ObjectKind kind = ObjectKind::Component;
    int line = 0;
    std::string name;
    std::string extends;  // component item name or "ui://Package/Item"

    std::optional<Vec2> xy, size, pivot, scale;
    std::optional<bool> anchor;
    std::optional<float> rotation, alpha;
    std::optional<bool> visible, touchable, grayed, enabled, draggable, opaque, clip;
    std::optional<int> sorting, layer;
    std::optional<unsigned> relations;

    // text and rich text
    std::optional<std::string> text, font;
    std::optional<float> fontSize, lineSpacing, strokeWidth;
    std::optional<Color> color, strokeColor, shadowColor;
    std::optional<HAlign> align;
    std::optional<VAlign> valign;
    std::optional<AutoSize> autoSize;
    std::optional<bool> singleLine, bold, italic, underline, shadow;
    std::optional<Vec2> shadowOffset;

    // image, loader, graph
    std::string src;  // image item name or "ui://" address
    std::optional<std::string> url;
    std::optional<LoaderFill> fill;
    std::optional<Renderer::FillMethod> fillMethod;
    std::optional<float> fillAmount;
    std::optional<GraphShape> shape;
    std::optional<Color> lineColor;
    std::optional<float> radius, lineSize;
    std::optional<std::vector<float>> points;
    std::string effect;
    std::optional<float> effectScale;

    // button, label, progress bar, list
    std::optional<std::string> title, icon;
    std::optional<bool> selected;
    std::optional<ButtonMode> mode;
    std::optional<Color> titleColor;
    std::optional<float> titleFontSize;
    std::optional<float> max, value;
    std::optional<ProgressTitleType> titleType;
    std::string item;  // list: default item address
    std::optional<float> gap;
    std::optional<int> count;

    std::vector<ObjectDesc> children;
    std::vector<ControllerDesc> controllers;
    std::vector<TransitionDesc> transitions;
};

enum class PackageItemKind { Image, Component };

struct PackageItem {
    PackageItemKind kind = PackageItemKind::Image;
    std::string name;
    std::string fileLabel;  // the file of a split package that holds the item ("UI/Game/Frame.xml")
    int line = 0;
    // Image
    std::filesystem::path file;
    float width = 0, height = 0;  // natural size in design units
    // Component
    ObjectDesc component;
};

}  // namespace gui
