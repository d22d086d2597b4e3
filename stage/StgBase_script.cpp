// Talk script and shared tables: the stage's script into the talk table, the four shared
// tables into their line arrays.
//
// A script is checked before it is grouped into talks: the talk engine splits a talk's rows
// again at their carriage returns, and reads sixteen columns of every row, so a script saved
// with bare line feeds or with short talk rows would play wrong or empty talks far from the
// cause. Such a script is refused whole, with one log line naming the file and the row, and
// the stage runs without talks.
#include <string_view>

#include "core/AppManager.h"
#include "core/CsvText.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "stage/StgBase.h"

namespace {

constexpr std::size_t kTalkColumns = 16;

char separatorOf(std::string_view row) { return row.find('\t') != std::string_view::npos ? '\t' : ','; }

// A row joins a talk when a cell other than its last holds a marker (as the grouping reads it).
bool isTalkRow(std::string_view row, char sep, std::size_t cells) {
    bool marked = false;
    std::size_t j = 0;
    csvtext::forEachCell(row, sep, [&](std::string_view c) {
        if (j++ + 1 < cells && (c == "Next" || c == "End")) marked = true;
    });
    return marked;
}

// "" when the script is sound, else what is wrong with which row (rows counted from 1).
std::string scriptProblem(std::string_view text) {
    std::size_t rowNo = 1, start = 0;
    for (std::size_t lf; (lf = text.find('\n', start)) != std::string_view::npos; start = lf + 1, ++rowNo) {
        std::string_view row = text.substr(start, lf - start);
        if (row.empty() || row.back() != '\r') return "row " + std::to_string(rowNo) + " does not end with CR LF";
        row.remove_suffix(1);
        if (row.find('\r') != std::string_view::npos)
            return "row " + std::to_string(rowNo) + " holds a carriage return inside it";
        const char sep = separatorOf(row);
        const std::size_t cells = csvtext::countCells(row, sep);
        if (cells < kTalkColumns && isTalkRow(row, sep, cells))
            return "row " + std::to_string(rowNo) + " has " + std::to_string(cells) + " columns, a talk row needs " +
                   std::to_string(kTalkColumns);
    }
    if (start < text.size()) return "row " + std::to_string(rowNo) + " does not end with CR LF";
    return {};
}

std::string readTable(const std::string& path) {
    auto text = eng::world().resources().readText(path);
    if (!text) {
        eng::Log::write("stage: text table " + path + " is missing");
        return {};
    }
    return *text;
}

// Lines cut at the separator; a carriage return before it stays with its line. Text after the
// last separator is a line too.
LineTable splitLines(const std::string& path, const std::string& text, const std::string& nl) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t at; !nl.empty() && (at = text.find(nl, start)) != std::string::npos; start = at + nl.size())
        lines.push_back(text.substr(start, at - start));
    lines.push_back(text.substr(start));
    return LineTable(path, std::move(lines));
}

std::string stagePath(const AppManager* app) {
    const int chapter = app ? app->iChallengeChapter : 0;
    const int stage = app ? app->iChallengeStgNum : 0;
    return "CSV/stg" + std::to_string(chapter) + "_" + std::to_string(stage);
}

}  // namespace

bool StgBase::loadTalkScript(const std::string& path) {
    noTalks_.clear();
    dicTalkListStgBase = &noTalks_;
    taStgCsvFile = readTable(path);
    if (taStgCsvFile.empty()) return false;
    if (std::string problem = scriptProblem(taStgCsvFile); !problem.empty()) {
        eng::Log::write("stage: script " + path + " refused: " + problem + "; the stage runs without its talks");
        taStgCsvFile.clear();
        return false;
    }
    dicTalkListStgBase = &MyCSV::CSVLoadToList(taStgCsvFile);
    return true;
}

void StgBase::loadItemTable() {
    taItemCsvFile = readTable("CSV/item");
    strItemTmpLoadText = splitLines("CSV/item", taItemCsvFile, nl);
}

void StgBase::loadCharaTable() {
    taCharaCsvFile = readTable("CSV/chara");
    strCharaTmpLoadText = splitLines("CSV/chara", taCharaCsvFile, nl);
}

void StgBase::loadPlaceNameTable() {
    taPlaceNameCsvFile = readTable("CSV/placename");
    strPlaceTmpLoadText = splitLines("CSV/placename", taPlaceNameCsvFile, nl);
}

void StgBase::loadCharaTapTable() {
    taCharaTapCsvFile = readTable("CSV/charatap");
    strCharaTapTmpLoadText = splitLines("CSV/charatap", taCharaTapCsvFile, nl);
}

void StgBase::loadSharedTables() {
    loadItemTable();
    loadCharaTable();
    loadPlaceNameTable();
    loadCharaTapTable();
}

void StgBase::setCsvData() {
    if (loadTalkScript(stagePath(AppManager::instance()))) csvAllSplitText();
    loadSharedTables();
}

void StgBase::setSSCsvData() {
    const AppManager* app = AppManager::instance();
    if (loadTalkScript("CSV/SSChara" + std::to_string(app ? app->iSSNum : 0))) csvAllSplitText();
    loadPlaceNameTable();
    loadCharaTable();
}

MyCSV::Grid StgBase::talkRows(int iTalkNum) const {
    auto it = dicTalkListStgBase->find(iTalkNum);
    return it == dicTalkListStgBase->end() ? MyCSV::Grid{} : MyCSV::SplitCsvGrid(it->second);
}

eng::Args StgBase::endTalkRecord(int iTalkNum, const MyCSV::Grid::Row& row) {
    auto col = [&row](std::size_t i) { return i < row.size() ? std::string(row[i]) : std::string(); };
    return eng::Args{std::to_string(iTalkNum), col(10), col(13), col(14), col(15),
                     col(11), col(0), col(7), col(12), col(5)};
}

void StgBase::setEDCsvData() {
    // The application object keeps no ending number, so there is no ending script to name.
    eng::Log::write("stage: no ending number is kept; no ending script loaded");
    loadSharedTables();
}

void StgBase::setGojituCsvData() { loadTalkScript("CSV/Gojitu"); }
