/*
 * Keeps the board's dice by cell key and, separately, the views of the cells they are drawn on.
 * The map works without bound views, so rules and scoring can run with no window open. Place
 * splits the current piece into one or two Insert calls, and Insert fills the cell, scores,
 * schedules merging, saves and fires tools. BindCells must run before positions, hover or guide
 * marks have any effect; until then those calls return zero points or do nothing.
 */
#include "dice/DiceBoard.h"

#include <cmath>
#include <string>

#include "core/Core.h"
#include "data/ThemeData.h"
#include "dice/DiceBlast.h"
#include "dice/DiceGenerator.h"
#include "dice/DiceGuideHints.h"
#include "dice/DiceHistory.h"
#include "dice/DiceInfo.h"
#include "dice/DiceMerge.h"
#include "dice/DiceRunState.h"
#include "dice/UIDiceGrid.h"
#include "platform/Platform.h"

namespace game {
namespace {

struct Cells {
    std::array<gui::ObjectRef, DiceCell::kCount> views;  // by key index
    std::array<gui::Controller*, DiceCell::kCount> status{};
    std::array<gui::Controller*, DiceCell::kCount> guide{};
    gui::ObjectRef desk;
    gui::ObjectRef blank;
    int hoverA = 0, hoverB = 0;
    std::array<bool, DiceCell::kCount> allowed{};
};

Cells& C() {
    static Cells cells;
    return cells;
}

// The controllers are raw pointers into the desk's cells, so they may be used only while the desk
// is alive. Once it is gone this returns null and callers skip the view.
gui::Controller* Live(gui::Controller* controller) {
    return C().desk.alive() ? controller : nullptr;
}

}  // namespace

std::array<UIDiceGrid*, DiceCell::kCount>& DiceBoard::Map() {
    static std::array<UIDiceGrid*, DiceCell::kCount> map{};
    return map;
}

UIDiceGrid* DiceBoard::Get(int key) {
    if (!DiceCell::IsCell(key)) return nullptr;
    return Map()[DiceCell::Index(key)];
}

// A key off the board also counts as empty, because Get returns null for it. Code that needs a
// real cell has to check the range first, as the bot does before it tries a second cell.
bool DiceBoard::IsEmpty(int key) {
    return Get(key) == nullptr;
}

bool DiceBoard::TryGet(int key, UIDiceGrid*& die) {
    die = Get(key);
    return die != nullptr;
}

void DiceBoard::Add(int key, UIDiceGrid* die) {
    if (!DiceCell::IsCell(key) || !die) return;
    UIDiceGrid*& slot = Map()[DiceCell::Index(key)];
    // An occupied cell keeps its die; replacing one takes a Remove first.
    if (!slot) slot = die;
}

void DiceBoard::Remove(int key) {
    if (!DiceCell::IsCell(key)) return;
    Map()[DiceCell::Index(key)] = nullptr;
}

int DiceBoard::Count() {
    int n = 0;
    for (UIDiceGrid* d : Map())
        if (d) ++n;
    return n;
}

void DiceBoard::ForEach(const std::function<void(UIDiceGrid&)>& visit) {
    // Each slot is read when its turn comes, so a die that an earlier callback removed is not
    // visited.
    for (int i = 0; i < DiceCell::kCount; ++i)
        if (UIDiceGrid* d = Map()[i]) visit(*d);
}

void DiceBoard::ClearMap() {
    Map().fill(nullptr);
}

void DiceBoard::Insert(int key, int face, SUPER_DICE mark, bool runMerge) {
    if (!DiceCell::IsCell(key)) {
        platform::Log::Error("DiceBoard: a die for " + std::to_string(key) + ", which is not a cell");
        return;
    }
    if (UIDiceGrid* old = Get(key)) {
        // The slot is freed before the new die comes in, since Add ignores an occupied cell and
        // the new die would be drawn but missing from the map.
        Remove(key);
        old->Recycle();
    }
    UIDiceGrid* die = UIDiceGrid::Take();
    Add(key, die);
    die->Setup(key, face, mark);
    die->AttachTo(Parent());
    // Faces below 8 score their own value; tools score nothing and skip this save. Faces 1 to 6
    // end here, while 7 goes on to the hint call at the end.
    if (face < 8) {
        DiceRunState::AddScore(face);
        if (runMerge) {
            AttachAll();
            DiceMerge::ScheduleSearch();
        }
        // Board and score change together, so a record read after a kill matches the score.
        DiceHistory::Save();
        if (face < 7) return;
    }
    if (face == DiceFace::kColumnRocket)
        DiceBlast::ColumnRocket(key);
    else if (face == DiceFace::kRowRocket)
        DiceBlast::RowRocket(key);
    else if (face == DiceFace::kBomb) {
        AttachAll();
        die->Detonate();
    }
    DiceGuideHints::ShowHint(-1);
}

void DiceBoard::Place(int cellA, int cellB) {
    MsgSender::PlayClipSound("骰子-骰子放下");
    DiceInfo& piece = DiceGenerator::Current();
    // Copied now because piece refers to the generator's current piece, which is released before
    // the flag is used.
    const bool tool = piece._IsSuper;
    if (piece.IsSingle) {
        Insert(cellA, piece.FaceA, piece._SuperID1, true);
    } else {
        const int firstFace = piece.FirstFace(), secondFace = piece.SecondFace();
        const SUPER_DICE firstMark = piece.FirstMark(), secondMark = piece.SecondMark();
        // The first die does not start a merge search; the second one does, once both are on the
        // board. Searching earlier could merge the first die before its partner has landed.
        Insert(cellA, firstFace, firstMark, false);
        Insert(cellB, secondFace, secondMark, true);
    }
    DiceGenerator::Release();
    DiceGuideHints::OnPlaced(tool);
    MsgSender::SendNil(MsgID::DiceRefresh);
}

void DiceBoard::AttachAll() {
    gui::GComponent* parent = Parent();
    if (!parent) return;
    for (UIDiceGrid* d : Map())
        if (d) d->AttachTo(parent);
}

void DiceBoard::BindCells(gui::GComponent* desk) {
    Cells& c = C();
    // The reset also drops the hover pair and the allowed drop cells, so nothing carries over from
    // an earlier desk. A null desk leaves the board unbound.
    c = Cells{};
    if (!desk) return;
    c.desk = desk->ref();
    if (gui::GObject* blank = desk->GetChild("_Blank")) c.blank = blank->ref();
    for (int i = 0; i < DiceCell::kCount; ++i) {
        const int key = DiceCell::KeyAt(i);
        auto* cell = desk->GetChildAs<gui::GComponent>("n" + std::to_string(DiceCell::ViewIndex(key)));
        // A missing cell view leaves null entries, which the position and highlight methods check
        // for.
        if (!cell) continue;
        c.views[i] = cell->ref();
        c.status[i] = cell->GetController("status");
        c.guide[i] = cell->GetController("guide");
    }
}

void DiceBoard::UnbindCells() {
    C() = Cells{};
}

gui::GComponent* DiceBoard::Parent() {
    return C().blank.as<gui::GComponent>();
}

gui::Vec2 DiceBoard::CellPos(int key) {
    if (!DiceCell::IsCell(key)) return {0, 0};
    gui::GObject* cell = C().views[DiceCell::Index(key)].get();
    if (!cell) return {0, 0};
    // The centre in the coordinates of the cell's parent: x 100 with width 80 gives 140. CellPoint
    // gives the centre in root coordinates instead.
    return {cell->x() + cell->width() * 0.5f, cell->y() + cell->height() * 0.5f};
}

Vector2 DiceBoard::CellPoint(int key) {
    if (!DiceCell::IsCell(key)) return {0, 0};
    gui::GObject* cell = C().views[DiceCell::Index(key)].get();
    if (!cell) return {0, 0};
    const gui::Vec2 p = cell->RootCenter();
    return {p.x, p.y};
}

Vector2 DiceBoard::DropPoint(int a, int b) {
    const Vector2 pa = CellPoint(a);
    if (b < 0) return pa;
    const Vector2 pb = CellPoint(b);
    // Nearly equal X means the pair is stacked, and the cell with the larger Y is taken. Side by
    // side, the midpoint is used: (100, 200) and (180, 200) give (140, 200).
    if (std::fabs(pa.x - pb.x) < 10) return pa.y > pb.y ? pa : pb;
    return {(pa.x + pb.x) * 0.5f, (pa.y + pb.y) * 0.5f};
}

void DiceBoard::ShowPiece(gui::GComponent* view, const DiceInfo& piece) {
    if (!view) return;
    int page = 0, faceA = piece.FaceA, faceB = piece.FaceB;
    if (!piece.IsSingle) {
        // Rotations 0 and 2 use page 1, 1 and 3 use page 2, and from 2 on the faces trade places.
        // Faces 2 and 5 at rotation 3 show page 2 with 5 in "_DiceA". Only the local copies are
        // swapped.
        page = piece.Rotation % 2 == 0 ? 1 : 2;
        if (piece.Rotation >= 2) std::swap(faceA, faceB);
    }
    if (auto* type = view->GetController("type")) type->SetSelectedIndex(page);
    if (auto* a = view->GetChild("_DiceA")) ThemeData::SetDiceIcon(*a, faceA);
    if (auto* b = view->GetChild("_DiceB")) {
        b->SetVisible(!piece.IsSingle);
        if (!piece.IsSingle) ThemeData::SetDiceIcon(*b, faceB);
    }
}

void DiceBoard::ClearHover() {
    for (gui::Controller* s : C().status)
        if (Live(s)) s->SetSelectedIndex(0);
    C().hoverA = C().hoverB = 0;
}

void DiceBoard::SetHover(int a, int b) {
    Cells& c = C();
    // An unchanged pair returns early, so repeated calls during a drag do not reset the
    // controllers.
    if (a == c.hoverA && b == c.hoverB) return;
    ClearHover();
    c.hoverA = a;
    c.hoverB = b;
    for (int k : {a, b})
        if (DiceCell::IsCell(k))
            if (gui::Controller* s = Live(c.status[DiceCell::Index(k)])) s->SetSelectedIndex(1);
}

void DiceBoard::ClearGuide() {
    for (gui::Controller* g : C().guide)
        if (Live(g)) g->SetSelectedIndex(0);
    C().allowed.fill(false);
}

void DiceBoard::SetGuideCells(int a, int b) {
    Cells& c = C();
    // Only a and b become allowed drop cells. The loop below also marks occupied cells, but that
    // affects the display alone.
    c.allowed.fill(false);
    for (int k : {a, b})
        if (DiceCell::IsCell(k)) c.allowed[DiceCell::Index(k)] = true;
    for (int i = 0; i < DiceCell::kCount; ++i) {
        const int key = DiceCell::KeyAt(i);
        if (gui::Controller* g = Live(c.guide[i]))
            g->SetSelectedIndex(key == a || key == b || Contains(key) ? 1 : 0);
    }
}

bool DiceBoard::IsDropAllowed(int a, int b) {
    if (!DiceRunState::GuideActive() || DiceRunState::BinGuide) return true;
    auto allowed = [](int k) { return DiceCell::IsCell(k) && C().allowed[DiceCell::Index(k)]; };
    // A negative key means no cell. If both are given, both must be allowed; if only b is given,
    // it decides alone; with neither, the drop is refused.
    if (a >= 0) return allowed(a) && (b < 0 || allowed(b));
    return b >= 0 && allowed(b);
}

}  // namespace game
