/*
 * Drives a check button, a progress bar and a list built from an in-memory package, and checks the
 * rich text parser on its own. Each widget test loads the package, creates its Main component
 * under the root and looks its widgets up by name. Input goes in as taps and drags at root
 * coordinates, so the positions used depend on the layout in the package text.
 */
#include "SceneFixture.h"

namespace gui::test {
namespace {

class WidgetTest : public ToolkitTest {
  protected:
    // Packages sit in a static registry, so W would still be loaded when the next test adds it
    // again.
    void TearDown() override {
        ToolkitTest::TearDown();
        UIPackage::RemoveAllPackages();
    }
};

// The tests rely on the names and sizes in here. The child called title takes the widget's text,
// the one called bar is resized to show progress, and the controller called button holds the state
// pages. Rows are 100 high with a gap of 10, so they repeat every 110 units; changing a size or
// position means changing the tap points and expected widths below.
constexpr const char* kWidgets = R"(<package name="W">
  <component name="Check" type="button" mode="check" size="100,90">
    <graph name="bg" size="100,90" color="#FFFFFF"/>
    <text name="title" size="100,90"/>
    <controller name="button" pages="up,down,selected">
      <gear page="selected" target="bg" color="#00FF00"/>
    </controller>
  </component>
  <component name="Bar" type="progress" size="400,40">
    <graph name="bar" size="400,40" color="#FFAA00"/>
    <text name="title" size="400,40"/>
  </component>
  <component name="Row" size="600,100">
    <text name="title" size="600,100"/>
  </component>
  <component name="Main" size="720,1280">
    <button name="check" extends="Check" xy="0,0" title="Sound"/>
    <progress name="bar" extends="Bar" xy="0,200" max="200" value="50" title-type="value-max"/>
    <list name="list" xy="0,300" size="600,450" item="ui://W/Row" gap="10"/>
  </component>
</package>)";

TEST_F(WidgetTest, CheckButtonTogglesOnClickOnlyAndShowsItsStatePage) {
    ASSERT_NE(UIPackage::AddPackageFromText(kWidgets, "W/package.xml", "."), nullptr);
    auto* main = static_cast<GComponent*>(GRoot::inst().AddChild(UIPackage::CreateObject("W", "Main")));
    auto* check = main->GetChildAs<GButton>("check");
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->title(), "Sound");
    EXPECT_EQ(check->GetChild("title")->text(), "Sound");
    int changes = 0;
    check->onChanged().Add([&] { ++changes; });
    // The middle of the 100 by 90 button at the origin. One tap must select it, switch the
    // controller to the selected page and, through the gear, turn the background green.
    Tap(50, 45);
    EXPECT_TRUE(check->selected());
    EXPECT_EQ(check->GetController("button")->selectedPage(), "selected");
    EXPECT_EQ(check->GetChild("bg")->color(), (Color{0, 255, 0, 255}));
    check->SetSelected(false);  // by code: no change event
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(check->GetController("button")->selectedPage(), "up");
}

TEST_F(WidgetTest, ProgressBarTweensItsShownValueTowardsTheTarget) {
    ASSERT_NE(UIPackage::AddPackageFromText(kWidgets, "W/package.xml", "."), nullptr);
    auto* main = static_cast<GComponent*>(GRoot::inst().AddChild(UIPackage::CreateObject("W", "Main")));
    auto* bar = main->GetChildAs<GProgressBar>("bar");
    ASSERT_NE(bar, nullptr);
    // The fill is 400 wide at full value, so 50 of 200 gives 400 * 50 / 200 = 100.
    EXPECT_FLOAT_EQ(bar->GetChild("bar")->width(), 100);
    EXPECT_EQ(bar->text(), "50/200");
    bar->TweenValue(150, 1.0f);
    // The value jumps to the target at once, while shownValue travels there: from 50 to 150 it is
    // near 100 at half time. Code that reads value during the tween gets the end result.
    EXPECT_FLOAT_EQ(bar->value(), 150);
    Run(0.5f);
    EXPECT_NEAR(bar->shownValue(), 100, 2);
    // Brings the total to 1.1 s, past the end of the tween, so exact values can be compared: 400 *
    // 150 / 200 = 300.
    Run(0.6f);
    EXPECT_FLOAT_EQ(bar->GetChild("bar")->width(), 300);
    EXPECT_EQ(bar->GetChild("title")->text(), "150/200");
}

TEST_F(WidgetTest, ListRendersItsItemsFromAPoolAndScrollsByDragWithClickItem) {
    ASSERT_NE(UIPackage::AddPackageFromText(kWidgets, "W/package.xml", "."), nullptr);
    auto* main = static_cast<GComponent*>(GRoot::inst().AddChild(UIPackage::CreateObject("W", "Main")));
    auto* list = main->GetChildAs<GList>("list");
    ASSERT_NE(list, nullptr);
    int renders = 0;
    list->SetItemRenderer([&](int i, GObject* item) {
        ++renders;
        item->As<GComponent>()->GetChild("title")->SetText("Row " + std::to_string(i));
    });
    list->SetNumItems(50);
    // One render for each of the 50 items, including those outside the 450 high view.
    EXPECT_EQ(renders, 50);
    // 50 rows and the 49 gaps between them make 5490; no gap follows the last row.
    EXPECT_FLOAT_EQ(list->contentHeight(), 50 * 100 + 49 * 10);
    const int objectsAt50 = GObject::liveObjects();
    list->SetNumItems(10);
    // Shrinking from 50 to 10 parks the 40 surplus rows in the pool instead of destroying them,
    // and growing again empties it before anything new is built.
    EXPECT_EQ(list->pooledItems(), 40);
    list->SetNumItems(50);
    EXPECT_EQ(list->pooledItems(), 0);
    EXPECT_EQ(GObject::liveObjects(), objectsAt50);  // reused, not rebuilt

    GObject* clicked = nullptr;
    list->onClickItem().Add([&](EventContext& ctx) { clicked = ctx.relatedObject(); });
    Tap(100, 300 + 110 + 50);  // second row
    EXPECT_EQ(clicked, list->GetChildAt(1));

    // Drag up by 300 units, then let go quickly: it keeps coasting and stops inside the bounds.
    Press(100, 700);
    // Fifteen moves of 20 units add up to the 300 of the drag. A frame passes before each one, so
    // the list sees a steady speed of 20 units per 1/60 s and has something to coast with on
    // release.
    for (int y = 680; y >= 400; y -= 20) {
        UpdateFrame(1.0f / 60);
        Move(100, static_cast<float>(y));
    }
    // While the finger is down, the scroll position follows it one to one.
    EXPECT_NEAR(list->scrollY(), 300, 1);
    Release(100, 400);
    Run(1.5f);
    EXPECT_GT(list->scrollY(), 300);
    EXPECT_LE(list->scrollY(), list->maxScrollY());
    EXPECT_FALSE(list->scrolling());
    // Reset, so the row clicked earlier can't influence the check. If the tap falls into a gap
    // between rows, this stays null and the check still holds.
    clicked = nullptr;
    Tap(100, 310);
    EXPECT_NE(clicked, list->GetChildAt(0));  // the first row has scrolled away
}

TEST(RichTextTest, MarkupBecomesStyledRunsAndUnknownTagsStayText) {
    TextStyle base;
    base.size = 30;
    base.color = Color{1, 2, 3, 255};
    auto runs =
        GRichTextField::ParseMarkup("a[size=40][color=#FF0000]b[/color][/size]c[bogus]d[b]e[/b]", base);
    // An assert rather than an expect, because the lines below index the runs.
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].text, "a");
    EXPECT_EQ(runs[1].text, "b");
    EXPECT_FLOAT_EQ(runs[1].style.size, 40);
    EXPECT_EQ(runs[1].style.color, (Color{255, 0, 0, 255}));
    // An unknown tag stays as plain characters and does not split the run, since the style is the
    // same on both sides of it.
    EXPECT_EQ(runs[2].text, "c[bogus]d");
    EXPECT_EQ(runs[2].style, base);
    EXPECT_TRUE(runs[3].style.bold);
    // An image address that resolves to nothing is dropped (and logged), the text around it stays.
    auto withImage = GRichTextField::ParseMarkup("x <img src='ui://Nope/dot'/> y", base);
    // The dropped image still separates the text: the two halves stay two runs although their
    // style is equal.
    ASSERT_EQ(withImage.size(), 2u);
    EXPECT_EQ(withImage[0].text, "x ");
    EXPECT_EQ(withImage[1].text, " y");
    // Unclosed and mismatched tags never crash and keep the characters.
    auto broken = GRichTextField::ParseMarkup("[color=#00FF00]open [size=abc]z[/b]", base);
    ASSERT_FALSE(broken.empty());
    // Only the colour tag is taken out. The size has no number and the closing b has nothing to
    // close, so both remain as text.
    EXPECT_EQ(broken.back().text, "open [size=abc]z[/b]");
}

}  // namespace
}  // namespace gui::test
