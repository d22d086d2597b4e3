/*
 * Runs the debug window: text lines go to its label and the engine log, and two buttons change its
 * size and visibility. awake records the original sizes in dicVec2, which resize reads later to
 * undo an enlargement. Each button keeps its state in a flag that flips on every press. Missing
 * labels and widgets are skipped, so a bare object still logs.
 */
#include "core/MyDebugView.h"

#include "core/PersistentSingleton.h"
#include "engine/scene/Log.h"
#include "engine/ui/Widget.h"

ENG_DEFINE_COMPONENT(MyDebugView)

std::vector<std::string> MyDebugView::ListText;

void MyDebugView::describe(eng::ClassBuilder<MyDebugView>& b) {
    b.field("goDebugView", &MyDebugView::goDebugView);
    b.field("goPanel", &MyDebugView::goPanel);
    b.field("goScrollbar", &MyDebugView::goScrollbar);
    b.field("txClose", &MyDebugView::txClose);
    b.field("txWindowSize", &MyDebugView::txWindowSize);
    b.field("Viewtext", &MyDebugView::Viewtext);
    b.method("WindowSize", &MyDebugView::WindowSize);
    b.method("WindowClose", &MyDebugView::WindowClose);
}

namespace {
eng::Widget* widgetOf(eng::ObjRef obj) { return obj ? obj->getComponent<eng::Widget>() : nullptr; }
}  // namespace

MyDebugView* MyDebugView::Instance() { return PersistentSingleton<MyDebugView>::get(); }

void MyDebugView::awake() {
    // An instance that fails the claim stops here, with no sizes recorded and its text untouched.
    if (!PersistentSingleton<MyDebugView>::claim(*this)) return;
    recordSize("Panel", goPanel);
    recordSize("Scrollbar", goScrollbar);
    DeleteText();
}

// A window without a panel or scroll bar (the entry scene's bare object) records nothing.
void MyDebugView::recordSize(const std::string& key, eng::ObjRef obj) {
    if (auto* w = widgetOf(obj)) dicVec2[key] = {w->width, w->height};
}

void MyDebugView::View_AddText(const std::string& text) {
    if (Viewtext) Viewtext->text += text + "\n";
    eng::Log::write(text);
}

void MyDebugView::View_NewText(const std::string& text) {
    if (Viewtext) Viewtext->text = text + "\n";
    eng::Log::write(text);
}

void MyDebugView::DeleteText() {
    if (Viewtext) Viewtext->text.clear();
}

void MyDebugView::WindowSize() {
    if (txWindowSize) txWindowSize->text = WindowSizeFlg ? "▼Window：Min" : "▼Window：Max";
    resize(goPanel, "Panel", {640, 900});
    resize(goScrollbar, "Scrollbar", {40, 900});
    // Flipped only after both resize calls, because they read the flag to choose between enlarging
    // and restoring. The first press sees false, sets the panel to 640 by 900 and leaves true.
    WindowSizeFlg = !WindowSizeFlg;
}

// Enlarged while the flag is still false; otherwise back to the recorded size, if any.
void MyDebugView::resize(eng::ObjRef obj, const std::string& key, eng::Vec2 enlarged) {
    auto* w = widgetOf(obj);
    if (!w) return;
    eng::Vec2 size = enlarged;
    if (WindowSizeFlg) {
        auto it = dicVec2.find(key);
        // With no size recorded in awake, the widget keeps its present size.
        if (it == dicVec2.end()) return;
        size = it->second;
    }
    w->width = size.x;
    w->height = size.y;
}

void MyDebugView::WindowClose() {
    // The caption is chosen from the flag before it flips: pressing while open writes "▼OPEN" and
    // then hides the body.
    if (txClose) txClose->text = WindowOpenFlg ? "▼OPEN" : "▼CLOSE";
    WindowOpenFlg = !WindowOpenFlg;
    if (goDebugView) goDebugView->setActive(WindowOpenFlg);
}
