/*
 * Brings the window up to date with a recorded frame while repainting as little as it can.
 * Compose() diffs the new item list against the list last shown, which gives a small set of
 * damaged rectangles, and then picks a path: repaint those rectangles in the window itself,
 * repaint them in a retained texture and copy that across, or draw the whole frame straight to the
 * window. The window and the texture each have a remembered item list and a validity flag, because
 * straight frames leave the texture behind. The frame must already be recorded, since its items,
 * boxes and hashes drive the decisions.
 */
#include "gui/render/RetainedCanvas.h"

#include <algorithm>
#include <string_view>

namespace gui {

namespace {

// Widens before multiplying, since a 50000 x 50000 box has 2.5 billion pixels and would overflow
// int. Negative sizes count as empty.
int64_t Area(const SDL_Rect& r) {
    return r.w > 0 && r.h > 0 ? int64_t(r.w) * r.h : 0;
}

// Both inputs must be non-empty: an empty rectangle still has a position and would stretch the
// result towards it.
SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return SDL_Rect{x0, y0, x1 - x0, y1 - y0};
}

// Disjoint inputs give zero width or height rather than a negative size.
SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return SDL_Rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

SDL_Rect Clamp(const SDL_Rect& r, int width, int height) {
    const int x0 = std::max(r.x, 0), y0 = std::max(r.y, 0);
    const int x1 = std::min(r.x + r.w, width), y1 = std::min(r.y + r.h, height);
    return SDL_Rect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Adds a damaged box, merging it into a rectangle where that paints no more than both apart, and
// keeping at most `limit` rectangles by merging the pair that wastes least.
void AddDamage(std::vector<SDL_Rect>& rects, SDL_Rect box, int width, int height, int limit) {
    // Clamping first keeps off-canvas pixels out of the areas compared below and out of the damage
    // total.
    box = Clamp(box, width, height);
    if (Area(box) == 0) return;
    for (SDL_Rect& r : rects) {
        const SDL_Rect u = Union(r, box);
        // Two 10 x 10 boxes side by side have a 200 pixel union, equal to their sum, so they
        // merge. With a 10 pixel gap the union is 300 and they stay apart. The first fitting
        // rectangle wins and the grown one is not compared with the others, so rectangles in the
        // list can overlap.
        if (Area(u) <= Area(r) + Area(box)) {
            r = u;
            return;
        }
    }
    rects.push_back(box);
    // At most one rectangle is added per call, so merging a single pair is enough to get back to
    // the limit.
    if (int(rects.size()) <= limit) return;
    size_t bestA = 0, bestB = 1;
    int64_t bestWaste = INT64_MAX;
    for (size_t a = 0; a < rects.size(); ++a) {
        for (size_t b = a + 1; b < rects.size(); ++b) {
            const int64_t waste = Area(Union(rects[a], rects[b])) - Area(rects[a]) - Area(rects[b]);
            if (waste < bestWaste) bestWaste = waste, bestA = a, bestB = b;
        }
    }
    rects[bestA] = Union(rects[bestA], rects[bestB]);
    // bestB is greater than bestA, so erasing it does not shift the merged rectangle.
    rects.erase(rects.begin() + std::ptrdiff_t(bestB));
}

int64_t TotalArea(const std::vector<SDL_Rect>& rects) {
    int64_t sum = 0;
    for (const SDL_Rect& r : rects) sum += Area(r);
    return sum;
}

}  // namespace

RetainedCanvas::RetainedCanvas(SDL_Renderer* sdl) : sdl_(sdl) {
    SDL_RendererInfo info{};
    software_ = sdl_ && SDL_GetRendererInfo(sdl_, &info) == 0 && info.name &&
                std::string_view(info.name) == "software";
}

// Grows the rectangles in rects_ until none cuts through a scaled image. Growing one can make it
// reach another image or another rectangle, hence the repeated passes. They end because rectangles
// only grow within the canvas or merge.
void RetainedCanvas::TakeScaledImagesWhole(const std::vector<DrawItem>& items, int width, int height) {
    if (!software_) return;  // a GPU's scissor cuts exactly
    for (bool grew = true; grew;) {
        grew = false;
        for (const DrawItem& it : items) {
            if (!it.scaledBlit) continue;
            for (SDL_Rect& r : rects_) {
                const SDL_Rect u = Union(r, it.box);
                // A rectangle {0,0,10,10} touching an image box {5,5,20,20} becomes {0,0,25,25}.
                // One that already contains the box has an equal union and is left alone, which
                // lets the loop settle.
                if (Area(Clamp(Intersect(r, it.box), width, height)) > 0 && Area(u) > Area(r)) {
                    r = Clamp(u, width, height);
                    grew = true;
                }
            }
        }
        // Rectangles that came to overlap become one.
        for (size_t a = 0; a < rects_.size(); ++a) {
            for (size_t b = a + 1; b < rects_.size();) {
                if (Area(Intersect(rects_[a], rects_[b])) > 0) {
                    rects_[a] = Union(rects_[a], rects_[b]);
                    rects_.erase(rects_.begin() + std::ptrdiff_t(b));
                    // The union may cover new ground and cut an image that neither part touched,
                    // so another pass is needed.
                    grew = true;
                } else {
                    ++b;
                }
            }
        }
    }
}

// Finds or creates the counter for a hash in an open-addressed table with linear probing. The
// table size must be a power of two for the mask to work, and a free slot must remain or the probe
// for a new hash would not end; Damage() sizes it for both.
RetainedCanvas::Count& RetainedCanvas::Slot(uint64_t hash) {
    // Zero marks a free slot, so a real hash of zero is stored as 1.
    if (hash == 0) hash = 1;
    const size_t mask = counts_.size() - 1;
    size_t i = size_t(hash ^ (hash >> 29)) & mask;
    while (counts_[i].hash != 0 && counts_[i].hash != hash) i = (i + 1) & mask;
    counts_[i].hash = hash;
    return counts_[i];
}

// Fills rects with the areas where the two frames may differ and returns their summed area, 0 when
// nothing visible changed. Overlapping rectangles count twice, so the sum can exceed the canvas
// area.
int RetainedCanvas::Damage(const std::vector<DrawItem>& before, const std::vector<DrawItem>& after, int width,
                           int height, std::vector<SDL_Rect>& rects) {
    rects.clear();
    size_t p = 0;
    while (p < before.size() && p < after.size() && before[p].hash == after[p].hash) ++p;
    // Stopping at p keeps an item from being matched twice: from A to A A, the prefix takes the
    // first A and the second is left over as new.
    size_t endB = before.size(), endA = after.size();
    while (endB > p && endA > p && before[endB - 1].hash == after[endA - 1].hash) --endB, --endA;
    if (p == endB && p == endA) return 0;

    // Between the common start and end: walk both lists, keeping items that stay in the same relative
    // order (a common subsequence) and damaging the rest. A pixel outside every damaged box is then
    // covered by the same items in the same order in both frames.
    size_t want = 16;
    while (want < 2 * ((endB - p) + (endA - p))) want *= 2;
    // With 5 old and 4 new items left, 16 is below 18, so the table gets 32 slots and stays at
    // most half full.
    counts_.assign(want, Count{});  // Slot() masks with the size; the capacity stays for the next frame
    // The counters hold how many copies of each hash are still ahead in either list, so repeated
    // identical items are matched by number. The walk lowers them as it passes items.
    for (size_t i = p; i < endB; ++i) ++Slot(before[i].hash).before;
    for (size_t j = p; j < endA; ++j) ++Slot(after[j].hash).after;
    auto damage = [&](const SDL_Rect& box) { AddDamage(rects, box, width, height, kMaxRects); };
    size_t i = p, j = p;
    while (i < endB && j < endA) {
        const DrawItem& b = before[i];
        const DrawItem& a = after[j];
        if (a.hash == b.hash) {
            --Slot(b.hash).before;
            --Slot(a.hash).after;
            ++i, ++j;
        } else if (Slot(a.hash).before == 0) {  // new
            damage(a.box);
            --Slot(a.hash).after;
            ++j;
        } else if (Slot(b.hash).after == 0) {  // gone
            damage(b.box);
            --Slot(b.hash).before;
            ++i;
        } else {  // both still to come on the other side: moved in the order
            damage(a.box);
            damage(b.box);
            --Slot(a.hash).after;
            --Slot(b.hash).before;
            ++i, ++j;
        }
    }
    // Whatever remains in one list has no partner. Going from A B D to A X D, the walk damages X
    // as new and ends, and B is damaged here.
    for (; i < endB; ++i) damage(before[i].box);
    for (; j < endA; ++j) damage(after[j].box);
    return int(std::min<int64_t>(TotalArea(rects), INT32_MAX));
}

// Returns whether a canvas of this size exists, not whether its pixels are current: a fresh
// texture has undefined content, so canvasValid_ stays false until it is painted.
bool RetainedCanvas::EnsureCanvas(int width, int height) {
    if (canvas_ && canvas_->sdl() && canvasW_ == width && canvasH_ == height) return true;
    canvas_.reset();
    canvasValid_ = false;
    canvasIsWindow_ = false;
    if (!sdl_ || !SDL_RenderTargetSupported(sdl_)) return false;
    SDL_Texture* tex =
        SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!tex) return false;
    // The copy to the window must replace pixels, including any alpha, rather than blend with
    // them.
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeNearest);
    canvas_ = std::make_shared<Texture>(sdl_, tex, width, height);
    canvasW_ = width;
    canvasH_ = height;
    return true;
}

void RetainedCanvas::RepaintCanvas(Renderer& frame, const std::vector<SDL_Rect>& rects) {
    // Changing the target also changes the viewport, so both are saved and put back for the copy
    // that follows.
    SDL_Texture* previous = SDL_GetRenderTarget(sdl_);
    SDL_Rect viewport{0, 0, 0, 0};
    SDL_RenderGetViewport(sdl_, &viewport);
    if (SDL_SetRenderTarget(sdl_, canvas_->sdl()) != 0) {
        canvasValid_ = false;
        return;
    }
    for (const SDL_Rect& r : rects) frame.Submit(&r);
    SDL_SetRenderTarget(sdl_, previous);
    SDL_RenderSetViewport(sdl_, &viewport);
}

// Records what the window now shows as the base for the next diff. Call it once the report is
// filled in, because last_ takes a copy.
void RetainedCanvas::Presented(const std::vector<DrawItem>& items, Report& report) {
    windowItems_ = items;
    windowValid_ = true;
    report.presented = true;
    last_ = report;
}

RetainedCanvas::Report RetainedCanvas::Compose(Renderer& frame, bool repaintAll, bool windowKept) {
    Report report;
    const int w = frame.canvasWidth(), h = frame.canvasHeight();
    const std::vector<DrawItem>& items = frame.items();
    const SDL_Rect whole{0, 0, w, h};
    if (w <= 0 || h <= 0 || !sdl_) {
        frame.Submit(nullptr);
        report.path = Path::Straight;
        report.presented = true;
        last_ = report;
        return report;
    }
    const int64_t full = int64_t(w) * h;
    if (repaintAll) canvasValid_ = false;  // a lost window may have lost its render targets too
    // Must be worked out before windowW_ and windowH_ are overwritten below. A resize makes the
    // old list useless as a base, so the whole canvas counts as damaged.
    const bool windowKnown = windowValid_ && !repaintAll && windowW_ == w && windowH_ == h;
    int64_t windowDamage = full;
    rects_.clear();
    if (windowKnown) {
        windowDamage = Damage(windowItems_, items, w, h, rects_);
    } else {
        rects_.push_back(whole);
    }
    windowW_ = w;
    windowH_ = h;

    if (windowKept) {
        // The window is its own retained canvas: the texture would only cost a copy.
        canvas_.reset();
        canvasValid_ = false;
        canvasIsWindow_ = false;
        if (windowDamage == 0) {
            last_ = report;
            return report;
        }
        report.damagedPixels = int(std::min<int64_t>(windowDamage, INT32_MAX));
        if (float(windowDamage) <= kLargeDamage * float(full)) {
            // Runs after damagedPixels is stored, so the report keeps the real change apart from
            // the possibly larger area repainted.
            TakeScaledImagesWhole(items, w, h);
            for (const SDL_Rect& r : rects_) frame.Submit(&r);
            report.path = Path::InPlace;
            report.repaintedPixels = int(std::min<int64_t>(TotalArea(rects_), INT32_MAX));
            report.rects = int(rects_.size());
        } else {
            frame.Submit(nullptr);
            report.path = Path::Straight;
            report.repaintedPixels = int(full);
            report.rects = 1;
        }
        Presented(items, report);
        return report;
    }

    const bool haveCanvas = EnsureCanvas(w, h);
    if (windowDamage == 0) {
        // The window is right; let the canvas catch up with a frame drawn straight while nothing moves.
        if (haveCanvas && !(canvasValid_ && canvasIsWindow_)) {
            if (canvasValid_) {
                // The window diff was empty, but the canvas lags behind the window, so it needs
                // its own diff against the list it was last painted from.
                Damage(canvasItems_, items, w, h, rects_);
                TakeScaledImagesWhole(items, w, h);
            } else {
                rects_.assign(1, whole);
            }
            RepaintCanvas(frame, rects_);
            canvasItems_ = items;
            canvasValid_ = true;
            canvasIsWindow_ = true;
        }
        last_ = report;
        return report;
    }

    report.damagedPixels = int(std::min<int64_t>(windowDamage, INT32_MAX));
    // The change decides the path. A canvas left behind by frames drawn straight catches up here in
    // one go (a full repaint at worst), so the frames after it are cheap again.
    if (haveCanvas && float(windowDamage) <= kLargeDamage * float(full)) {
        if (!canvasValid_) {
            rects_.assign(1, whole);
        } else if (!(canvasIsWindow_ && windowKnown)) {
            // When the canvas matched the window, the diff already in rects_ fits both and is
            // reused. Otherwise it is replaced by one against the canvas's own list, which may
            // cover more than the window's change.
            Damage(canvasItems_, items, w, h, rects_);
        }
        TakeScaledImagesWhole(items, w, h);
        const int64_t canvasDamage = TotalArea(rects_);
        RepaintCanvas(frame, rects_);
        // Only the damaged parts of the canvas were repainted, but all of it is copied, since the
        // window is not known to keep its earlier pixels here.
        const SDL_Rect dst = whole;
        SDL_RenderCopy(sdl_, canvas_->sdl(), nullptr, &dst);
        canvasItems_ = items;
        canvasValid_ = true;
        canvasIsWindow_ = true;
        report.path = Path::Canvas;
        report.repaintedPixels = int(std::min<int64_t>(canvasDamage, INT32_MAX));
        report.rects = int(rects_.size());
    } else {
        frame.Submit(nullptr);
        // The canvas keeps its older pixels and item list, so it remains a usable base for a later
        // catch-up.
        canvasIsWindow_ = false;
        report.path = Path::Straight;
        report.repaintedPixels = int(full);
        report.rects = 1;
    }
    Presented(items, report);
    return report;
}

}  // namespace gui
