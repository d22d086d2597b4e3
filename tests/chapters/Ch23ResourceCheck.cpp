/*
 * Checks a stage by comparing its plan and a hand-written list of needs with the resource pack,
 * gathering problems as text instead of stopping at the first. checkCh23Stage makes an instance of
 * the stage class just to read its plan, parses the class's script, and passes one Check object
 * through the checks of talks, columns, views, panels and parts. That object holds the problem
 * list and a cache of instantiated templates, which it destroys at the end. A missing class or
 * script ends the run early, since the later steps read both. The evidence check needs no class,
 * so it can also run over a whole chapter's scripts.
 */
#include "tests/chapters/Ch23ResourceCheck.h"

#include <cstdio>
#include <map>
#include <memory>
#include <set>

#include "chapters/common/Ch23Stage.h"
#include "core/BtnMng.h"
#include "core/MyCSV.h"
#include "core/MyCSVLoad.h"
#include "engine/scene/ClassInfo.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/TweenAlpha.h"
#include "stage/StageRegistry.h"

using ch23::Do;

namespace {

// Cells are counted from 0, so the highest column read below, 15, is the sixteenth cell.
constexpr std::size_t kColumns = 16;

// The destructor destroys every cached object, so the check functions take this by reference and
// never by copy. It keeps a reference to the world, which must outlive it.
class Check {
public:
    Check(eng::World& w, std::string cls) : world_(w), cls_(std::move(cls)) {}

    void problem(const std::string& what) { problems_.push_back(cls_ + ": " + what); }
    // Moves the list out, so it is called once, as the last step before the object goes.
    std::vector<std::string> take() { return std::move(problems_); }

    bool has(const std::string& path, eng::ResourceKind kind) const {
        return world_.resources().resolve(path, kind).has_value();
    }
    void needJson(const std::string& path, const std::string& why) {
        if (!has(path, eng::ResourceKind::Json)) problem(why + ": template " + path + " is missing");
    }
    // An empty cell and the word "no" both name no clip and pass without a lookup.
    void needAudio(const std::string& name, const std::string& why) {
        if (!name.empty() && name != "no" && !has("Audio/" + name, eng::ResourceKind::Audio))
            problem(why + ": clip Audio/" + name + " is missing");
    }
    // The child of a template; every template is made once and kept until the check ends.
    eng::ObjRef child(const std::string& path, const std::string& childPath) {
        // A new path gets an empty entry here. A missing template leaves it empty, so the caller
        // receives an empty reference, and a later call for that path simply looks again.
        auto& made = made_[path];
        if (!made && has(path, eng::ResourceKind::Json)) made = world_.instantiate(path);
        return made ? made->findChild(childPath) : eng::ObjRef{};
    }
    // A missing template also ends up here as a missing child, because child gives an empty
    // reference in both cases.
    void needChild(const std::string& path, const std::string& childPath, const std::string& why) {
        if (!child(path, childPath)) problem(why + ": " + path + " has no child " + childPath);
    }
    ~Check() {
        for (auto& [path, obj] : made_) world_.destroy(obj);
    }

private:
    eng::World& world_;
    std::string cls_;
    std::vector<std::string> problems_;
    std::map<std::string, eng::ObjRef> made_;
};

// Numbers below 10 are padded to two digits: 3 gives "Bg/Bg03" and 17 gives "Bg/Bg17".
std::string viewPath(int view) {
    char path[16];
    std::snprintf(path, sizeof path, "Bg/Bg%02d", view);
    return path;
}

// A cell beyond the end of a short row reads as empty, so the column checks need no width test of
// their own.
std::string cell(const MyCSV::Grid::Row& row, std::size_t i) { return i < row.size() ? std::string(row[i]) : std::string(); }

// Row ends and widths, as the stage base checks a script before it plays it.
std::string scriptShape(const std::string& text) {
    std::size_t rowNo = 1, start = 0;
    // Rows are cut at every line feed before cells are split, so a line feed inside a quoted cell
    // would count as a row end too.
    for (std::size_t lf; (lf = text.find('\n', start)) != std::string::npos; start = lf + 1, ++rowNo) {
        const std::string row = text.substr(start, lf - start);
        if (row.empty() || row.back() != '\r') return "row " + std::to_string(rowNo) + " does not end with CR LF";
        const auto cells = MyCSV::SplitCsvLine(row.substr(0, row.size() - 1));
        bool marked = false;
        // The last cell is left out of the search: "Next" as the second of two cells does not mark
        // the row, as the first of two it does. Unmarked rows may have any width.
        for (std::size_t i = 0; i + 1 < cells.size(); ++i) marked |= cells[i] == "Next" || cells[i] == "End";
        if (marked && cells.size() < kColumns) return "row " + std::to_string(rowNo) + " has fewer than 16 cells";
    }
    // After a final CR LF, start equals the text's size, so text left over here is an unfinished
    // row. An empty script passes.
    if (start < text.size()) return "the last row does not end with CR LF";
    return {};
}

// Every talk number the plan makes the class open.
std::set<int> talksOf(const ch23::Plan& p, const Ch23Needs& needs) {
    // A set, so a talk opened from several places is reported once, and in ascending order.
    std::set<int> t(needs.talks.begin(), needs.talks.end());
    for (const auto& e : p.exits) t.insert(e.talk);
    for (const auto& s : p.ends) {
        t.insert(s.talk);
        if (s.what == Do::OpenTalk) t.insert(std::atoi(s.arg.c_str()));
    }
    for (const auto& s : p.beforeJump) t.insert(s.talk);
    for (const auto& topic : p.chara.topics) t.insert(topic.talk);
    for (const auto& r : p.chara.right) t.insert(r.talk);
    for (const auto& w : p.chara.wrong) t.insert(w.talk);
    for (const auto& a : p.answers.list) t.insert(a.talk);
    t.insert(p.chara.allHeard.talk);
    t.insert(p.card.talk);
    t.insert(p.pointing.rightTalk);
    t.insert(p.pointing.wrongTalk);
    // Any first action other than these four counts as opening talk 1.
    if (p.first != ch23::FirstAction::StandThenUnblock && p.first != ch23::FirstAction::StandThenFooter &&
        p.first != ch23::FirstAction::StandAtOnce && p.first != ch23::FirstAction::Nothing)
        t.insert(1);
    // Dropping 0 once here spares every insert above a test: a talk number of 0, or an OpenTalk
    // argument that atoi cannot read, asks for no talk.
    t.erase(0);
    return t;
}

// The buttons a question cell shows: "2-a-b" -> 3, 4; "3-..." -> 2..4; "4-..." -> 1..4.
std::vector<std::string> buttonsOf(const std::string& q, std::string& problem) {
    const auto parts = MyCSVLoad::_TextSplit(q, '-');
    const int k = parts.empty() ? 0 : std::atoi(parts[0].c_str());
    // The count must match the parts exactly: "2-a" has too few, and a hyphen inside an answer, as
    // in "2-a-b-c", makes one too many. Both give a problem and no buttons.
    if (k < 2 || k > 4 || int(parts.size()) != k + 1) {
        problem = "question \"" + q + "\" is not a count of 2 to 4 followed by that many answers";
        return {};
    }
    std::vector<std::string> b;
    for (int n = 5 - k; n <= 4; ++n) b.push_back(std::to_string(n));
    return b;
}

// Looks at column 11 of the talk's end row only; a talk without a question passes at once, whether
// or not the class has a handler.
void checkQuestions(Check& c, const ch23::Plan& p, bool handler, int talk, const MyCSV::Grid::Row& end) {
    const std::string q = cell(end, 11);
    if (q.empty()) return;
    const std::string where = "talk " + std::to_string(talk);
    if (!handler) return c.problem(where + " asks a question, but the class has no answer handler");
    std::string bad;
    // A malformed question yields an empty list, so this loop is skipped and only the format
    // problem is reported after it. If talk 7 asks "2-a-b", answers 3 and 4 must each have an
    // entry whose asked is 0 or 7, or any entry when the answers are guarded.
    for (const std::string& n : buttonsOf(q, bad)) {
        bool served = false;
        for (const ch23::Answer& a : p.answers.list)
            served |= a.n == n && (p.answers.guarded || a.asked == 0 || a.asked == talk);
        if (!served) c.problem(where + " shows answer " + n + ", which the answer table does not serve");
    }
    if (!bad.empty()) c.problem(where + ": " + bad);
}

void checkColumns(Check& c, const Ch23Needs& needs, const ch23::Plan& p, int talk,
                  const MyCSV::Grid& grid) {
    const std::string where = "talk " + std::to_string(talk);
    for (const auto& row : grid) {
        c.needAudio(cell(row, 10), where + " music");
        c.needAudio(cell(row, 6), where + " sound");
        // The cell is the tail of the template's name: "1.0b" asks for "Common/FadeInOut1.0b".
        if (!cell(row, 13).empty()) c.needJson("Common/FadeInOut" + cell(row, 13), where + " fade");
        // A cell that is not a number reads as 0 and asks for "Bg/Bg00".
        if (!cell(row, 15).empty()) c.needJson(viewPath(std::atoi(cell(row, 15).c_str())), where + " view");
        if (!cell(row, 8).empty()) c.needJson("Still/" + cell(row, 8), where + " still");
        if (!cell(row, 7).empty() && !p.bGauge && !needs.gaugeChanges)
            c.problem(where + " changes the gauge in a stage without one");
    }
}

// Children are looked up in the view each entry names, whereas the plan's steps, checked last, are
// looked up in the first view.
void checkViewParts(Check& c, const ch23::Plan& p, const Ch23Needs& needs) {
    const std::string view = viewPath(p.iView);
    c.needJson(view, "first view");
    for (const auto& part : p.shown) c.needChild(viewPath(part.view), part.child, "shown child");
    for (const auto& part : p.night) {
        c.needChild(viewPath(part.view), part.child, "night child");
        c.needChild(viewPath(part.view), "1/LightEffect", "night light");
    }
    for (const auto& part : needs.children) c.needChild(viewPath(part.view), part.child, "child");
    for (const auto& spot : needs.spots) {
        auto* b = c.child(viewPath(spot.view), spot.child) ? c.child(viewPath(spot.view), spot.child)->getComponent<BtnMng>() : nullptr;
        // A hotspot inside another sends its own name, the last part of its path.
        const std::string name = spot.child.substr(spot.child.rfind('/') + 1);
        // A path without a slash is its own name, because npos + 1 wraps to 0: "ike" must send
        // "ike". A missing child or one without a BtnMng is reported with the same words.
        if (!b || b->strFuncName != "setBgCollider" || b->strArrArg[0] != name)
            c.problem("hotspot " + spot.child + " of " + viewPath(spot.view) + " does not send setBgCollider with its name");
    }
    // One rule set for the plan's three step lists. Kinds of step not named here pass unchecked,
    // and children are sought in the first view whatever view the script may have switched to by
    // then.
    auto steps = [&](Do what, const std::string& arg) {
        if (what == Do::ShowChild || what == Do::HideChild) c.needChild(view, arg, "child");
        if (what == Do::StartTween) {
            eng::ObjRef o = c.child(view, arg);
            if (!o || !o->getComponent<eng::TweenAlpha>()) c.problem("child " + arg + " of " + view + " has no alpha tween");
        }
        if (what == Do::GetItem) {
            c.needJson("ZmItem/ZmItem_" + arg, "item gained");
            c.needJson("icon/" + arg + "icon", "item gained");
        }
    };
    for (const auto& s : p.ends) steps(s.what, s.arg);
    for (const auto& s : p.rows) steps(s.what, s.arg);
    for (const auto& s : p.beforeJump) steps(s.what, s.arg);
}

// Gives "" for a missing object as well as for one without a BtnMng, so comparing the result with
// a message covers both.
std::string boundTo(const eng::ObjRef& o) {
    auto* b = o ? o->getComponent<BtnMng>() : nullptr;
    return b ? b->strFuncName : std::string();
}

void checkPanels(Check& c, eng::World& w, const ch23::Plan& p) {
    if (!p.chara.topics.empty()) {
        c.needJson("Common/TalkMenu", "topics");
        const auto text = w.resources().readText("CSV/charatap");
        // An unreadable file gives no lines, so every topic is then reported. A negative line
        // number becomes huge as a size_t and is reported as well.
        const auto lines = text ? MyCSVLoad::_TextSplit(*text, '\n') : std::vector<std::string>{};
        for (const auto& t : p.chara.topics)
            if (std::size_t(t.line) >= lines.size() || lines[std::size_t(t.line)].empty())
                c.problem("topic label: line " + std::to_string(t.line) + " of CSV/charatap is missing");
    }
    if (!p.answers.list.empty()) c.needJson("Common/QuestionMenu", "answers");
    if (p.bGauge) {
        c.needJson("Common/Good", "gauge");
        c.needJson("Common/Miss", "gauge");
    }
    if (!p.card.name.empty()) {
        c.needJson("Card/" + p.card.name, "card");
        if (p.card.kind == "2") c.needChild("Card/" + p.card.name, "number", "second card");
    }
    if (!p.pointing.panel.empty()) {
        const std::string& panel = p.pointing.panel;
        for (const char* part : {"text", "Circle", "Select", "SelectAgain"}) c.needChild(panel, part, "pointing");
        if (boundTo(c.child(panel, "Select")) != "setWrongModeAns") c.problem(panel + ": Select does not confirm");
        if (boundTo(c.child(panel, "SelectAgain")) != "setWrongModeReset") c.problem(panel + ": SelectAgain does not reset");
        const auto common = w.resources().readText("CSV/AppCommon");
        const auto lines = common ? MyCSVLoad::_TextSplit(*common, '\n') : std::vector<std::string>{};
        if (lines.size() <= 27 || lines[27].empty()) c.problem("pointing caption: line 27 of CSV/AppCommon is missing");
    }
    // Every panel ending uses the same template; the panel's own name appears only in the message.
    for (const auto& e : p.exits)
        if (e.route == ch23::Route::Panel) c.needJson("Common/Ending", "ending panel " + e.panel);
}

void checkParts(Check& c, const Ch23Needs& needs) {
    for (const Ch23Part& part : needs.parts) {
        eng::ObjRef o = c.child(part.tmpl, part.child);
        if (!o) {
            // The lookup fails alike for a missing template and a missing child, so this asks
            // again to report the right one.
            if (c.has(part.tmpl, eng::ResourceKind::Json))
                c.problem("part: " + part.tmpl + " has no child " + part.child);
            else
                c.needJson(part.tmpl, "part");
            continue;
        }
        if (part.sends.empty()) continue;
        auto* b = o->getComponent<BtnMng>();
        // A button may carry more arguments than listed: {"a"} accepts a button sending "a", "b"
        // but not "b", "a". The size test comes first so that the loop stays within the button's
        // arguments.
        bool same = b && b->strFuncName == part.sends && b->strArrArg.size() >= part.args.size();
        for (std::size_t i = 0; same && i < part.args.size(); ++i) same = b->strArrArg[i] == part.args[i];
        if (!same) c.problem("button " + part.child + " of " + part.tmpl + " does not send " + part.sends);
    }
    for (const std::string& item : needs.items) {
        c.needJson("ZmItem/ZmItem_" + item, "item gained");
        c.needJson("icon/" + item + "icon", "item gained");
    }
}

}  // namespace

std::vector<std::string> checkCh23Stage(eng::World& world, const Ch23Needs& needs) {
    Check c(world, needs.cls);
    const eng::ClassInfo* info = StageRegistry::find(needs.cls);
    std::unique_ptr<eng::Component> made = info && info->factory ? info->factory() : nullptr;
    // Casting a null pointer gives null, so the one test below covers an unknown class, a class
    // without a factory and a class on another base.
    const auto* stage = dynamic_cast<const Ch23Stage*>(made.get());
    if (!stage) {
        c.problem("no such stage class on the chapter-2/3 skeleton");
        return c.take();
    }
    // A reference into the instance held by made, so that instance has to live until the last
    // check has run.
    const ch23::Plan& p = stage->stagePlan();
    const bool handler = info->findMembers("setQuestionAns") != nullptr;

    // "Stg2_11" plays "CSV/stg2_11".
    const std::string script = "CSV/stg" + needs.cls.substr(3);
    const auto text = world.resources().readText(script);
    if (!text) {
        c.problem("script " + script + " is missing");
        return c.take();
    }
    // A bad shape is noted but does not end the check; the talks are still parsed and examined.
    if (const std::string shape = scriptShape(*text); !shape.empty()) c.problem(script + " would be refused: " + shape);
    const MyCSV::TalkList talks = MyCSV::CSVLoadToList(*text);
    for (int t : talksOf(p, needs))
        if (!talks.count(t)) c.problem(script + " has no talk " + std::to_string(t));

    bool ownMusicNamed = false;
    for (const auto& [talk, block] : talks) {
        const MyCSV::Grid grid = MyCSV::SplitCsvGrid(block);
        if (grid.empty()) continue;
        // An empty music name would match empty cells here, but the test that uses this flag skips
        // empty names.
        for (const auto& row : grid) ownMusicNamed |= cell(row, 10) == p.strMusic;
        checkQuestions(c, p, handler, talk, grid.back());
        // A row step needs its row; a step on a talk the script lacks simply never fires.
        for (const auto& s : p.rows)
            if (s.talk == talk && std::size_t(s.row) >= grid.size())
                c.problem("talk " + std::to_string(talk) + " has " + std::to_string(grid.size()) +
                          " rows; the step before row " + std::to_string(s.row) + " never fires");
        checkColumns(c, needs, p, talk, grid);
        for (const auto& s : p.ends)
            if (s.what == Do::Present && s.talk == talk && cell(grid.back(), 12).empty())
                c.problem("talk " + std::to_string(talk) + " opens presenting without an evidence prompt");
        // Runs for every talk, not just those that open presenting, so a malformed cell is found
        // wherever it stands.
        if (const std::string problem = evidenceCellProblem(grid.back()); !problem.empty())
            c.problem("talk " + std::to_string(talk) + " " + problem);
    }
    if ((p.music == ch23::Music::Fixed || p.music == ch23::Music::Keep) && !p.strMusic.empty()) {
        c.needAudio(p.strMusic, "stage music");
        if (!ownMusicNamed) c.problem(script + " never names the stage's music " + p.strMusic + " in column 10");
    }
    checkViewParts(c, p, needs);
    checkPanels(c, world, p);
    for (const auto& t : needs.templates) c.needJson(t, "template");
    checkParts(c, needs);
    return c.take();
}

std::string evidenceCellProblem(const MyCSV::Grid::Row& endRow) {
    const std::string prompt = cell(endRow, 12);
    if (prompt.empty()) return {};
    // The first hyphen ends the tab, and later ones belong to the prompt. "p-Who?" passes and "p-"
    // has an empty prompt; the tab itself is not examined, so "-Who?" passes too.
    const std::size_t dash = prompt.find('-');
    if (dash == std::string::npos) return "has an evidence cell without a \"-\": \"" + prompt + "\"";
    if (dash + 1 == prompt.size()) return "has an evidence cell with an empty prompt";
    return {};
}

std::vector<std::string> evidenceCellProblems(eng::World& world, int chapter) {
    std::vector<std::string> problems;
    // Probes stage numbers 0 to 40 and skips those without a script, so gaps in the numbering are
    // no problem and a chapter with no scripts returns an empty list.
    for (int stage = 0; stage <= 40; ++stage) {
        const std::string script = "CSV/stg" + std::to_string(chapter) + "_" + std::to_string(stage);
        const auto text = world.resources().readText(script);
        if (!text) continue;
        for (const auto& [talk, block] : MyCSV::CSVLoadToList(*text)) {
            const MyCSV::Grid grid = MyCSV::SplitCsvGrid(block);
            if (grid.empty()) continue;
            if (const std::string problem = evidenceCellProblem(grid.back()); !problem.empty())
                problems.push_back(script + " talk " + std::to_string(talk) + " " + problem);
        }
    }
    return problems;
}
