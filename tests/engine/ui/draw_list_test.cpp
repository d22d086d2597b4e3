// The renderer leaves out what cannot be seen and keeps placeholder names clear of labels.
// A recording canvas shows which draws reach the canvas; the pixels of what is drawn are the
// canvas tests' business.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Renderer.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "tests/engine/ui/ui_support.h"

namespace eng::test {
namespace {

// Records draws by name. The fixture's blue picture has no transparent pixel, its other
// pictures do; no file is a placeholder.
class RecordingCanvas : public Canvas {
public:
    // Picture names and label texts share this list, in the order they were drawn.
    std::vector<std::string> drawn;
    std::vector<std::string> namesShown;

    void clear(const Color&) override {}
    void fillRect(const ViewRect&, const Color&) override {}
    void drawPicture(const PictureDraw& p) override {
        drawn.push_back(p.name);
        if (p.showName) namesShown.push_back(p.name);
    }
    void drawText(std::string_view text, const ViewRect&, const TextStyle&) override { drawn.emplace_back(text); }
    // A made-up measure that needs no font: each byte is half the text size wide and everything is
    // one line. "Start" at size 20 measures 50 x 20.
    Vec2 measureText(std::string_view text, float size, float) override { return {text.size() * size / 2, size}; }
    void setClip(const ViewRect&) override {}
    void clearClip() override {}
    void present() override {}
    // The same size as the `full` cover used below, so that cover hides the screen exactly, with
    // no edge left over.
    ViewMapping mapping() const override { return {540, 959}; }
    Color readPixel(float, float) override { return {}; }
    bool savePng(const std::string&) override { return false; }
    void dropPictures() override {}
    PictureLook pictureLook(const std::string& path) override {
        if (path.empty()) return PictureLook::Placeholder;
        return path.find("blue") != std::string::npos ? PictureLook::Opaque : PictureLook::Translucent;
    }
};

// A fresh interface world with one panel at its root. The members initialise in this order and
// each needs the ones before it: root is made in w, which refers into ui.
struct Scene {
    UiWorld ui{fixtureDir() + "/ui"};
    TestWorld& w = ui.world;
    ObjRef root = w.createObject("Root");
    Panel* panel = root->addComponent<Panel>();

    // The rectangle's x and y become the position of the box's centre relative to the parent, and
    // w and h its size. The atlas "Missing" has no picture behind it, so the sprite is drawn as a
    // placeholder. Without a parent it hangs under Root.
    Sprite& sprite(const std::string& name, ViewRect r, int depth, ObjRef parent = {}) {
        ObjRef o = w.createObject(name, parent ? parent : root);
        o->localPosition = {r.x, r.y, 0};
        auto* s = o->addComponent<Sprite>();
        s->atlas = "Missing";
        s->spriteName = name;
        s->width = r.w;
        s->height = r.h;
        s->depth = depth;
        return *s;
    }
    // Only the sprite name changes to the file's; the object keeps `name`, so a path such as
    // Root/Cover still finds it.
    Sprite& picture(const std::string& name, const std::string& file, ViewRect r, int depth) {
        Sprite& s = sprite(name, r, depth);
        s.atlas = "Ui";
        s.spriteName = file;
        return s;
    }
    // Every object made here is called "Label", so the tests recognise a label by its text in
    // `drawn`.
    Label& label(const std::string& text, ViewRect r, int depth, ObjRef parent = {}) {
        ObjRef o = w.createObject("Label", parent ? parent : root);
        o->localPosition = {r.x, r.y, 0};
        auto* l = o->addComponent<Label>();
        l->text = text;
        l->width = r.w;
        l->height = r.h;
        l->depth = depth;
        return *l;
    }
    // Draws the widgets directly, without stepping the world, onto a new canvas each time. Two
    // calls in one test therefore never mix their records, and a change made between them shows in
    // the second.
    RecordingCanvas render() {
        RecordingCanvas canvas;
        Renderer(w, canvas).drawWidgets();
        return canvas;
    }
    bool drawn(const std::string& name) {
        auto d = render().drawn;
        return std::find(d.begin(), d.end(), name) != d.end();
    }
};

TEST(DrawList, WhatCannotBeSeenIsNotDrawn) {
    struct Case {
        const char* what;
        std::function<void(Scene&)> arrange;
        bool drawn;
    };
    const ViewRect full{0, 0, 540, 959};
    // The numbers sit just either side of a limit. Alpha 0.0015 is 0.38 of a 1/255 step and rounds
    // to 0, while 0.0025 is 0.64 and rounds to 1. The screen ends at x = 270: the 80-wide box at x
    // = 400 starts at 360, but at x = 300 it starts at 260 and still shows. The partial cover
    // spans x from 10 to 110, leaving the box's part from -40 to 10 in view.
    const std::vector<Case> cases = {
        {"a plain box under nothing", [](Scene&) {}, true},
        {"a panel at alpha 0", [](Scene& s) { s.panel->alpha = 0; }, false},
        {"an alpha that rounds to 0", [](Scene& s) { s.w.at("Root/Below")->getComponent<Sprite>()->color.a = 0.0015f; }, false},
        {"an alpha that rounds to one step", [](Scene& s) { s.w.at("Root/Below")->getComponent<Sprite>()->color.a = 0.0025f; }, true},
        {"off the screen", [](Scene& s) { s.w.at("Root/Below")->localPosition = {400, 0, 0}; }, false},
        {"partly on the screen", [](Scene& s) { s.w.at("Root/Below")->localPosition = {300, 0, 0}; }, true},
        {"under an opaque placeholder drawn later", [&](Scene& s) { s.sprite("Cover", full, 5); }, false},
        {"under an opaque picture", [&](Scene& s) { s.picture("Cover", "blue", full, 5); }, false},
        {"under a picture with transparency", [&](Scene& s) { s.picture("Cover", "white", full, 5); }, true},
        {"under a cover only partly", [](Scene& s) { s.sprite("Cover", {60, 0, 100, 100}, 5); }, true},
        {"under a cover drawn earlier", [&](Scene& s) { s.sprite("Cover", full, -5); }, true},
        {"under a translucent cover", [&](Scene& s) { s.sprite("Cover", full, 5).color.a = 0.99f; }, true},
        {"under a turned cover", [&](Scene& s) { s.sprite("Cover", full, 5).object().localEuler.z = 1; }, true},
        {"under a mirrored cover", [&](Scene& s) { s.sprite("Cover", full, 5).flipX = true; }, true},
        {"under a cover shown in part", [&](Scene& s) { s.sprite("Cover", full, 5).setFillAmount(0.5f); }, true},
        {"outside its scroll clip", [](Scene& s) {
             // The clip reaches y = 50, while the box moved to y = 200 spans 160 to 240.
             s.root->addComponent<ScrollView>()->size = {100, 100};
             s.w.at("Root/Below")->localPosition = {0, 200, 0};
         }, false},
        {"inside its scroll clip", [](Scene& s) { s.root->addComponent<ScrollView>()->size = {100, 100}; }, true},
    };
    for (const auto& c : cases) {
        // A new scene for each case, so no cover or moved box carries over. "Below" has to exist
        // before `arrange` runs, because several cases look it up by path.
        Scene s;
        s.sprite("Below", {0, 0, 80, 80}, 0);
        c.arrange(s);
        EXPECT_EQ(s.drawn("Below"), c.drawn) << c.what;
    }
}

TEST(DrawList, LabelsAreHiddenOnlyByACoverOfTheWholeScreenOrClip) {
    Scene s;
    s.label("text", {0, 0, 100, 40}, 0);
    // This cover contains the label's whole 100 x 40 box and is drawn later, which would be enough
    // to hide a sprite.
    s.sprite("Cover", {0, 0, 300, 300}, 5);
    EXPECT_TRUE(s.drawn("text")) << "a label's text may reach past its box";
    // Grown to the full screen, the same cover leaves no place where overhanging text could show.
    s.w.at("Root/Cover")->getComponent<Sprite>()->width = 540;
    s.w.at("Root/Cover")->getComponent<Sprite>()->height = 959;
    EXPECT_FALSE(s.drawn("text"));
}

// A name is dropped only when a label drawn later reaches it. The button spans x from -100 to 100
// and y from -30 to 30. The "other corner" label spans x from 60 to 100 and y from 10 to 30, at
// the top right and clear of the name. The label at depth -1 covers the name's place but is drawn
// before the button.
TEST(DrawList, APlaceholderNameGivesWayToALabelDrawnOverIt) {
    struct Case {
        const char* what;
        ViewRect label;
        int depth;
        bool nameShown;
    };
    // The button is 200 x 60 at the centre; its name sits in the bottom-left corner.
    for (Case c : {Case{"no label over it", {0, 300, 200, 40}, 1, true},
                   Case{"the button's own label", {0, 0, 200, 60}, 1, false},
                   Case{"a label over its other corner only", {80, 20, 40, 20}, 1, true},
                   Case{"a label below it", {0, 0, 200, 60}, -1, true}}) {
        Scene s;
        s.sprite("btn", {0, 0, 200, 60}, 0);
        s.label("Start", c.label, c.depth);
        auto names = s.render().namesShown;
        EXPECT_EQ(std::find(names.begin(), names.end(), "btn") != names.end(), c.nameShown) << c.what;
    }
}

}  // namespace
}  // namespace eng::test
