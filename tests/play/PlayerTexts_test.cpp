// What a player reads in the bundled pack: no text that calls itself a stand-in, every item and
// person captioned as itself, every help page, notice and dialog button worded, the four-answer
// questions reading in order top to bottom, and every talk colour readable on the talk window.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/PictureCaptions.h"
#include "engine/scene/Resources.h"
#include "engine/sdl/Placeholder.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "stage/HintPages.h"
#include "stage/TalkSpeakers.h"
#include "tests/play/HeadlessRun.h"
#include "tests/support/GameTest.h"

namespace {

namespace fs = std::filesystem;

// Lines without their row ends (LF, or CR LF as the stage scripts keep them).
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

std::vector<std::string> cellsOf(const std::string& row) {
    std::vector<std::string> cells;
    std::size_t start = 0;
    for (std::size_t tab; (tab = row.find('\t', start)) != std::string::npos; start = tab + 1)
        cells.push_back(row.substr(start, tab - start));
    cells.push_back(row.substr(start));
    return cells;
}

// The caption of a table line: the text before the first "@" and without its full stop.
std::string headOf(const std::string& line) {
    std::string head = line.substr(0, line.find('@'));
    if (!head.empty() && head.back() == '.') head.pop_back();
    return head;
}

// Words that mark a text as a stand-in nobody wrote.
bool readsAsStandIn(const std::string& text) {
    static const std::regex kStandIn(
        R"(placeholder|lorem ipsum|fixture|spare name|details of item|\btodo\b|(^|[@.]\s*)(item|person) \d+\b)",
        std::regex::icase);
    return std::regex_search(text, kStandIn);
}

fs::path pack() { return fs::path(eng::test::resourceDir()); }

// Every "text" a template or scene of the pack sets on a label.
void collectJsonTexts(const std::string& json, std::vector<std::string>& out) {
    static const std::regex kText(R"x("text":\s*"((?:[^"\\]|\\.)*)")x");
    for (std::sregex_iterator it(json.begin(), json.end(), kText), end; it != end; ++it) out.push_back((*it)[1]);
}

class PlayerTextsTest : public eng::test::GameTest {
protected:
    void SetUp() override { makeWorld(eng::test::resourceDir()); }
    std::vector<std::string> table(const char* path) {
        return linesOf(world().resources().readText(path).value_or(""));
    }
    eng::Label* labelAt(const eng::ObjRef& root, const std::string& path) {
        eng::ObjRef obj = root ? root->findChild(path) : eng::ObjRef{};
        return obj ? obj->getComponent<eng::Label>() : nullptr;
    }
};

TEST_F(PlayerTextsTest, NoTextAPlayerReadsCallsItselfAStandIn) {
    std::vector<std::pair<std::string, std::string>> texts;  // where, what
    for (const auto& entry : fs::directory_iterator(pack() / "CSV")) {
        if (entry.path().extension() != ".csv") continue;
        const std::vector<std::string> lines = linesOf(readWholeFile(entry.path()));
        for (std::size_t i = 0; i < lines.size(); ++i)
            texts.emplace_back(entry.path().filename().string() + ":" + std::to_string(i + 1), lines[i]);
    }
    for (const auto& entry : fs::recursive_directory_iterator(pack())) {
        if (entry.path().extension() != ".json") continue;
        std::vector<std::string> labels;
        collectJsonTexts(readWholeFile(entry.path()), labels);
        for (const std::string& text : labels) texts.emplace_back(entry.path().filename().string(), text);
    }
    ASSERT_GT(texts.size(), 1000u) << "the pack's tables were not found";
    for (const auto& [where, text] : texts) EXPECT_FALSE(readsAsStandIn(text)) << where << ": " << text;
}

// An item's caption is its own: no two items share one, and the rows the painting room hands out
// name what the room's lines say they are.
TEST_F(PlayerTextsTest, EveryItemIsCaptionedAsItself) {
    const std::vector<std::string> items = table("CSV/item");
    ASSERT_GE(items.size(), 73u);
    std::map<std::string, int> seen;
    for (int n = 1; n <= 67; ++n) {
        const std::string head = headOf(items[std::size_t(n - 1)]);
        EXPECT_FALSE(head.empty()) << "item" << n;
        auto [it, fresh] = seen.emplace(head, n);
        EXPECT_TRUE(fresh) << "item" << n << " reads like item" << it->second << ": " << head;
    }
    const std::pair<int, const char*> painting[] = {
        {1, "sword"}, {2, "Memo"}, {3, "Memo"}, {4, "1-9-2-1"}, {5, "pencil"}, {6, "sharpener"},
        {7, "pencil"}, {8, "cloth"}, {9, "stand"}, {10, "watch"}, {31, "compact"}, {35, "year"},
    };
    for (const auto& [n, word] : painting)
        EXPECT_NE(items[std::size_t(n - 1)].find(word), std::string::npos) << "item" << n << ": " << items[std::size_t(n - 1)];
}

// A person's profile opens with the name the person's name plate shows; the later profiles of a
// person (from a stage on, the file shows another line) keep that person's name.
TEST_F(PlayerTextsTest, EveryPersonIsCaptionedWithTheirOwnName) {
    const std::vector<std::string> chara = table("CSV/chara");
    ASSERT_GE(chara.size(), 70u);
    auto plate = [&](int person) { return chara[std::size_t(32 + person)]; };
    // Person 7 is met in chapter 1 as the stall man; the story names him in chapter 4, where
    // his later profiles (below) take his name.
    auto firstName = [&](int person) { return person == 7 ? std::string("The stall man") : plate(person); };
    for (int n = 1; n <= 11; ++n) EXPECT_EQ(headOf(chara[std::size_t(n - 1)]), firstName(n)) << "person " << n;
    const std::pair<int, int> later[] = {{12, 5}, {13, 3}, {14, 6}, {15, 6}, {16, 7}, {17, 7}, {18, 7}, {19, 8}};
    for (const auto& [line, person] : later)
        EXPECT_EQ(headOf(chara[std::size_t(line - 1)]), plate(person)) << "profile line " << line;
    EXPECT_EQ(headOf(chara[20]), headOf(chara[19])) << "person 20's later profile";
}

// Every picture of a person says the name the person's name plate shows: the file's icon, picture
// and name panel of person n, the standing figure of speaker n, and the gallery's tile, card
// figure and table line of each card (whose figure is the speaker its card order names).
TEST_F(PlayerTextsTest, EveryPictureOfAPersonNamesThatPerson) {
    const std::vector<std::string> chara = table("CSV/chara");
    ASSERT_GE(chara.size(), 70u);
    const auto plate = [&](int person) { return chara[std::size_t(32 + person)]; };
    const eng::PictureCaptions& captions = world().resources().captions();
    ASSERT_TRUE(captions.error().empty()) << captions.error();
    // A caption as it reads: a word broken with "- " across two lines is one word.
    const auto says = [&](const std::string& picture) {
        std::string text = captions.find(picture) ? captions.find(picture)->text : "(none)";
        for (std::size_t at; (at = text.find("- ")) != std::string::npos;) text.erase(at, 2);
        return text;
    };
    // The full name, or the given name where a small picture has room for no more ("The stall
    // man" may drop its "The").
    const auto names = [](const std::string& text, std::string name) {
        if (name.starts_with("The ")) {
            name.erase(0, 4);
            name[0] = char(std::toupper(static_cast<unsigned char>(name[0])));
        }
        return text == name || text == name.substr(0, name.find(' '));
    };
    const auto two = [](int n) { return (n < 10 ? "0" : "") + std::to_string(n); };
    for (int n = 1; n <= 11; ++n) {
        SCOPED_TRACE("person " + std::to_string(n));
        // The file as its first profile of the person names them; the standing figure as its plate.
        const std::string known = headOf(chara[std::size_t(n - 1)]);
        EXPECT_PRED2(names, says("Item/char" + std::to_string(n) + "icon"), known);
        EXPECT_PRED2(names, says("Chara/char" + std::to_string(n)), known);
        EXPECT_PRED2(names, says("Chara/filename_" + two(n)), known);
        EXPECT_PRED2(names, says("Chara/FullBody" + two(n) + "/chara_" + two(n)), plate(n));
    }
    // The name panels the file turns to later name the person as the later profiles do.
    EXPECT_PRED2(names, says("Chara/filename_tiyo"), headOf(chara[13]));
    EXPECT_PRED2(names, says("Chara/filename_kusama"), headOf(chara[15]));
    const int cardSpeaker[] = {1, 2, 4, 3, 5, 6, 7, 8, 9};
    const std::vector<std::string> gallery = table("CSV/gallery");
    ASSERT_GE(gallery.size(), 10u);
    for (int card = 1; card <= 9; ++card) {
        SCOPED_TRACE("card " + std::to_string(card));
        const int speaker = cardSpeaker[card - 1];
        const std::string name = plate(speaker);
        EXPECT_PRED2(names, cellsOf(gallery[std::size_t(card)])[0], name);
        EXPECT_PRED2(names, says("Gallery/gallery_icon" + std::to_string(card)), name);
        EXPECT_PRED2(names, says("Chara0" + std::to_string(card) + "/chara_" + two(speaker)), name);
    }
}

// The help sets and the pages the code turns them to (by renaming the page's picture).
TEST_F(PlayerTextsTest, EveryHelpPageAndItsButtonsAreWorded) {
    const std::vector<std::pair<const char*, std::vector<std::string>>> sets = {
        {"Common/help1", {"help1_1", "help1_2"}},
        {"Common/help2", {"help2_1", "help2_2"}},
        {"Common/help3", {"help3_1", "help3_2"}},
        {"Common/help4", {"help4_1", "help4_2", "help4_3"}},
        {"Common/help5", {"help5_1", "help5_2", "help5_3"}},
        {"Common/help6", {"help6_1", "help4_1", "help4_2"}},
    };
    for (const auto& [path, pages] : sets) {
        SCOPED_TRACE(path);
        eng::ObjRef help = world().instantiate(path);
        ASSERT_TRUE(help);
        eng::ObjRef page = help->findChild("help");
        ASSERT_TRUE(page);
        std::set<std::string> texts;
        for (const std::string& picture : pages) {
            page->getComponent<eng::Sprite>()->spriteName = picture;
            world().step();
            const eng::Label* text = labelAt(page, "Text");
            ASSERT_TRUE(text);
            EXPECT_GT(text->text.size(), 60u) << picture << " says too little to teach: " << text->text;
            texts.insert(text->text);
        }
        EXPECT_EQ(texts.size(), pages.size()) << "each page says something of its own";
        for (const char* button : {"Next", "Close"})
            if (help->findChild(button)) {
                const eng::Label* label = labelAt(help, std::string(button) + "/Label");
                ASSERT_TRUE(label) << button;
                EXPECT_EQ(label->text, button);
            }
        world().destroy(help);
    }
    const std::vector<std::string> menuPages = {"help1_1", "help1_2", "help2_1", "help3_1", "help4_1", "help4_2"};
    eng::ObjRef all = world().instantiate("Common/HelpAll");
    ASSERT_TRUE(all);
    for (const std::string& picture : menuPages) {
        all->findChild("Help")->getComponent<eng::Sprite>()->spriteName = picture;
        world().step();
        const eng::Label* text = labelAt(all, "Help/Text");
        ASSERT_TRUE(text);
        EXPECT_FALSE(text->text.empty()) << "the menu's help page " << picture;
    }
}

TEST_F(PlayerTextsTest, TheNoticeAndTheHintDialogSayWhatTheyAre) {
    eng::ObjRef notice = world().instantiate("Common/Attention");
    ASSERT_TRUE(notice);
    const eng::Label* text = labelAt(notice, "Text");
    ASSERT_TRUE(text);
    EXPECT_NE(text->text.find("fiction"), std::string::npos) << text->text;
    eng::ObjRef hint = world().instantiate("Common/HintPopUp");
    ASSERT_TRUE(hint);
    for (const char* button : {"PopUp/HintBtn/Label", "PopUp/AnsBtn/Label", "PopUp/Close/Label"}) {
        const eng::Label* label = labelAt(hint, button);
        ASSERT_TRUE(label) << button;
        EXPECT_FALSE(label->text.empty()) << button;
    }
}

// The answer menu shows a four-answer cell's words on its buttons, top to bottom, as the 4th,
// 3rd, 1st and 2nd word. Where the words count ("Jar one" .. "Jar four"), the count rises.
TEST_F(PlayerTextsTest, FourAnswerButtonsCountUpTopToBottom) {
    static const std::map<std::string, int> kCounts = {{"one", 1}, {"two", 2}, {"three", 3}, {"four", 4},
                                                       {"first", 1}, {"second", 2}, {"third", 3}, {"fourth", 4}};
    int counted = 0;
    for (const auto& entry : fs::directory_iterator(pack() / "CSV")) {
        if (entry.path().filename().string().rfind("stg", 0) != 0) continue;
        for (const std::string& row : linesOf(readWholeFile(entry.path())))
            for (const std::string& cell : cellsOf(row)) {
                if (cell.rfind("4-", 0) != 0) continue;
                std::vector<std::string> words = cellsOf([&] {
                    std::string c = cell.substr(2);
                    std::replace(c.begin(), c.end(), '-', '\t');
                    return c;
                }());
                ASSERT_EQ(words.size(), 4u) << entry.path().filename() << ": " << cell;
                const std::vector<std::string> shown = {words[3], words[2], words[0], words[1]};
                std::vector<int> counts;
                for (const std::string& w : shown) {
                    const std::string last = w.substr(w.rfind(' ') + 1);
                    if (auto it = kCounts.find(last); it != kCounts.end()) counts.push_back(it->second);
                }
                if (counts.size() != 4) continue;
                ++counted;
                EXPECT_TRUE(std::is_sorted(counts.begin(), counts.end())) << entry.path().filename() << ": " << cell;
            }
    }
    EXPECT_GE(counted, 2) << "the laboratory's two jar questions";
}

// Each lock's answer, as its stage's lines say it (the values the stages' code checks), and the
// mortuary's warning about the map of the cells, said in the talk that offers its way out.
TEST_F(PlayerTextsTest, EveryLockIsAnsweredByItsOwnStage) {
    struct Lock {
        const char* stage;
        const char* device;
        const char* words;
    };
    const Lock locks[] = {
        {"1_6", "the painting's dial 1-9-2-1", "one nine two one"},
        {"2_1", "the cabinet dial 1-2-5", "One, two, five"},
        {"2_1", "the radio's knobs (one, three and six clicks)", "One click on the first, three on the second, six on the third"},
        {"2_1", "the key box padlock 1-3-2-0", "one, three, two, zero"},
        {"2_22", "the herb book's padlock 5-1-2", "five, one, two"},
        {"4_24", "the office cabinet 1-8-3-9", "1839"},
        {"4_24", "the cell's padlock 5-1-2", "5-1-2"},
        {"4_25", "the wall levers at notches 1, 4 and 3", "1, 4, 3"},
        {"4_25", "the horse's buttons 1-3-2-3-1", "low, high, middle, high, low"},
        {"4_25", "which button sounds how", "the first low, the second middle, the third high"},
        {"4_32", "the door's handles at 1 and 9", "left 1, right 9"},
        {"5_4", "the little door's handles at 1 and 9", "left 1, right 9"},
        {"5_4", "the watch set to a quarter past eight", "a quarter past eight"},
        {"5_5", "the mortuary door 9-2-2", "9-2-2"},
        {"5_21", "the iron plate's symbols 6, 3, 5", "the sixth, the third, the fifth"},
    };
    for (const Lock& lock : locks) {
        const std::string script = readWholeFile(pack() / "CSV" / ("stg" + std::string(lock.stage) + ".csv"));
        ASSERT_FALSE(script.empty()) << lock.stage;
        EXPECT_NE(script.find(lock.words), std::string::npos) << lock.stage << ": nothing says " << lock.device;
    }
    int ways = 0;
    for (const std::string& row : linesOf(readWholeFile(pack() / "CSV" / "stg5_5.csv"))) {
        if (row.find("2-Go up the stairs") == std::string::npos) continue;
        ++ways;
        EXPECT_NE(row.find("map of"), std::string::npos) << "the way out of the mortuary: " << row;
    }
    EXPECT_EQ(ways, 2) << "the lock's opening and the open door both offer the stair";
}

// Every hint and walkthrough page the pack words is the page of a stage that offers it (its
// first stage's key), so none is written for nothing; each teaches something.
TEST_F(PlayerTextsTest, EveryWordedHintPageBelongsToAStagesPage) {
    const std::vector<std::string> rows = table("CSV/hintpage");
    ASSERT_FALSE(rows.empty());
    for (const std::string& row : rows) {
        if (row.empty()) continue;
        const std::vector<std::string> cells = cellsOf(row);
        ASSERT_EQ(cells.size(), 2u) << row;
        const std::string& key = cells[0];
        SCOPED_TRACE(key);
        const bool bWalk = key.rfind("walk", 0) == 0;
        ASSERT_TRUE(bWalk || key.rfind("hint", 0) == 0);
        const std::string stage = key.substr(4);
        const std::optional<std::string> shown = bWalk ? hintpages::walkthroughText(stage) : hintpages::hintText(stage);
        ASSERT_TRUE(shown) << "no stage shows this page";
        EXPECT_GT(shown->size(), 120u) << "says too little to help: " << *shown;
    }
}

// The stage keys of the pack's scripts: "stg4_25.csv" is stage "4_25".
std::vector<std::string> stageKeys() {
    static const std::regex kScript(R"(stg(\d+_\d+)\.csv)");
    std::vector<std::string> keys;
    std::smatch m;
    for (const auto& entry : fs::directory_iterator(pack() / "CSV")) {
        const std::string name = entry.path().filename().string();
        if (std::regex_match(name, m, kScript)) keys.push_back(m[1]);
    }
    std::sort(keys.begin(), keys.end());
    return keys;
}

// The rows a page shows: each line break ends a row (two leave one empty), and a row wider
// than the page wraps at its spaces. A word wider than the page stays a row of its own.
std::vector<std::string> pageRows(const std::string& text, std::size_t width) {
    std::vector<std::string> rows;
    std::size_t start = 0;
    for (bool more = true; more;) {
        const std::size_t at = text.find('\n', start);
        more = at != std::string::npos;
        std::istringstream words(text.substr(start, more ? at - start : std::string::npos));
        std::string row;
        for (std::string word; words >> word;) {
            if (!row.empty() && row.size() + 1 + word.size() > width) {
                rows.push_back(row);
                row.clear();
            }
            row += (row.empty() ? "" : " ") + word;
        }
        rows.push_back(row);
        start = at + 1;
    }
    return rows;
}

// Every page a stage offers has its words in the pack, and they fit the page's label: 460 px
// of 11 px wide letters at 22 px is 41 columns, 640 px of 22 px rows is 29 rows; one of each
// is kept spare, as the renderer may break a row earlier than a count of letters does.
TEST_F(PlayerTextsTest, EveryOfferedHintPageIsWordedAndFitsThePage) {
    constexpr std::size_t kColumns = 40, kRows = 28;
    int offered = 0;
    for (const std::string& stage : stageKeys()) {
        SCOPED_TRACE(stage);
        const struct {
            const char* kind;
            std::string address;
            std::optional<std::string> words;
        } pages[] = {{"hint", hintpages::hintAddress(stage), hintpages::hintText(stage)},
                     {"walkthrough", hintpages::walkthroughAddress(stage), hintpages::walkthroughText(stage)}};
        for (const auto& page : pages) {
            if (page.address.empty()) continue;
            ++offered;
            ASSERT_TRUE(page.words) << "the stage offers a " << page.kind << " page the pack does not word";
            const std::vector<std::string> rows = pageRows(*page.words, kColumns);
            EXPECT_LE(rows.size(), kRows) << "the " << page.kind << " page runs off its label: " << *page.words;
            for (const std::string& row : rows) EXPECT_LE(row.size(), kColumns) << "cannot wrap: " << row;
        }
    }
    EXPECT_GE(offered, 2) << "no stage offers a page: are the page addresses set?";
}

// The relative luminance and contrast ratio of the common web guideline.
double luminance(const eng::Color& c) {
    auto channel = [](float v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

double contrast(const eng::Color& a, const eng::Color& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST_F(PlayerTextsTest, EveryTalkColourReadsOnTheTalkWindow) {
    world().loadSceneNow("Game");
    eng::ObjRef ui = world().find("GameUI");
    ASSERT_TRUE(ui);
    eng::ObjRef window = ui->findChild("TalkCommon/WindowBack");
    ASSERT_TRUE(window);
    const auto* sprite = window->getComponent<eng::Sprite>();
    ASSERT_TRUE(sprite);
    ASSERT_FALSE(world().resources().resolve(sprite->atlas + "/" + sprite->spriteName, eng::ResourceKind::Picture))
        << "the window has a picture now: measure against the picture's colour";
    const eng::Color box = eng::Placeholder::boxColor(sprite->spriteName);
    const eng::Color shown{box.r * sprite->color.r, box.g * sprite->color.g, box.b * sprite->color.b, 1};
    EXPECT_GE(contrast(talkspeakers::kWhite.color(), shown), 4.5) << "the plain and skipped rows' white";
    for (const talkspeakers::Speaker& s : talkspeakers::all())
        EXPECT_GE(contrast(s.text.color(), shown), 4.5) << "speaker " << s.key;
}

}  // namespace
