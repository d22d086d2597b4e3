/*
 * Fills the data-transfer screens from line tables: each entry pairs a label's path below the
 * screen root with a line of the text held by AppManager, and setLine joins the two. Errors take
 * the same route once errorLine has turned a code into a line. While a screen is being filled, a
 * missing label is logged and skipped, so the labels after it still get their text.
 */
#include "frontend/DataTransferScreens.h"

#include <array>
#include <string>
#include <utility>

#include "core/AppManager.h"
#include "core/MyCSVLoad.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/services/NativeServices.h"
#include "engine/services/Platform.h"
#include "engine/ui/Label.h"

namespace dataTransfer {

namespace {

constexpr int kLineCopied = 71;
constexpr int kTitleOnlyCode = 101;

struct LabelLine {
    const char* path;
    int line;
};

constexpr std::array<LabelLine, 4> kMenuLabels{{{"Img/data_hikitugi/Msg", 36},
                                                 {"Img/data_hikitugi/tyuui", 37},
                                                 {"Img/gamedata_hikitugi/Msg", 38},
                                                 {"Img/gamedata_hikitugi/tyuui", 39}}};
constexpr std::array<LabelLine, 3> kSettingsLabels{{{"Img/Msg", 36}, {"Img/ID/explain", 41}, {"Img/PassSai/tyuui", 42}}};
constexpr std::array<LabelLine, 3> kLoadLabels{{{"Img/Msg", 55}, {"Img/tyuui", 56}, {"Img/Pass/tyuui", 57}}};

constexpr std::array<std::pair<int, int>, 12> kErrorLines{
    {{2, 45}, {3, 46}, {4, 47}, {5, 48}, {20, 49}, {21, 50}, {60, 51}, {70, 52}, {80, 53}, {99, 54}, {100, 74}, {101, 75}}};

// Returns a reference, so the fallback has to be static: it must outlive the call when there is no
// AppManager. The line is used as an index without a check and has to come from the tables and
// constants above.
const std::string& storedLine(int line) {
    static const std::string kNone;
    const AppManager* app = AppManager::instance();
    return app ? app->strAppManagerLoadText[line] : kNone;
}

eng::Label* labelAt(const eng::ObjRef& root, const std::string& path) {
    eng::ObjRef obj = root ? root->findChild(path) : eng::ObjRef{};
    auto* label = obj ? obj->getComponent<eng::Label>() : nullptr;
    if (!label) eng::Log::write("data transfer: no label at " + path);
    return label;
}

void setLine(const eng::ObjRef& root, const LabelLine& entry) {
    if (auto* label = labelAt(root, entry.path)) label->text = MyCSVLoad::_TextReplacement(storedLine(entry.line), '@');
}

template <std::size_t N>
void setLines(const eng::ObjRef& root, const std::array<LabelLine, N>& table) {
    for (const LabelLine& entry : table) setLine(root, entry);
}

}  // namespace

const char* templatePath(Screen screen) {
    switch (screen) {
        case Screen::Menu: return "hikitugi/hikitugiMenu";
        case Screen::Settings: return "hikitugi/hikitugiMenuSettei";
        case Screen::Load: return "hikitugi/hikitugiMenuLoad";
    }
    return "";
}

void fillLabels(const eng::ObjRef& root, Screen screen) {
    if (!root) return;
    switch (screen) {
        case Screen::Menu: return setLines(root, kMenuLabels);
        case Screen::Settings: return setLines(root, kSettingsLabels);
        case Screen::Load: return setLines(root, kLoadLabels);
    }
}

int errorLine(int code, bool titleCodes) {
    if (code == kTitleOnlyCode && !titleCodes) return 0;
    for (const auto& [known, line] : kErrorLines)
        if (known == code) return line;
    return 0;
}

void showError(const eng::ObjRef& popup, int code, bool titleCodes) {
    const int line = errorLine(code, titleCodes);
    if (popup && line != 0) setLine(popup, {"Img/Msg", line});
}

void copyIdentifier(const eng::ObjRef& screen, bool darkBlue) {
    if (!screen) return;
    eng::Label* id = labelAt(screen, "Img/ID/createID");
    if (!id) return;
    eng::NativeServices* native = eng::platform().native;
    // Without a clipboard nothing is copied, so the label must not say it was.
    if (!native) return eng::Log::write("data transfer: no clipboard; the identifier was not copied");
    // The clipboard is written before the copy label is looked up, so a screen without that label
    // still copies the identifier.
    native->setClipboard(id->text);
    eng::Label* copy = labelAt(screen, "Img/ID/copy");
    if (!copy) return;
    // Taken as stored, without the '@' replacement that setLine applies.
    copy->text = storedLine(kLineCopied);
    if (darkBlue) copy->color = eng::Color::from8(0, 0, 128);
}

}  // namespace dataTransfer
