/*
 * Formats debug output for two places: coloured lines go straight to the engine log, while blocks
 * of lines go through SetText_DebugLog and DataExport_Text into a data-folder file. The collected
 * lines and both switches live in MyLibDebug, so all callers share them.
 */
#include "core/DebugLog.h"

#include "core/MyLibDebug.h"
#include "engine/scene/Log.h"
#include "engine/services/Clock.h"
#include "engine/services/DataFolder.h"
#include "engine/services/Platform.h"
#include "engine/services/TimeZone.h"

namespace MyDebug {
namespace {

// The moment as local wall time in the fixed stored form; universal time without a zone.
std::string nowText() {
    const eng::Platform& p = eng::platform();
    // Without a platform clock the system clock is read instead.
    eng::SysSeconds now = p.clock ? p.clock->nowUtc() : eng::SystemClock().nowUtc();
    return (p.zone ? p.zone->toLocal(now) : eng::CivilDateTime::fromSys(now)).format();
}

}  // namespace

void DebugLog::Red(std::string_view text) { OutputDebagLog("red", text); }
void DebugLog::White(std::string_view text) { OutputDebagLog("white", text); }
void DebugLog::Green(std::string_view text) { OutputDebagLog("green", text); }
void DebugLog::Yellow(std::string_view text) { OutputDebagLog("yellow", text); }
void DebugLog::Blue(std::string_view text) { OutputDebagLog("blue", text); }

void DebugLog::OutputDebagLog(std::string_view mColor, std::string_view text) {
    if (!MyLibDebug::ViewLogFlg) return;
    eng::Log::write("<color=" + std::string(mColor) + ">" + std::string(text) + "</color>");
}

void DebugLog::AddLogData(const std::string& line) { MyLibDebug::ListData.push_back(line); }

void DebugLog::ClearLogData() { MyLibDebug::ListData.clear(); }

void DebugLog::Push_OutputLogData() {
    SetText_DebugLog(MyLibDebug::ListData);
    // The list is emptied even when ViewLogFlg is off and no block was written.
    ClearLogData();
}

void DebugLog::OutputLogFile(const std::vector<std::string>& lines) { SetText_DebugLog(lines); }

void DebugLog::OutputLogFile(const std::string& line) { SetText_DebugLog({line}); }

void DebugLog::SetText_DebugLog(const std::vector<std::string>& TextData) {
    // Returning here leaves FileOverride untouched, so a muted call does not use up the run's one
    // replacing write.
    if (!MyLibDebug::ViewLogFlg) return;
    std::string head = "====== DebugLog Day&Time[ " + nowText() + " ] ======";
    std::vector<std::string> block{head};
    block.insert(block.end(), TextData.begin(), TextData.end());
    // The rule is measured from the finished header, so it fits whatever length the date text has.
    block.push_back(std::string(head.size(), '='));
    block.push_back("");
    block.push_back("");
    DataExport_Text(kFileName, block);
}

bool DebugLog::DataExport_Text(const std::string& mpath, const std::vector<std::string>& Data) {
    std::string text;
    for (auto& line : Data) text += line + "\n";
    eng::DataFolder folder(eng::platform().dataFolder);
    // Despite its name, true means append. The old value is read before the flag is set: the first
    // call sees false and replaces, the next sees true and appends. The flag is set before the
    // write, so a failed first write is still followed by appends.
    bool append = MyLibDebug::FileOverride;
    MyLibDebug::FileOverride = true;
    // The data folder takes plain file names only, so a path can never leave it.
    return append ? folder.appendText(mpath, text) : folder.replaceText(mpath, text);
}

}  // namespace MyDebug
