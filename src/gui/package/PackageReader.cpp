/*
 * Turns the XML text of a package into a UIPackage full of item descriptions, or into one error
 * that names file and line. Parse has pugixml build the document, then Reader walks it from the
 * top: Read takes the items, ReadObject recurses through nested objects, and ReadController and
 * ReadTransition handle the two kinds of element that are not children. An Element wraps each XML
 * element, converts its attributes and remembers which names were asked for, so CheckAllUsed has
 * to come after the last read. Mistakes throw ParseError up to Parse, so the first one ends the
 * reading and no half-filled package gets out.
 */
#include "gui/package/PackageReader.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <set>

#include "gui/package/UIPackage.h"
#include "gui/render/TextureCache.h"

namespace gui {
namespace {

// Thrown by Fail and by the root check in Read, and caught in Parse, which puts the file label in
// front. It has no base class, so a handler for std::exception would not see it.
struct ParseError {
    int line;
    std::string message;
};

// Byte offset -> line number, for the file:line in every error.
class LineIndex {
  public:
    // Scans the text once and keeps the offset of each '\n'. The offsets rise as they are added,
    // which the binary search in LineOf needs.
    explicit LineIndex(std::string_view text) {
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\n') breaks_.push_back(i);
        }
    }
    int LineOf(ptrdiff_t offset) const {
        if (offset < 0) return 1;
        auto it = std::lower_bound(breaks_.begin(), breaks_.end(), static_cast<size_t>(offset));
        return static_cast<int>(it - breaks_.begin()) + 1;
    }

  private:
    std::vector<size_t> breaks_;
};

// Strips blanks, tabs and line ends without copying: the result points into the caller's text and
// must not outlive it. Text made of nothing but these gives an empty view.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\n' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\n' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// Empty parts are kept, so the callers decide whether they are errors: "a,,b" gives three parts,
// and an empty string gives one empty part, not an empty list. The parts are views into the text
// behind s.
std::vector<std::string_view> SplitList(std::string_view s) {
    std::vector<std::string_view> out;
    while (true) {
        const size_t cut = s.find(',');
        out.push_back(Trim(s.substr(0, cut)));
        if (cut == std::string_view::npos) break;
        s = s.substr(cut + 1);
    }
    return out;
}

// One element's attributes, read by name; every attribute must be read by someone, so a typo is an
// error instead of a silently ignored setting.
class Element {
  public:
    // The line is looked up once here, so that Fail and the descriptions can use it without
    // another search.
    Element(pugi::xml_node node, const LineIndex& lines)
        : node_(node), line_(lines.LineOf(node.offset_debug())) {}
    int line() const { return line_; }
    std::string_view tag() const { return node_.name(); }
    pugi::xml_node node() const { return node_; }

    // Being noreturn, it lets Bool and Enum end in a failure without a return value after it.
    [[noreturn]] void Fail(const std::string& message) const { throw ParseError{line_, message}; }

    // The typed getters all go through here. A name is marked as used even when the attribute is
    // absent, because asking for it is what makes it known on this element. The view points into
    // the pugixml document and is good only while that lives.
    std::optional<std::string_view> Raw(const char* key) {
        used_.insert(key);
        pugi::xml_attribute a = node_.attribute(key);
        if (!a) return std::nullopt;
        return std::string_view(a.value());
    }
    // An attribute given as empty comes back as an empty string, not as nullopt, so text="" can
    // clear a text that a base component set.
    std::optional<std::string> Str(const char* key) {
        auto r = Raw(key);
        if (!r) return std::nullopt;
        return std::string(*r);
    }
    // A blank value counts as missing. The test trims, but the value is returned with its blanks.
    std::string Required(const char* key) {
        auto r = Raw(key);
        if (!r || Trim(*r).empty()) Fail("<" + std::string(tag()) + "> needs the attribute '" + key + "'");
        return std::string(*r);
    }
    // from_chars ignores the locale, so the decimal point is a dot on every machine. The whole
    // text must be used up: "12px" stops at the 'p' and fails, and so do an empty text and a
    // leading '+'. The words "inf" and "nan" do parse, which is why isfinite is tested as well.
    float ParseFloat(std::string_view text, const char* key) const {
        text = Trim(text);
        float v = 0;
        auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
        if (ec != std::errc() || ptr != text.data() + text.size() || !std::isfinite(v))
            Fail("attribute '" + std::string(key) + "': \"" + std::string(text) + "\" is not a number");
        return v;
    }
    std::optional<float> Float(const char* key) {
        auto r = Raw(key);
        if (!r) return std::nullopt;
        return ParseFloat(*r, key);
    }
    // The whole text must be used up here too: "3.0" stops at the dot and fails instead of being
    // cut to 3. A number that does not fit an int fails through ec.
    std::optional<int> Int(const char* key) {
        auto r = Raw(key);
        if (!r) return std::nullopt;
        const std::string_view t = Trim(*r);
        int v = 0;
        auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
        if (ec != std::errc() || ptr != t.data() + t.size())
            Fail("attribute '" + std::string(key) + "': \"" + std::string(t) + "\" is not a whole number");
        return v;
    }
    // Takes the exact lower-case words only, so "1", "yes" and "True" fail.
    std::optional<bool> Bool(const char* key) {
        auto r = Raw(key);
        if (!r) return std::nullopt;
        const std::string_view t = Trim(*r);
        if (t == "true") return true;
        if (t == "false") return false;
        Fail("attribute '" + std::string(key) + "': \"" + std::string(t) + "\" is not true or false");
    }
    // "10" fails on the count of parts, while "10," has two parts and fails on the second, which
    // is empty and so not a number.
    std::optional<Vec2> Pair(const char* key) {
        auto r = Raw(key);
        if (!r) return std::nullopt;
        auto parts = SplitList(*r);
        if (parts.size() != 2) Fail("attribute '" + std::string(key) + "' needs two numbers \"x,y\"");
        return Vec2{ParseFloat(parts[0], key), ParseFloat(parts[1], key)};
    }
    // An attribute given as empty fails, since it splits into one empty part that is not a number.
    std::optional<std::vector<float>> Floats(const char* key) {
        auto r = Raw(key);
        if (!r) return std::nullopt;
        std::vector<float> out;
        for (auto p : SplitList(*r)) out.push_back(ParseFloat(p, key));
        return out;
    }
    std::optional<Color> ColorAttr(const char* key) {
        auto r = Raw(key);
        if (!r) return std::nullopt;
        auto c = Color::Parse(Trim(*r));
        if (!c)
            Fail("attribute '" + std::string(key) + "': \"" + std::string(*r) +
                 "\" is not a colour (#RRGGBB)");
        return c;
    }
    // The table of names serves twice, for the match and for the list of known words in the error,
    // so a word added to it is accepted and listed at once. Case matters.
    template <class E>
    std::optional<E> Enum(const char* key, std::initializer_list<std::pair<std::string_view, E>> names) {
        auto r = Raw(key);
        if (!r) return std::nullopt;
        const std::string_view t = Trim(*r);
        for (const auto& [n, e] : names) {
            if (n == t) return e;
        }
        std::string known;
        for (const auto& [n, e] : names) known += (known.empty() ? "" : ", ") + std::string(n);
        Fail("attribute '" + std::string(key) + "': \"" + std::string(t) + "\" is not one of " + known);
    }
    // Everything given must have been read.
    void CheckAllUsed() const {
        // Walks what the file gives, not what was asked for, so absent attributes do not matter
        // here.
        for (pugi::xml_attribute a : node_.attributes()) {
            if (!used_.count(a.name()))
                Fail("unknown attribute '" + std::string(a.name()) + "' on <" + std::string(tag()) + ">");
        }
    }

  private:
    pugi::xml_node node_;
    int line_;
    // Names asked for through Raw, whether or not the element has them.
    std::set<std::string, std::less<>> used_;
};

class Reader {
  public:
    // The text must be the same one pugixml parses, because offsets from its nodes are looked up
    // in lines_.
    Reader(std::string_view text, const std::filesystem::path& folder) : lines_(text), folder_(folder) {}

    // Reads the items in file order. What an item extends or shows is stored as plain text and not
    // looked up, so it may name an item that comes later or belongs to another package.
    std::shared_ptr<UIPackage> Read(pugi::xml_document& doc, const std::string& fileLabel) {
        pugi::xml_node root = doc.document_element();
        if (!root || std::string_view(root.name()) != "package")
            throw ParseError{root ? lines_.LineOf(root.offset_debug()) : 1,
                             "the root element must be <package>"};
        Element pe(root, lines_);
        auto pkg = std::make_shared<UIPackage>(pe.Required("name"), fileLabel, folder_);
        pe.CheckAllUsed();
        // Images and components share this one set, so an image and a component cannot have the
        // same name either.
        std::set<std::string> names;
        for (pugi::xml_node n : root.children()) {
            // Comments and loose text between the elements are nodes too, and are passed over.
            if (n.type() != pugi::node_element) continue;
            Element e(n, lines_);
            PackageItem item;
            item.fileLabel = fileLabel;
            item.line = e.line();
            if (e.tag() == "image") {
                item.kind = PackageItemKind::Image;
                item.name = e.Required("name");
                const std::string file = e.Required("file");
                const std::filesystem::path rel(file);
                // Joining an absolute path to folder_ would replace the folder altogether. The
                // other test works on the text alone, so two dots in a row anywhere refuse the
                // path, "a..b.png" included.
                if (rel.is_absolute() || file.find("..") != std::string::npos)
                    e.Fail("image file \"" + file + "\" must be inside the package folder");
                item.file = folder_ / rel;
                // A size given in the file wins, and the texture cache is then not asked.
                if (auto size = e.Pair("size")) {
                    item.width = size->x;
                    item.height = size->y;
                } else {
                    int w = 0, h = 0;
                    TextureCache::Instance().NaturalSize(item.file, w, h);
                    item.width = static_cast<float>(w);
                    item.height = static_cast<float>(h);
                }
                e.CheckAllUsed();
            } else if (e.tag() == "component") {
                item.kind = PackageItemKind::Component;
                item.name = e.Required("name");
                // The type decides which attributes ReadObject accepts. It is read on the same
                // Element that is passed on, so it already counts as used when that one is
                // checked.
                const auto type = e.Enum<ObjectKind>("type", {{"component", ObjectKind::Component},
                                                              {"button", ObjectKind::Button},
                                                              {"label", ObjectKind::Label},
                                                              {"progress", ObjectKind::ProgressBar},
                                                              {"list", ObjectKind::List}});
                item.component = ReadObject(e, type.value_or(ObjectKind::Component), true);
            } else {
                e.Fail("unknown element <" + std::string(e.tag()) + "> in <package> (image or component)");
            }
            // Tested before the item is moved into the package, after which its name can no longer
            // be relied on.
            if (!names.insert(item.name).second) e.Fail("a second item named '" + item.name + "'");
            pkg->AddItem(std::move(item));
        }
        return pkg;
    }

  private:
    // "controller" and "transition" are not in the table because ReadObject tests for them first.
    // Nullopt means the tag is an error.
    static std::optional<ObjectKind> KindOfTag(std::string_view tag) {
        static constexpr std::pair<std::string_view, ObjectKind> kTags[] = {
            {"component", ObjectKind::Component},
            {"image", ObjectKind::Image},
            {"graph", ObjectKind::Graph},
            {"loader", ObjectKind::Loader},
            {"text", ObjectKind::Text},
            {"richtext", ObjectKind::RichText},
            {"button", ObjectKind::Button},
            {"progress", ObjectKind::ProgressBar},
            {"list", ObjectKind::List},
            {"label", ObjectKind::Label},
            {"set", ObjectKind::Set}};
        for (const auto& [n, k] : kTags) {
            if (n == tag) return k;
        }
        return std::nullopt;
    }

    // These kinds are components and may hold child elements. Of the other kinds, only a set
    // accepts their extends, opaque and clip attributes.
    static bool HasChildren(ObjectKind k) {
        return k == ObjectKind::Component || k == ObjectKind::Button || k == ObjectKind::Label ||
               k == ObjectKind::ProgressBar || k == ObjectKind::List;
    }

    // Reads one object and everything below it. The kind picks the groups of attributes that are
    // asked for; one outside them stays unread and fails in CheckAllUsed, as font-size does on an
    // image. An element's own attributes are finished before its children, so when both hold a
    // mistake, the outer one is reported.
    ObjectDesc ReadObject(Element& e, ObjectKind kind, bool isItem) {
        ObjectDesc d;
        d.kind = kind;
        d.line = e.line();
        if (isItem) {
            d.name = e.Required("name");
        } else if (kind == ObjectKind::Set) {
            // For a set, the name field holds the path of the child to change, not a name to give
            // it.
            d.name = e.Required("target");
        } else {
            d.name = e.Str("name").value_or("");
        }
        // The class of a set's target is not known until building, so a set accepts the attributes
        // of all the groups tested with this flag.
        const bool any = kind == ObjectKind::Set;
        d.extends = e.Str("extends").value_or("");
        if (!d.extends.empty() && !any && !HasChildren(kind))
            e.Fail("<" + std::string(e.tag()) + "> cannot extend a component");
        d.xy = e.Pair("xy");
        d.size = e.Pair("size");
        d.pivot = e.Pair("pivot");
        d.anchor = e.Bool("anchor");
        d.scale = e.Pair("scale");
        d.rotation = e.Float("rotation");
        d.alpha = e.Float("alpha");
        d.visible = e.Bool("visible");
        d.touchable = e.Bool("touchable");
        d.grayed = e.Bool("grayed");
        d.enabled = e.Bool("enabled");
        d.draggable = e.Bool("draggable");
        d.sorting = e.Int("sorting");
        d.layer = e.Int("layer");
        // The words are joined into one value: "width,right" gives kRelationWidth |
        // kRelationRight. Empty parts are passed over, so relations="" gives 0, which replaces the
        // relations of a base, while leaving the attribute out keeps them.
        if (auto rel = e.Raw("relations")) {
            unsigned r = 0;
            for (auto part : SplitList(*rel)) {
                if (part == "width")
                    r |= kRelationWidth;
                else if (part == "height")
                    r |= kRelationHeight;
                else if (part == "right")
                    r |= kRelationRight;
                else if (part == "bottom")
                    r |= kRelationBottom;
                else if (part == "center-x")
                    r |= kRelationCenterX;
                else if (part == "center-y")
                    r |= kRelationCenterY;
                else if (!part.empty())
                    e.Fail("relation \"" + std::string(part) +
                           "\" is not one of width, height, right, bottom, center-x, center-y");
            }
            d.relations = r;
        }
        const bool text = any || kind == ObjectKind::Text || kind == ObjectKind::RichText;
        const bool titled = any || kind == ObjectKind::Button || kind == ObjectKind::Label;
        if (HasChildren(kind) || any) {
            d.opaque = e.Bool("opaque");
            d.clip = e.Bool("clip");
        }
        if (text) {
            d.text = e.Str("text");
            d.font = e.Str("font");
            d.fontSize = e.Float("font-size");
            d.lineSpacing = e.Float("line-spacing");
            d.align = e.Enum<HAlign>(
                "align", {{"left", HAlign::Left}, {"center", HAlign::Center}, {"right", HAlign::Right}});
            d.valign = e.Enum<VAlign>(
                "valign", {{"top", VAlign::Top}, {"middle", VAlign::Middle}, {"bottom", VAlign::Bottom}});
            d.autoSize = e.Enum<AutoSize>("auto-size", {{"none", AutoSize::None},
                                                        {"both", AutoSize::Both},
                                                        {"height", AutoSize::Height},
                                                        {"shrink", AutoSize::Shrink}});
            d.singleLine = e.Bool("single-line");
            d.bold = e.Bool("bold");
            d.italic = e.Bool("italic");
            d.underline = e.Bool("underline");
            d.strokeWidth = e.Float("stroke");
            d.strokeColor = e.ColorAttr("stroke-color");
            d.shadow = e.Bool("shadow");
            d.shadowColor = e.ColorAttr("shadow-color");
            d.shadowOffset = e.Pair("shadow-offset");
            // The attribute wins, even when it is empty. Markup inside the content must be escaped
            // or put in a CDATA section, because a real child element fails at the end of this
            // method.
            if (!d.text) {
                // Longer texts (rich text with tags) may be the element's content instead.
                const std::string_view body = Trim(e.node().text().get());
                if (!body.empty()) d.text = std::string(body);
            }
        }
        if (any || text || kind == ObjectKind::Image || kind == ObjectKind::Loader ||
            kind == ObjectKind::Graph) {
            d.color = e.ColorAttr("color");
        }
        if (any || kind == ObjectKind::Image || kind == ObjectKind::Loader) {
            // Only an image asks for src. A set can change the fill of a picture, but src on it
            // fails as unknown.
            if (kind == ObjectKind::Image) d.src = e.Required("src");
            d.fillMethod =
                e.Enum<Renderer::FillMethod>("fill-method", {{"none", Renderer::FillMethod::None},
                                                             {"horizontal", Renderer::FillMethod::Horizontal},
                                                             {"vertical", Renderer::FillMethod::Vertical},
                                                             {"radial", Renderer::FillMethod::Radial360}});
            d.fillAmount = e.Float("fill-amount");
        }
        if (any || kind == ObjectKind::Loader) {
            d.url = e.Str("url");
            d.fill = e.Enum<LoaderFill>("fill", {{"none", LoaderFill::None},
                                                 {"scale", LoaderFill::Scale},
                                                 {"match-height", LoaderFill::ScaleMatchHeight},
                                                 {"match-width", LoaderFill::ScaleMatchWidth},
                                                 {"free", LoaderFill::ScaleFree},
                                                 {"no-border", LoaderFill::ScaleNoBorder}});
        }
        if (any || kind == ObjectKind::Graph) {
            d.shape = e.Enum<GraphShape>("shape", {{"empty", GraphShape::Empty},
                                                   {"rect", GraphShape::Rect},
                                                   {"ellipse", GraphShape::Ellipse},
                                                   {"polygon", GraphShape::Polygon}});
            d.radius = e.Float("radius");
            d.lineSize = e.Float("line-size");
            d.lineColor = e.ColorAttr("line-color");
            d.points = e.Floats("points");
            // "1,2,3" would leave an x without its y.
            if (d.points && d.points->size() % 2 != 0) e.Fail("attribute 'points' needs x,y pairs");
            d.effect = e.Str("effect").value_or("");
            d.effectScale = e.Float("effect-scale");
        }
        if (titled) {
            d.title = e.Str("title");
            d.icon = e.Str("icon");
            d.titleColor = e.ColorAttr("title-color");
            d.titleFontSize = e.Float("title-font-size");
        }
        if (any || kind == ObjectKind::Button) {
            d.selected = e.Bool("selected");
            d.mode = e.Enum<ButtonMode>(
                "mode",
                {{"common", ButtonMode::Common}, {"check", ButtonMode::Check}, {"radio", ButtonMode::Radio}});
        }
        if (any || kind == ObjectKind::ProgressBar) {
            d.max = e.Float("max");
            d.value = e.Float("value");
            d.titleType =
                e.Enum<ProgressTitleType>("title-type", {{"percent", ProgressTitleType::Percent},
                                                         {"value-max", ProgressTitleType::ValueAndMax},
                                                         {"value", ProgressTitleType::Value},
                                                         {"max", ProgressTitleType::Max}});
        }
        if (any || kind == ObjectKind::List) {
            // An empty item counts as not given, so a list keeps the one it has from what it
            // extends.
            d.item = e.Str("item").value_or("");
            d.gap = e.Float("gap");
            d.count = e.Int("count");
        }
        if (isItem) e.Raw("type");
        // Ends the reading of attributes: a new one has to be asked for above this call, or files
        // that use it are refused.
        e.CheckAllUsed();

        // Children keep their file order. The factory adds them in that order, and a set can only
        // change what has been added before it.
        if (HasChildren(kind)) {
            for (pugi::xml_node n : e.node().children()) {
                if (n.type() != pugi::node_element) continue;
                Element c(n, lines_);
                if (c.tag() == "controller") {
                    d.controllers.push_back(ReadController(c));
                } else if (c.tag() == "transition") {
                    d.transitions.push_back(ReadTransition(c));
                } else if (auto k = KindOfTag(c.tag())) {
                    d.children.push_back(ReadObject(c, *k, false));
                } else {
                    c.Fail("unknown element <" + std::string(c.tag()) + ">");
                }
            }
        } else {
            // Leaves and sets have no child elements. Text nodes are let through, since they may
            // hold the text read above.
            for (pugi::xml_node n : e.node().children()) {
                if (n.type() == pugi::node_element) {
                    Element c(n, lines_);
                    c.Fail("<" + std::string(e.tag()) + "> cannot have child elements");
                }
            }
        }
        return d;
    }

    // The selected page and the pages of each gear must be among the pages of this controller. The
    // page that a gear selects on another controller cannot be checked here and is looked up when
    // the gears are built.
    ControllerDesc ReadController(Element& e) {
        ControllerDesc c;
        c.line = e.line();
        c.name = e.Required("name");
        // Kept in a named string because SplitList returns views into it; a temporary in the loop
        // head would be gone before the first round. The same holds for gearPages below.
        const std::string pages = e.Required("pages");
        for (auto p : SplitList(pages)) {
            if (p.empty()) e.Fail("controller '" + c.name + "' has an empty page name");
            c.pages.emplace_back(p);
        }
        // Stored as an index: with pages "up,down,over", selected="down" gives 1. Without the
        // attribute the first page, 0, stays.
        if (auto sel = e.Raw("selected")) {
            auto it = std::find(c.pages.begin(), c.pages.end(), Trim(*sel));
            if (it == c.pages.end())
                e.Fail("controller '" + c.name + "' has no page '" + std::string(*sel) + "'");
            c.selected = static_cast<int>(it - c.pages.begin());
        }
        e.CheckAllUsed();
        for (pugi::xml_node n : e.node().children()) {
            if (n.type() != pugi::node_element) continue;
            Element g(n, lines_);
            if (g.tag() != "gear")
                g.Fail("unknown element <" + std::string(g.tag()) + "> in <controller> (gear)");
            GearDesc gd;
            gd.line = g.line();
            const std::string gearPages = g.Required("page");
            // A gear may list several pages, which then share its values. An empty part matches no
            // page, so a trailing comma fails.
            for (auto p : SplitList(gearPages)) {
                if (std::find(c.pages.begin(), c.pages.end(), p) == c.pages.end())
                    g.Fail("controller '" + c.name + "' has no page '" + std::string(p) + "'");
                gd.pages.emplace_back(p);
            }
            gd.controller = g.Str("controller").value_or("");
            // A gear either switches another controller or changes properties of a child. Only one
            // side's attributes are asked for, so a target next to a controller, or a select
            // without one, fails in CheckAllUsed.
            if (!gd.controller.empty()) {
                gd.select = g.Required("select");
            } else {
                gd.target = g.Required("target");
                gd.visible = g.Bool("visible");
                gd.xy = g.Pair("xy");
                gd.size = g.Pair("size");
                gd.scale = g.Pair("scale");
                gd.rotation = g.Float("rotation");
                gd.alpha = g.Float("alpha");
                gd.text = g.Str("text");
                gd.icon = g.Str("icon");
                gd.color = g.ColorAttr("color");
            }
            g.CheckAllUsed();
            c.gears.push_back(std::move(gd));
        }
        return c;
    }

    // Keys stay in file order; their times are not sorted or compared with each other here.
    TransitionDesc ReadTransition(Element& e) {
        TransitionDesc t;
        t.line = e.line();
        t.name = e.Required("name");
        t.times = e.Int("times").value_or(1);
        // -1 is the one negative number with a meaning, so 0 and -2 both fail. Without the
        // attribute the transition plays once.
        if (t.times == 0 || t.times < -1)
            e.Fail("transition '" + t.name + "': times must be -1 (forever) or above 0");
        t.delaySec = e.Float("delay").value_or(0);
        t.autoPlay = e.Bool("autoplay").value_or(false);
        e.CheckAllUsed();
        for (pugi::xml_node n : e.node().children()) {
            if (n.type() != pugi::node_element) continue;
            Element k(n, lines_);
            if (k.tag() != "key")
                k.Fail("unknown element <" + std::string(k.tag()) + "> in <transition> (key)");
            // One key may set several properties for the same moment; the factory splits it into a
            // key for each property.
            KeyDesc kd;
            kd.line = k.line();
            kd.target = k.Str("target").value_or("");
            kd.timeSec = k.Float("time").value_or(0);
            if (kd.timeSec < 0) k.Fail("key time must not be negative");
            // Without this attribute the key keeps EaseType::Linear from KeyDesc.
            if (auto ease = k.Raw("ease")) {
                auto parsed = EaseManager::Parse(Trim(*ease));
                if (!parsed) k.Fail("unknown ease \"" + std::string(*ease) + "\"");
                kd.ease = *parsed;
            }
            kd.xy = k.Pair("xy");
            kd.size = k.Pair("size");
            kd.scale = k.Pair("scale");
            kd.rotation = k.Float("rotation");
            kd.alpha = k.Float("alpha");
            kd.color = k.ColorAttr("color");
            kd.visible = k.Bool("visible");
            kd.sound = k.Str("sound").value_or("");
            kd.volume = k.Float("volume").value_or(1);
            kd.transition = k.Str("transition").value_or("");
            k.CheckAllUsed();
            t.keys.push_back(std::move(kd));
        }
        return t;
    }

    LineIndex lines_;
    std::filesystem::path folder_;
};

}  // namespace

// Exceptions become a null result here, but only ParseError: others, such as a failed allocation,
// go on to the caller. On success error is left as it was.
std::shared_ptr<UIPackage> PackageReader::Parse(std::string_view text, const std::string& fileLabel,
                                                const std::filesystem::path& folder, std::string& error) {
    pugi::xml_document doc;
    // load_buffer copies the text into doc, and the views handed out by Element point there, so
    // doc has to live until Read is done. The extra flag keeps blank text that is an element's
    // only child; ReadObject trims it and treats it as no text.
    const pugi::xml_parse_result result =
        doc.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
    Reader reader(text, folder);
    // Broken XML is reported in the same form as a wrong attribute, so the offset pugixml gives is
    // turned into a line here too.
    if (!result) {
        LineIndex lines(text);
        error = fileLabel + ":" + std::to_string(lines.LineOf(result.offset)) + ": " + result.description();
        return nullptr;
    }
    try {
        return reader.Read(doc, fileLabel);
    } catch (const ParseError& e) {
        error = fileLabel + ":" + std::to_string(e.line) + ": " + e.message;
        return nullptr;
    }
}

}  // namespace gui
