/*
 * Turns package descriptions into live widget trees. Create hands the item to a Builder, which
 * estimates the size of the tree, makes the object and fills it level by level: first what the
 * component extends, then its own properties and children, so that later settings win. Once the
 * children of all levels exist, Finalize adds controllers, gears and transitions, which refer to
 * children by path. One Builder serves the whole tree, including items created while it runs, and
 * carries the object count, the depth and the stack of items under way. A name that is not found
 * does not stop the build; too many objects do.
 */
#include "gui/package/UIObjectFactory.h"

#include <algorithm>
#include <map>
#include <set>
#include <unordered_map>

#include "gui/anim/Controller.h"
#include "gui/anim/Transition.h"
#include "gui/package/UIPackage.h"
#include "gui/widgets/GButton.h"
#include "gui/widgets/GGraph.h"
#include "gui/widgets/GImage.h"
#include "gui/widgets/GLabel.h"
#include "gui/widgets/GList.h"
#include "gui/widgets/GLoader.h"
#include "gui/widgets/GProgressBar.h"
#include "gui/widgets/GRichTextField.h"
#include "gui/widgets/GTextField.h"
#include "platform/Log.h"

namespace gui {
namespace {

// Tested with depth > kMaxDepth and counted from 0 at the root, so level 24 is still built and
// level 25 is not.
constexpr int kMaxDepth = 24;       // levels of extends, nesting and list items in one object tree
constexpr int kMaxObjects = 20000;  // per created object tree, list items included

// Made on first use and never freed, so it can still be used while other statics are destroyed at
// exit. std::less<> lets NewComponent search with a string_view without making a string.
std::map<std::string, UIObjectFactory::Creator, std::less<>>& Extensions() {
    static auto* ext = new std::map<std::string, UIObjectFactory::Creator, std::less<>>();
    return *ext;
}

// The text itself is the key. As it holds file and line, a problem is logged once per process,
// however often its component is built.
void LogOnce(const std::string& text) {
    static std::set<std::string>* seen = new std::set<std::string>();
    if (seen->insert(text).second) platform::Log::Warn(text);
}

// BuildChild sends these kinds to BuildComponent and the others to NewLeaf, so a new component
// kind has to be added here as well as in the reader.
bool HasChildren(ObjectKind k) {
    return k == ObjectKind::Component || k == ObjectKind::Button || k == ObjectKind::Label ||
           k == ObjectKind::ProgressBar || k == ObjectKind::List;
}

// What Finalize needs for one level of extends. The pointers are borrowed from the package and
// used only while the object is built. The file is kept because each level can come from a
// different one.
struct LevelJobs {
    const UIPackage* pkg;
    const ObjectDesc* desc;
    const std::string* file;
};

class Builder;
thread_local Builder* tBuilding = nullptr;  // the build running on this thread, if any

class Builder {
  public:
    // Null when the item would take the tree past kMaxObjects (then the whole tree is null, and one
    // line says so) or when it is already being built further up (a circle, logged).
    std::unique_ptr<GObject> BuildItem(const UIPackage& pkg, const PackageItem& item) {
        if (tooMany_ || InCircle(pkg, item, &item.fileLabel, item.line)) return nullptr;
        // The estimate comes before the object: with 19990 objects made so far, an item of 10 in
        // all still fits and one of 11 refuses the tree.
        const long long size = 1 + ObjectsBelow(pkg, item);
        if (objects_ + size > kMaxObjects) {
            TooMany(pkg, &item.fileLabel, item.line, building_.empty() ? item.name : building_.front()->name);
            return nullptr;
        }
        // Counts the item's own object only; BuildChild counts the children as it makes them.
        ++objects_;
        const std::string url = UIPackage::GetItemURL(pkg.name(), item.name);
        // file_ and building_ tell where the build stands. Both are put back after the item, or
        // messages and circle checks in the outer tree would go by the wrong item.
        const std::string* outerFile = file_;
        file_ = &item.fileLabel;
        building_.push_back(&item);
        ObjectKind kind = ResolveKind(pkg, item.component, 0);
        std::unique_ptr<GComponent> com = NewComponent(kind, url);
        // An item made during another's build, such as one that fills a list, starts one level
        // below the level being built, so the depth limit holds across calls of Create.
        BuildComponent(*com, pkg, item.component, building_.size() > 1 ? depth_ + 1 : 0);
        building_.pop_back();
        file_ = outerFile;
        // The limit can also be passed further down, during the build. The half-built object is
        // then freed here.
        if (tooMany_) return nullptr;
        com->SetName(item.name);
        return com;
    }

  private:
    // True (and logged) when `item` is being built already: building it again would never end.
    bool InCircle(const UIPackage& pkg, const PackageItem& item, const std::string* file, int line) {
        // Items are compared by address. With A, B and C under way and B asked for again, the
        // chain starts at B and reads "B -> C -> B"; A is not part of the circle.
        auto it = std::find(building_.begin(), building_.end(), &item);
        if (it == building_.end()) return false;
        std::string chain;
        for (; it != building_.end(); ++it) chain += (*it)->name + " -> ";
        LogOnce("UI: " + Where(pkg, line, file) + ": components build each other in a circle (" + chain +
                item.name + "); the repeat is left out");
        return true;
    }

    // The whole tree of `root` is refused, with one line.
    void TooMany(const UIPackage& pkg, const std::string* file, int line, const std::string& root) {
        // Only the first call logs. The flag stays set for the life of this Builder, so that each
        // outer BuildItem returns null as well.
        if (!tooMany_)
            LogOnce("UI: " + Where(pkg, line, file) + ": '" + root + "' would make more than " +
                    std::to_string(kMaxObjects) + " objects; it is not built");
        tooMany_ = true;
    }

    // How many objects building the item makes below its own: its children, the items of lists the
    // package gives a count, and those of every level it extends, at any depth. Each item is counted
    // once per build and the figure reused, so a package whose components use each other many times
    // over is refused before anything is made. A circle counts as the builder builds it: without the
    // repeat. (The builder counts what it makes as well, for what this cannot see.)
    long long ObjectsBelow(const UIPackage& pkg, const PackageItem& item) {
        if (auto it = sizes_.find(&item); it != sizes_.end()) return it->second;
        // The item is still being counted further up; 0 ends a recursion that would otherwise
        // never stop.
        if (std::find(sizing_.begin(), sizing_.end(), &item) != sizing_.end()) return 0;
        sizing_.push_back(&item);
        const long long n = ObjectsBelow(pkg, item.component);
        sizing_.pop_back();
        sizes_.emplace(&item, n);
        return n;
    }
    long long ObjectsBelow(const UIPackage& pkg, const ObjectDesc& desc) {
        constexpr long long kEnough = kMaxObjects + 1LL;  // past the bound, the exact figure does not matter
        long long n = 0;
        // Adds what the base puts below the object, but no 1 for the base, since an extended level
        // is built into the same object.
        if (!desc.extends.empty()) {
            const UIPackage* basePkg = nullptr;
            if (const PackageItem* base = ResolveBase(pkg, desc, basePkg, false))
                n += ObjectsBelow(*basePkg, *base);
        }
        // A count of 50 with items of 3 children each adds 50 * (1 + 3) = 200. The product is a
        // long long and the inner figure is at most 20001, so even the largest int count does not
        // overflow.
        if (desc.kind == ObjectKind::List && desc.count && *desc.count > 0) {
            const UIPackage* itemPkg = nullptr;
            if (const PackageItem* item = ListItem(pkg, desc, itemPkg))
                n += *desc.count * (1 + ObjectsBelow(*itemPkg, *item));
        }
        for (const ObjectDesc& child : desc.children) {
            if (n >= kEnough) break;
            // A set changes an object that is already counted. If it gives a list a count,
            // BuildItem counts those items when they are made.
            if (child.kind == ObjectKind::Set) continue;
            n += 1 + (HasChildren(child.kind) ? ObjectsBelow(pkg, child) : 0);
        }
        return std::min(n, kEnough);
    }

    // The component a list's description fills it with: its own `item`, or that of what it extends.
    const PackageItem* ListItem(const UIPackage& pkg, const ObjectDesc& desc, const UIPackage*& itemPkg) {
        const UIPackage* p = &pkg;
        const ObjectDesc* d = &desc;
        // Climbs until a level names an item, so the one nearest to the description wins. The
        // package changes along with the level, because a bare extends name belongs to the package
        // it is written in. The depth bound ends a circle of extends.
        for (int depth = 0; d->item.empty() && !d->extends.empty() && depth <= kMaxDepth; ++depth) {
            const UIPackage* basePkg = nullptr;
            const PackageItem* base = ResolveBase(*p, *d, basePkg, false);
            if (!base) return nullptr;
            p = basePkg;
            d = &base->component;
        }
        std::string_view pkgName, itemName;
        // Unlike extends, the item is read here only as a full address; without one the list adds
        // nothing to the estimate.
        if (!UIPackage::SplitURL(d->item, pkgName, itemName)) return nullptr;
        itemPkg = UIPackage::GetByName(pkgName);
        const PackageItem* item = itemPkg ? itemPkg->GetItem(itemName) : nullptr;
        return item && item->kind == PackageItemKind::Component ? item : nullptr;
    }

    // A split package's items come from several files: name the one being built.
    std::string Where(const UIPackage& pkg, int line, const std::string* inFile = nullptr) const {
        // The file passed in goes first, then that of the description being built, then the
        // package's own label.
        if (!inFile) inFile = file_;
        const std::string& file = inFile && !inFile->empty() ? *inFile : pkg.fileLabel();
        return file + ":" + std::to_string(line);
    }

    // The class a description builds: its tag, or for a plain component the type of what it extends.
    ObjectKind ResolveKind(const UIPackage& pkg, const ObjectDesc& desc, int depth) {
        // A tag other than component settles the class at once. A plain component that extends a
        // button item becomes a GButton; if the base is not found, it stays a plain component.
        if (desc.kind != ObjectKind::Component || desc.extends.empty() || depth > kMaxDepth) return desc.kind;
        const UIPackage* basePkg = nullptr;
        const PackageItem* base = ResolveBase(pkg, desc, basePkg, false);
        if (!base) return desc.kind;
        return ResolveKind(*basePkg, base->component, depth + 1);
    }

    // An address names a registered package and its item; a bare name is looked up in pkg. basePkg
    // is where the base's own bare names belong and counts only when the result is not null. Only
    // BuildLevel asks for logging, since the other callers may run while file_ still names another
    // file.
    const PackageItem* ResolveBase(const UIPackage& pkg, const ObjectDesc& desc, const UIPackage*& basePkg,
                                   bool log) {
        const PackageItem* item = nullptr;
        std::string_view pkgName, itemName;
        if (UIPackage::SplitURL(desc.extends, pkgName, itemName)) {
            basePkg = UIPackage::GetByName(pkgName);
            if (basePkg) item = basePkg->GetItem(itemName);
        } else {
            basePkg = &pkg;
            item = pkg.GetItem(desc.extends);
        }
        if (!item || item->kind != PackageItemKind::Component) {
            if (log)
                LogOnce("UI: " + Where(pkg, desc.line) + ": '" + desc.extends + "' is not a known component");
            return nullptr;
        }
        return item;
    }

    std::unique_ptr<GComponent> NewComponent(ObjectKind kind, std::string_view url) {
        if (!url.empty()) {
            // The address must match the registered text exactly. A creator may return null, and
            // the built-in class for the kind is used then. The object it makes need not fit the
            // kind, because ApplyProps goes by the real class.
            auto& ext = Extensions();
            if (auto it = ext.find(url); it != ext.end()) {
                if (auto made = it->second()) return made;
            }
        }
        switch (kind) {
            case ObjectKind::Button:
                return std::make_unique<GButton>();
            case ObjectKind::Label:
                return std::make_unique<GLabel>();
            case ObjectKind::ProgressBar:
                return std::make_unique<GProgressBar>();
            case ObjectKind::List:
                return std::make_unique<GList>();
            default:
                return std::make_unique<GComponent>();
        }
    }

    // Null for a kind that is not a leaf; nothing is added to the parent then.
    std::unique_ptr<GObject> NewLeaf(ObjectKind kind) {
        switch (kind) {
            case ObjectKind::Image:
                return std::make_unique<GImage>();
            case ObjectKind::Graph:
                return std::make_unique<GGraph>();
            case ObjectKind::Loader:
                return std::make_unique<GLoader>();
            case ObjectKind::Text:
                return std::make_unique<GTextField>();
            case ObjectKind::RichText:
                return std::make_unique<GRichTextField>();
            default:
                return nullptr;
        }
    }

    // Runs once for each component object. A child component is therefore finalized before its
    // parent, so the parent's gears can name a controller inside it.
    void BuildComponent(GComponent& com, const UIPackage& pkg, const ObjectDesc& desc, int depth) {
        std::vector<LevelJobs> levels;
        BuildLevel(com, pkg, desc, depth, levels);
        Finalize(com, levels);
    }

    void BuildLevel(GComponent& com, const UIPackage& pkg, const ObjectDesc& desc, int depth,
                    std::vector<LevelJobs>& levels) {
        // Leaves out this level with its children and settings. The object itself was made by the
        // caller and stays.
        if (depth > kMaxDepth) {
            LogOnce("UI: " + Where(pkg, desc.line) + ": components nest deeper than " +
                    std::to_string(kMaxDepth) + " levels; the deeper ones are left out");
            return;
        }
        const int outerDepth = depth_;
        depth_ = depth;
        // The base is built into the same object first. Its children are then there for this
        // level's sets, and the settings below overwrite its own.
        if (!desc.extends.empty()) {
            const UIPackage* basePkg = nullptr;
            const PackageItem* base = ResolveBase(pkg, desc, basePkg, true);
            // Extending an item counts as building it, so a circle is also found when A extends B
            // and B holds a child that extends A.
            if (base && !InCircle(pkg, *base, file_, desc.line)) {
                const std::string* derivedFile = file_;
                file_ = &base->fileLabel;
                building_.push_back(base);
                BuildLevel(com, *basePkg, base->component, depth + 1, levels);
                building_.pop_back();
                file_ = derivedFile;
            }
        }
        // Runs for each level, base first, so the object ends up with the package of the most
        // derived one.
        com.SetPackage(pkg.shared_from_this());
        ApplyProps(com, desc, pkg, false);
        for (const ObjectDesc& child : desc.children) {
            // This way out has to put depth_ back as well, as the end of the method does.
            if (tooMany_) {
                depth_ = outerDepth;
                return;
            }
            if (child.kind == ObjectKind::Set) {
                // Reaches children of the base and those already added at this level; a set placed
                // before the child it names does not find it.
                GObject* target = com.FindChildByPath(child.name);
                if (!target) {
                    LogOnce("UI: " + Where(pkg, child.line) + ": <set> names no child '" + child.name + "'");
                    continue;
                }
                ApplyProps(*target, child, pkg, false);
                continue;
            }
            if (auto obj = BuildChild(pkg, child, depth + 1)) com.AddChild(std::move(obj));
        }
        // Added after the recursion into the base, so levels runs from the deepest base to the
        // description itself. Finalize relies on this order.
        levels.push_back(LevelJobs{&pkg, &desc, file_});
        // Comes before depth_ is put back: filling a list makes items through Create, and their
        // depth is taken from depth_.
        ApplyComponentProps(com, desc);
        depth_ = outerDepth;
    }

    std::unique_ptr<GObject> BuildChild(const UIPackage& pkg, const ObjectDesc& desc, int depth) {
        // Catches what the estimate could not foresee. building_ has at least one entry here,
        // because this runs only below BuildItem.
        if (++objects_ > kMaxObjects) {
            TooMany(pkg, file_, desc.line, building_.front()->name);
            return nullptr;
        }
        if (HasChildren(desc.kind)) {
            const ObjectKind kind = ResolveKind(pkg, desc, 0);
            std::string url;
            // The extension is looked up under the component the child extends: a full address is
            // used as it stands, and a bare name is completed with this package's name. Only the
            // direct base is tried, not what that extends in turn.
            if (!desc.extends.empty()) {
                std::string_view p, i;
                url = UIPackage::SplitURL(desc.extends, p, i)
                          ? desc.extends
                          : UIPackage::GetItemURL(pkg.name(), desc.extends);
            }
            std::unique_ptr<GComponent> com = NewComponent(kind, url);
            BuildComponent(*com, pkg, desc, depth);
            return com;
        }
        std::unique_ptr<GObject> leaf = NewLeaf(desc.kind);
        if (!leaf) return nullptr;
        leaf->SetPackage(pkg.shared_from_this());
        // Leaves pass true for fresh: no base has set anything on them yet, so defaults such as an
        // image's natural size may be filled in.
        ApplyProps(*leaf, desc, pkg, true);
        return leaf;
    }

    // Controllers, gears and transitions of every level, once all children exist.
    void Finalize(GComponent& com, const std::vector<LevelJobs>& levels) {
        // One entry for each declaration, not for each controller. When a derived level repeats a
        // name from its base, both entries point at one controller, which keeps the pages of the
        // first declaration and takes the gears of both. All are made before the gears, since a
        // gear may switch a controller declared later.
        std::vector<std::pair<Controller*, const ControllerDesc*>> made;
        std::vector<const UIPackage*> madePkgs;
        for (const LevelJobs& level : levels) {
            for (const ControllerDesc& cd : level.desc->controllers) {
                Controller* c = com.FindController(cd.name);
                if (!c) c = com.AddController(std::make_unique<Controller>(cd.name, cd.pages));
                made.emplace_back(c, &cd);
                madePkgs.push_back(level.pkg);
            }
        }
        // Filled in the same nested order as made, so entries with the same index belong together.
        std::vector<const std::string*> madeFiles;
        for (const LevelJobs& level : levels) {
            for (size_t i = 0; i < level.desc->controllers.size(); ++i) madeFiles.push_back(level.file);
        }
        // BuildGears and BuildTransition log through Where, which reads file_, so it follows the
        // file of each level until it is put back.
        const std::string* ownFile = file_;
        for (size_t i = 0; i < made.size(); ++i) {
            file_ = madeFiles[i];
            BuildGears(com, *made[i].first, *made[i].second, *madePkgs[i]);
        }
        // Starts only when the gears of all levels exist. The entries run from the base up, so the
        // page of the most derived declaration stays; one without a selected page carries 0.
        for (size_t i = 0; i < made.size(); ++i) {
            made[i].first->SetSelectedIndexQuiet(made[i].second->selected);
            made[i].first->ApplyGears();
        }
        // Gathered here and played only after OnConstructed, which thus sees the finished object
        // before a transition starts.
        std::vector<Transition*> autoPlay;
        for (const LevelJobs& level : levels) {
            file_ = level.file;
            for (const TransitionDesc& td : level.desc->transitions) {
                Transition* t = BuildTransition(com, td, *level.pkg);
                if (t->autoPlay()) autoPlay.push_back(t);
            }
        }
        file_ = ownFile;
        com.OnConstructed();
        for (Transition* t : autoPlay) t->Play();
    }

    void BuildGears(GComponent& com, Controller& c, const ControllerDesc& cd, const UIPackage& pkg) {
        // Gears with the same target and property share one Gear. An alpha of 1 on page "up" and
        // of 0.5 on page "down" for the same child become one Gear with two page values.
        std::map<std::pair<GObject*, GearProperty>, Gear*> gears;
        std::map<Controller*, Gear*> pageGears;
        for (const GearDesc& gd : cd.gears) {
            if (!gd.controller.empty()) {
                Controller* target = nullptr;
                // The last dot parts the path from the controller: "panel.head.tab" means
                // controller "tab" of the child "panel.head". Without a dot the controller belongs
                // to com itself.
                const size_t dot = gd.controller.find_last_of('.');
                if (dot == std::string::npos) {
                    target = com.FindController(gd.controller);
                } else if (auto* child =
                               dynamic_cast<GComponent*>(com.FindChildByPath(gd.controller.substr(0, dot)))) {
                    target = child->FindController(gd.controller.substr(dot + 1));
                }
                const int page = target ? target->PageIndex(gd.select) : -1;
                // A controller may not switch itself. page is -1 when the controller or its page
                // is not found.
                if (!target || target == &c || page < 0) {
                    LogOnce("UI: " + Where(pkg, gd.line) + ": no controller '" + gd.controller +
                            "' with page '" + gd.select + "'");
                    continue;
                }
                // The map puts in null on first use and g refers to that entry, so the Gear stored
                // here is found again by the next gear with the same target.
                Gear*& g = pageGears[target];
                if (!g) g = c.AddGear(std::make_unique<Gear>(target, c.pageCount()));
                for (const std::string& p : gd.pages) g->SetPageValue(c.PageIndex(p), page);
                continue;
            }
            GObject* target = com.FindChildByPath(gd.target);
            if (!target) {
                LogOnce("UI: " + Where(pkg, gd.line) + ": gear names no child '" + gd.target + "'");
                continue;
            }
            // Called for each property the gear gives; the value goes to all the pages it lists.
            auto add = [&](GearProperty prop, const GearValue& value) {
                Gear*& g = gears[{target, prop}];
                if (!g) g = c.AddGear(std::make_unique<Gear>(target, prop, c.pageCount()));
                for (const std::string& p : gd.pages) g->SetPageValue(c.PageIndex(p), value);
            };
            if (gd.visible) add(GearProperty::Visible, *gd.visible);
            if (gd.xy) add(GearProperty::XY, *gd.xy);
            if (gd.size) add(GearProperty::Size, *gd.size);
            if (gd.scale) add(GearProperty::Scale, *gd.scale);
            if (gd.rotation) add(GearProperty::Rotation, *gd.rotation);
            if (gd.alpha) add(GearProperty::Alpha, *gd.alpha);
            if (gd.text) add(GearProperty::Text, *gd.text);
            if (gd.icon) add(GearProperty::Icon, *gd.icon);
            if (gd.color) add(GearProperty::Color, *gd.color);
        }
    }

    Transition* BuildTransition(GComponent& com, const TransitionDesc& td, const UIPackage& pkg) {
        auto t = std::make_unique<Transition>(&com, td.name);
        t->SetDefaults(td.times, td.delaySec);
        t->SetAutoPlay(td.autoPlay);
        for (const KeyDesc& k : td.keys) {
            // A key whose target is not found is dropped, but the transition is still added with
            // the keys that remain.
            GObject* target = k.target.empty() ? static_cast<GObject*>(&com) : com.FindChildByPath(k.target);
            if (!target) {
                LogOnce("UI: " + Where(pkg, k.line) + ": transition '" + td.name + "' names no child '" +
                        k.target + "'");
                continue;
            }
            // A TransitionKey holds one property, so xy and alpha in one description key at 0.5 s
            // become two keys with the same time and ease.
            auto key = [&](TransitionProp prop) {
                TransitionKey tk;
                tk.timeSec = k.timeSec;
                tk.prop = prop;
                tk.ease = k.ease;
                return tk;
            };
            if (k.xy) {
                TransitionKey tk = key(TransitionProp::XY);
                tk.value = TweenValue::Of(*k.xy);
                t->AddKey(target, tk);
            }
            if (k.size) {
                TransitionKey tk = key(TransitionProp::Size);
                tk.value = TweenValue::Of(*k.size);
                t->AddKey(target, tk);
            }
            if (k.scale) {
                TransitionKey tk = key(TransitionProp::Scale);
                tk.value = TweenValue::Of(*k.scale);
                t->AddKey(target, tk);
            }
            if (k.rotation) {
                TransitionKey tk = key(TransitionProp::Rotation);
                tk.value = TweenValue::Of(*k.rotation);
                t->AddKey(target, tk);
            }
            if (k.alpha) {
                TransitionKey tk = key(TransitionProp::Alpha);
                tk.value = TweenValue::Of(*k.alpha);
                t->AddKey(target, tk);
            }
            if (k.color) {
                TransitionKey tk = key(TransitionProp::Color);
                tk.value = TweenValue::Of(*k.color);
                t->AddKey(target, tk);
            }
            // Visibility goes into flag, not into value, which carries the tweened properties.
            if (k.visible) {
                TransitionKey tk = key(TransitionProp::Visible);
                tk.flag = *k.visible;
                t->AddKey(target, tk);
            }
            // The volume is used only together with a sound; given alone it makes no key.
            if (!k.sound.empty()) {
                TransitionKey tk = key(TransitionProp::Sound);
                tk.name = k.sound;
                tk.volume = k.volume;
                t->AddKey(target, tk);
            }
            if (!k.transition.empty()) {
                TransitionKey tk = key(TransitionProp::Transition);
                tk.name = k.transition;
                t->AddKey(target, tk);
            }
        }
        // com takes ownership; the pointer returned lets Finalize start the transition.
        return com.AddTransition(std::move(t));
    }

    void ApplyComponentProps(GComponent& com, const ObjectDesc& d) {
        if (d.opaque) com.SetOpaque(*d.opaque);
        if (d.clip) com.SetClipChildren(*d.clip);
        if (auto* list = dynamic_cast<GList*>(&com)) {
            // Item and gap come before the count, because the count fills the list. A derived
            // level that gives only a count uses the item its base has set.
            if (!d.item.empty()) list->SetDefaultItem(d.item);
            if (d.gap) list->SetLineGap(*d.gap);
            if (d.count) list->SetNumItems(*d.count);
        }
    }

    // Changes only what is given, so it can run several times on one object: for each level and
    // again for each set. The casts go by the object's real class, and settings that do not fit it
    // are ignored.
    void ApplyProps(GObject& o, const ObjectDesc& d, const UIPackage& pkg, bool fresh) {
        // The name of a set is the path to its target, so it must not become the target's name.
        if (d.kind != ObjectKind::Set && !d.name.empty()) o.SetName(d.name);
        if (auto* img = dynamic_cast<GImage*>(&o); img && !d.src.empty()) {
            const PackageItem* item = nullptr;
            std::string_view p, i;
            if (UIPackage::SplitURL(d.src, p, i)) {
                item = UIPackage::GetItemByURL(d.src);
            } else {
                // A bare name is looked up in the package of the level that wrote it, which need
                // not be that of the finished object.
                item = pkg.GetItem(d.src);
                if (!item)
                    LogOnce("UI: " + Where(pkg, d.line) + ": no image '" + d.src + "' in package " +
                            pkg.name());
            }
            if (item && item->kind == PackageItemKind::Image) {
                img->SetImageFile(item->file);
                // The natural size is only a default; a size in the description wins.
                if (fresh && !d.size) img->SetSize(item->width, item->height);
            }
        }
        if (d.size) o.SetSize(*d.size);
        // Both go in with one call, so the one not given is taken from the object: anchor alone
        // keeps the current pivot.
        if (d.pivot || d.anchor) {
            const Vec2 pv = d.pivot.value_or(o.pivot());
            o.SetPivot(pv.x, pv.y, d.anchor.value_or(o.pivotAsAnchor()));
        }
        if (d.xy) o.SetXY(*d.xy);
        if (d.scale) o.SetScale(*d.scale);
        if (d.rotation) o.SetRotation(*d.rotation);
        if (d.alpha) o.SetAlpha(*d.alpha);
        if (d.visible) o.SetVisible(*d.visible);
        if (d.touchable) o.SetTouchable(*d.touchable);
        if (d.grayed) o.SetGrayed(*d.grayed);
        if (d.enabled) o.SetEnabled(*d.enabled);
        if (d.draggable) o.SetDraggable(*d.draggable);
        if (d.sorting) o.SetSortingOrder(*d.sorting);
        if (d.layer) o.SetRenderLayer(*d.layer);
        if (d.relations) o.SetRelations(*d.relations);
        if (d.color) o.SetColor(*d.color);

        if (auto* tf = dynamic_cast<GTextField*>(&o)) {
            // Works on a copy of the current style, so fields that are not given keep their values
            // when the whole style is written back.
            TextStyle s = tf->style();
            if (d.font) s.font = *d.font;
            if (d.fontSize) s.size = *d.fontSize;
            if (d.lineSpacing) s.lineSpacing = *d.lineSpacing;
            if (d.color) s.color = *d.color;
            if (d.align) s.align = *d.align;
            if (d.valign) s.valign = *d.valign;
            if (d.singleLine) s.singleLine = *d.singleLine;
            if (d.bold) s.bold = *d.bold;
            if (d.italic) s.italic = *d.italic;
            if (d.underline) s.underline = *d.underline;
            if (d.strokeWidth) s.strokeWidth = *d.strokeWidth;
            if (d.strokeColor) s.strokeColor = *d.strokeColor;
            if (d.shadow) s.shadow = *d.shadow;
            if (d.shadowColor) s.shadowColor = *d.shadowColor;
            if (d.shadowOffset) {
                s.shadowX = d.shadowOffset->x;
                s.shadowY = d.shadowOffset->y;
            }
            tf->SetStyle(s);
            if (d.autoSize) tf->SetAutoSize(*d.autoSize);
            if (d.text) tf->SetText(*d.text);
        }
        if (auto* loader = dynamic_cast<GLoader*>(&o)) {
            if (d.fill) loader->SetFill(*d.fill);
            if (d.fillMethod) loader->SetFillMethod(*d.fillMethod);
            if (d.fillAmount) loader->SetFillAmount(*d.fillAmount);
            // The URL comes last, when the fill settings are already in place.
            if (d.url) loader->SetURL(*d.url);
        }
        if (auto* img = dynamic_cast<GImage*>(&o)) {
            if (d.fillMethod) img->SetFillMethod(*d.fillMethod);
            if (d.fillAmount) img->SetFillAmount(*d.fillAmount);
        }
        if (auto* g = dynamic_cast<GGraph*>(&o)) {
            // A new graph with a colour or radius but no shape becomes a rectangle. For a set
            // fresh is false, so giving an ellipse a new colour leaves it an ellipse.
            if (d.shape)
                g->SetShape(*d.shape);
            else if (fresh && (d.color || d.radius))
                g->SetShape(GraphShape::Rect);
            if (d.radius) g->SetCornerRadius(*d.radius);
            // Width and colour go in together: the one not given becomes 1 or opaque black, not
            // the graph's current value.
            if (d.lineSize || d.lineColor)
                g->SetLine(d.lineSize.value_or(1), d.lineColor.value_or(Color{0, 0, 0, 255}));
            if (d.points) g->SetPoints(*d.points);
            if (!d.effect.empty()) g->SetEffect(d.effect, d.effectScale.value_or(1));
        }
        if (auto* b = dynamic_cast<GButton*>(&o)) {
            if (d.mode) b->SetMode(*d.mode);
            if (d.selected) b->SetSelected(*d.selected);
            if (d.title) b->SetTitle(*d.title);
            if (d.icon) b->SetIcon(*d.icon);
            if (d.titleColor) b->SetTitleColor(*d.titleColor);
            if (d.titleFontSize) b->SetTitleFontSize(*d.titleFontSize);
        }
        if (auto* l = dynamic_cast<GLabel*>(&o)) {
            if (d.title) l->SetTitle(*d.title);
            if (d.icon) l->SetIcon(*d.icon);
            if (d.titleColor) l->SetTitleColor(*d.titleColor);
            if (d.titleFontSize) l->SetTitleFontSize(*d.titleFontSize);
        }
        if (auto* p = dynamic_cast<GProgressBar*>(&o)) {
            if (d.titleType) p->SetTitleType(*d.titleType);
            if (d.max) p->SetMax(*d.max);
            if (d.value) p->SetValue(*d.value);
        }
        // Components get these settings from BuildLevel once their children exist, so only a set
        // needs them applied here.
        if (d.kind == ObjectKind::Set) {
            if (auto* com = dynamic_cast<GComponent*>(&o)) ApplyComponentProps(*com, d);
        }
    }

    // Made so far in the whole tree, items created by nested calls included.
    int objects_ = 0;
    // Once set, it is not cleared; the next tree starts with a new Builder.
    bool tooMany_ = false;
    int depth_ = 0;                             // of the level being built
    std::vector<const PackageItem*> building_;  // items whose building is under way, outermost first
    std::vector<const PackageItem*> sizing_;    // the same, for ObjectsBelow
    // Finished figures of ObjectsBelow by item address, kept for this build only.
    std::unordered_map<const PackageItem*, long long> sizes_;
    // File of the description being built, used by Where. Null until the first BuildItem.
    const std::string* file_ = nullptr;
};

}  // namespace

// Replaces a creator set earlier for the same address; objects already made are not touched.
void UIObjectFactory::SetExtension(std::string_view url, Creator creator) {
    Extensions()[std::string(url)] = std::move(creator);
}

void UIObjectFactory::ClearExtensions() {
    Extensions().clear();
}

std::unique_ptr<GObject> UIObjectFactory::Create(const UIPackage& package, const PackageItem& item) {
    if (item.kind != PackageItemKind::Component) return nullptr;
    // An object made while another is being built (a list's items, when the package gives the list a
    // count) is part of that tree: it shares the tree's object budget and circle check.
    if (Builder* running = tBuilding) return running->BuildItem(package, item);
    Builder builder;
    // Clears tBuilding even when the build throws. running is declared after builder and so
    // destroyed first, which keeps tBuilding from pointing at a dead Builder. Null is the right
    // value to go back to, because only the outermost Create comes this far.
    struct Running {
        explicit Running(Builder* b) { tBuilding = b; }
        ~Running() { tBuilding = nullptr; }
    } running(&builder);
    return builder.BuildItem(package, item);
}

}  // namespace gui
