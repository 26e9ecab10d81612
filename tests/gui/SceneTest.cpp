/*
 * Checks the scene tree from geometry to pixels: point conversion through nested transforms, child
 * order, lookup by name and path, resizing by relations, and layered drawing. The tests build
 * small trees under the shared root and compare results with values worked out by hand. Hit tests
 * are used alongside the transform and order checks, so picking has to agree with both.
 */
#include "SceneFixture.h"

namespace gui::test {
namespace {

using SceneTest = ToolkitTest;

TEST_F(SceneTest, CoordinatesRoundTripThroughPivotScaleAndRotation) {
    auto* a = AddTo<GComponent>(GRoot::inst(), "a", 100, 200, 200, 100);
    a->SetPivot(0.5f, 0.5f);
    a->SetScale(2, 2);  // about its centre (200, 250): local (0,0) lands at (0, 150)
    EXPECT_NEAR(a->LocalToRoot({0, 0}).x, 0, 1e-3);
    EXPECT_NEAR(a->LocalToRoot({0, 0}).y, 150, 1e-3);
    auto* b = AddTo<GGraph>(*a, "b", 10, 10, 20, 20);
    b->SetPivot(0.5f, 0.5f, true);  // anchor: (10,10) is where its centre sits
    b->SetRotation(90);
    // In a's space the corner is (20, 0): the centre (10, 10) plus the turned offset (10, -10).
    // Doubling and adding a's origin (0, 150) gives (40, 150).
    const Vec2 corner = b->LocalToRoot({0, 0});
    // b's top-left is 10 left/up of its centre; turned 90 degrees clockwise it is 10 right/up, then doubled.
    EXPECT_NEAR(corner.x, 0 + (10 + 10) * 2, 1e-3);
    EXPECT_NEAR(corner.y, 150 + (10 - 10) * 2, 1e-3);
    for (Vec2 p : {Vec2{0, 0}, Vec2{3, 17}, Vec2{20, 20}}) {
        const Vec2 back = b->RootToLocal(b->LocalToRoot(p));
        EXPECT_NEAR(back.x, p.x, 1e-3);
        EXPECT_NEAR(back.y, p.y, 1e-3);
    }
    // (10, 10) is b's own centre, which the rotation leaves in place, and the target is a, so a's
    // scale does not enter.
    EXPECT_NEAR(b->TransformPoint({10, 10}, a).x, 10, 1e-3);
    // Hit testing uses the same transforms: the rotated, scaled child's centre.
    EXPECT_EQ(GRoot::inst().HitTest(b->RootCenter()), b);
}

TEST_F(SceneTest, SortingOrderKeepsChildrenAboveAndChildIndexClamps) {
    GRoot& root = GRoot::inst();
    auto* top = AddTo<GGraph>(root, "top", 0, 0, 10, 10);
    top->SetSortingOrder(5);
    auto* a = AddTo<GGraph>(root, "a", 0, 0, 10, 10);
    auto* b = AddTo<GGraph>(root, "b", 0, 0, 10, 10);
    // Both later children have the default order, so they go in below: a, b, top.
    EXPECT_EQ(root.GetChildIndex(top), 2);  // added before, still on top
    root.BringChildToFront(a);
    // Front means the front of its own sorting order, so a stops at 1, under top.
    EXPECT_EQ(root.GetChildIndex(a), 1);
    EXPECT_EQ(root.GetChildIndex(b), 0);
    // 99 is clamped to the highest slot below top, giving a, b, top again.
    root.SetChildIndex(b, 99);
    EXPECT_EQ(root.GetChildIndex(b), 1);
    // With equal orders nothing holds top above the others, so a can now reach index 2. All three
    // overlap at (5, 5), and the hit goes to the last one.
    top->SetSortingOrder(0);
    root.BringChildToFront(a);
    EXPECT_EQ(root.GetChildAt(2), a);
    EXPECT_EQ(root.HitTest({5, 5}), a);
}

TEST_F(SceneTest, ChildLookupByNameAndPathAndRelationsFollowTheParentSize) {
    auto* win = AddTo<GComponent>(GRoot::inst(), "win", 0, 0, 400, 400);
    auto* panel = AddTo<GComponent>(*win, "_BtmPanel", 0, 0, 400, 100);
    auto* title = AddTo<GTextField>(*panel, "title", 0, 0, 400, 40);
    EXPECT_EQ(win->GetChildByPath("_BtmPanel.title"), title);
    EXPECT_EQ(win->GetChildByPath("_BtmPanel/title"), title);
    LogCapture log;
    EXPECT_EQ(win->GetChild("_CoinBtn"), nullptr);
    EXPECT_EQ(win->GetChild("_CoinBtn"), nullptr);
    EXPECT_EQ(log.lines.size(), 1u);  // once per missing name
    // FindChild is the quiet lookup: a miss returns null and the log count stays at one.
    EXPECT_EQ(win->FindChild("_Nothing"), nullptr);
    EXPECT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(win->GetChildAs<GButton>("_BtmPanel"), nullptr);  // wrong kind

    // Relations are set before the resize because they act on the change: the parent grows by 100
    // x 200, so the width goes from 400 to 500 and y from 0 to 200.
    panel->SetRelations(kRelationWidth | kRelationBottom);
    win->SetSize(500, 600);
    EXPECT_FLOAT_EQ(panel->width(), 500);
    EXPECT_FLOAT_EQ(panel->y(), 200);
    win->MakeFullScreen();
    EXPECT_FLOAT_EQ(win->width(), 720);
    EXPECT_FLOAT_EQ(win->height(), 1280);
}

TEST_F(SceneTest, RenderLayerDrawsAboveLaterSiblingsAndTheFrameIsDrawn) {
    OffscreenRenderer out;
    GRoot& root = GRoot::inst();
    auto* coin = AddTo<GGraph>(root, "coin", 0, 0, 100, 100);
    coin->DrawRect(100, 100, Color{255, 0, 0, 255});
    auto* window = AddTo<GGraph>(root, "window", 0, 0, 720, 1280);
    window->DrawRect(720, 1280, Color{0, 0, 255, 255});
    out.Draw();
    // The mask drops alpha, leaving only red, green and blue to compare.
    EXPECT_EQ(out.Pixel(50, 50) & 0xFFFFFF, 0x0000FFu);  // covered by the later window
    // Child order is untouched here; the layer alone lifts the coin over the window.
    coin->SetRenderLayer(30);
    out.Draw();
    EXPECT_EQ(out.Pixel(50, 50) & 0xFFFFFF, 0xFF0000u);  // coin-top layer over everything
    EXPECT_EQ(out.Pixel(300, 300) & 0xFFFFFF, 0x0000FFu);
    EXPECT_GT(LastDrawCalls(), 0);
}

}  // namespace
}  // namespace gui::test
