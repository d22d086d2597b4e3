// The data-transfer screens on the title and the my page, played as a player: screens opened
// by their buttons' messages, their buttons tapped, labels, sounds, the clipboard and the
// scene read back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Math.h"
#include "tests/frontend/MyPagePlayer.h"

namespace {

// The "(Clone)" suffix is part of an opened screen's object name, so lookups by path need it.
const std::string kMenu = "MiddleObj/hikitugiMenu(Clone)";
const std::string kSettings = "MiddleObj/hikitugiMenuSettei(Clone)";
const std::string kLoad = "MiddleObj/hikitugiMenuLoad(Clone)";
const std::string kError = "MiddleObj/errorCommonPopup(Clone)";

// A label's path below its screen's root, and the number of the text line it must show.
struct LabelCase {
    std::string path;
    int line;
};

}  // namespace

class DataTransferTest : public MyPagePlayer {
protected:
    // Clears the log once the title is up, so that later sound counts start from zero.
    void atTitle() {
        start();
        ASSERT_EQ(world().activeScene(), "Title");
        world().log.clear();
    }
    // Sends a message to the scene manager and runs one frame, so that callers look at the screens
    // after the change has settled. A failed assertion leaves only this helper, not the calling
    // test.
    void send(const std::string& name, const eng::Arg& arg = {}) {
        ASSERT_TRUE(world().send("SceneManager", name, arg)) << name;
        world().step();
    }
    // Names of the middle holder's children, in order.
    std::vector<std::string> middle() {
        std::vector<std::string> names;
        for (const eng::ObjRef& c : world().at("MiddleObj")->children())
            if (c) names.push_back(c->name());
        return names;
    }
    // Counts open copies of a screen by adding up comparisons, each worth 0 or 1. The whole name
    // must match, so "hikitugiMenu" does not count "hikitugiMenuSettei(Clone)".
    int screensUnderMiddle(const std::string& name) {
        int n = 0;
        for (const std::string& s : middle()) n += s == name + "(Clone)";
        return n;
    }
    void expectLabels(const std::string& root, const std::vector<LabelCase>& cases) {
        for (const LabelCase& c : cases) EXPECT_EQ(text(root + "/" + c.path), line(c.line)) << c.path;
    }
    // Dereferences without a check, so the object must exist and carry a label.
    eng::Label& label(const std::string& path) { return *world().at(path)->getComponent<eng::Label>(); }
    // The entry straight from the app's text table, without passing through line().
    std::string rawLine(int n) { return app().strAppManagerLoadText[n]; }
};

const std::vector<LabelCase> kSettingsLabels{{"Img/Msg", 36}, {"Img/ID/explain", 41}, {"Img/PassSai/tyuui", 42}};

TEST_F(DataTransferTest, TitleSettingsScreenCopiesTheIdentifierAndClosesBackToTheVariant) {
    atTitle();
    tap("TitleView/TransferBtn");
    EXPECT_EQ(sounds("pera"), 1);
    ASSERT_TRUE(shown(kSettings));
    expectLabels(kSettings, kSettingsLabels);

    const std::string id = text(kSettings + "/Img/ID/createID");
    // Different text is put on the clipboard first, so finding the identifier there proves that
    // the tap wrote it.
    native.setClipboard("something else");
    tap(kSettings + "/Img/ID/copy");
    EXPECT_EQ(native.clipboard(), id);
    EXPECT_EQ(text(kSettings + "/Img/ID/copy"), rawLine(71));
    // On the title the copy label also turns dark blue; on the my page its colour stays as it was.
    EXPECT_EQ(label(kSettings + "/Img/ID/copy").color, eng::Color::from8(0, 0, 128, 255));

    // Reopening replaces the screen rather than stacking a second one.
    send("openHikitugiSettei");
    EXPECT_EQ(screensUnderMiddle("hikitugiMenuSettei"), 1);

    // The logo is hidden by hand so that seeing it again after the close shows that the title was
    // redrawn.
    world().at("TitleView/LogoObj")->setActive(false);
    tap(kSettings + "/Img/Close");
    world().step();
    EXPECT_FALSE(world().at(kSettings));
    EXPECT_EQ(sounds("cancel"), 1);
    EXPECT_TRUE(shown("TitleView/LogoObj")) << "variant 1 redrawn";
}

TEST_F(DataTransferTest, ErrorCodesShowTheirTextsOnEachScene) {
    struct Case {
        int code;
        int titleLine;   // 0: the template's own text stays
        int myPageLine;
    };
    const std::vector<Case> cases{{2, 45, 45},  {3, 46, 46},  {4, 47, 47},   {5, 48, 48},  {20, 49, 49},
                                  {21, 50, 50}, {60, 51, 51}, {70, 52, 52},  {80, 53, 53}, {99, 54, 54},
                                  {100, 74, 74}, {101, 75, 0}, {0, 0, 0},    {1, 0, 0},    {-5, 0, 0}};
    const auto check = [&](bool title) {
        for (const Case& c : cases) {
            send("chkErrorCode", c.code);
            const int want = title ? c.titleLine : c.myPageLine;
            // A line number of 0 expects an empty message, which is what the template holds.
            EXPECT_EQ(text(kError + "/Img/Msg"), want ? line(want) : "") << c.code << (title ? " title" : " my page");
            EXPECT_EQ(screensUnderMiddle("errorCommonPopup"), 1) << c.code;
        }
    };
    atTitle();
    check(true);
    enterMyPage();
    check(false);
}

TEST_F(DataTransferTest, TitleErrorCloseLeavesOneSettingsScreenWithoutPera) {
    atTitle();
    send("openHikitugiSettei");
    send("chkErrorCode", 60);
    // Drops the sounds made while opening both screens, so the counts below belong to the close
    // alone.
    world().log.clear();
    tap(kError + "/Img/Close");
    world().step();
    EXPECT_FALSE(world().at(kError));
    // Exactly one: closing the error must neither lose the settings screen nor stack a second one.
    EXPECT_EQ(screensUnderMiddle("hikitugiMenuSettei"), 1);
    expectLabels(kSettings, kSettingsLabels);
    EXPECT_EQ(sounds("pera"), 0);
    EXPECT_EQ(sounds("cancel"), 1);
}

TEST_F(DataTransferTest, MyPageMenuLeadsToEachScreenAndCloses) {
    returningPlayer(5, 0);
    enterMyPage();
    tap("BottomObj/TransferBtn");
    EXPECT_EQ(sounds("button"), 1);
    expectLabels(kMenu, {{"Img/data_hikitugi/Msg", 36},
                         {"Img/data_hikitugi/tyuui", 37},
                         {"Img/gamedata_hikitugi/Msg", 38},
                         {"Img/gamedata_hikitugi/tyuui", 39}});

    struct Case {
        std::string button;
        std::string screen;
        std::vector<LabelCase> labels;
    };
    const std::vector<Case> cases{
        {"Img/data_hikitugi/Btn", kSettings, kSettingsLabels},
        {"Img/gamedata_hikitugi/Btn", kLoad, {{"Img/Msg", 55}, {"Img/tyuui", 56}, {"Img/Pass/tyuui", 57}}}};
    for (const Case& c : cases) {
        // The first pass finds the menu already open from the tap above, but the second starts
        // after it was replaced and closed, so each pass opens it itself.
        send("popUpObj", eng::Args{"hikitugiMenu"});
        // Cleared in every pass so that one "button" and one "cancel" are counted per screen.
        world().log.clear();
        tap(kMenu + "/" + c.button);
        world().step();
        EXPECT_EQ(sounds("button"), 1) << c.screen;
        EXPECT_FALSE(world().at(kMenu)) << "the menu is replaced by " << c.screen;
        ASSERT_TRUE(shown(c.screen));
        expectLabels(c.screen, c.labels);
        tap(c.screen + "/Img/Close");
        world().step();
        EXPECT_FALSE(world().at(c.screen));
        EXPECT_EQ(sounds("cancel"), 1) << c.screen;
    }
    EXPECT_EQ(world().activeScene(), "MyPage");
}

TEST_F(DataTransferTest, MyPageCopyAndErrorClose) {
    returningPlayer(5, 0);
    enterMyPage();
    // With no settings screen there is no identifier to copy, and the message must still be
    // accepted.
    send("copyMoji");  // nothing open: nothing copied
    EXPECT_EQ(native.clipboard(), "");
    send("popUpObj", eng::Args{"hikitugiMenuSettei"});
    // Taken before the tap, to show below that copying changes the label's text but not its colour
    // here.
    const eng::Color before = label(kSettings + "/Img/ID/copy").color;
    tap(kSettings + "/Img/ID/copy");
    EXPECT_EQ(native.clipboard(), text(kSettings + "/Img/ID/createID"));
    EXPECT_EQ(text(kSettings + "/Img/ID/copy"), rawLine(71));
    EXPECT_EQ(label(kSettings + "/Img/ID/copy").color, before);

    send("chkErrorCode", 99);
    // Leaves only the sound of closing the error to be counted.
    world().log.clear();
    tap(kError + "/Img/Close");
    world().step();
    EXPECT_FALSE(world().at(kError));
    EXPECT_TRUE(shown(kSettings)) << "the screen under the error stays";
    EXPECT_EQ(sounds("cancel"), 1);
}

TEST_F(DataTransferTest, MyPageTransferCompleteReturnsToTheTitle) {
    returningPlayer(5, 0);
    enterMyPage();
    // The close message is sent directly, without opening the completion popup first; its name
    // alone starts the return to the title.
    send("closePopupObj", eng::Args{"hikitugiComp"});
    EXPECT_EQ(sounds("cancel"), 1);
    EXPECT_EQ(world().activeScene(), "MyPage");
    EXPECT_TRUE(loadsAfter(0.6).empty()) << "the fade runs first";
    // No load may appear in the first wait, and this longer one must see it. Only the last load is
    // compared, so others may come before it.
    const auto loads = loadsAfter(1.0);
    ASSERT_FALSE(loads.empty());
    EXPECT_EQ(loads.back(), "scene Title");
}
