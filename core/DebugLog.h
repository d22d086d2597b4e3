#pragma once
// Debug output: coloured engine-log lines and the log file "DebugLog.txt" in the data folder.
// Both are written only while MyLibDebug::ViewLogFlg is true. The first file write of a run
// replaces the file of the previous run; every later write of the run appends a block.
#include <string>
#include <string_view>
#include <vector>

namespace MyDebug {

class DebugLog {
public:
    static void Red(std::string_view text);
    static void White(std::string_view text);
    static void Green(std::string_view text);
    static void Yellow(std::string_view text);
    static void Blue(std::string_view text);
    // One engine-log line "<color=" + colour + ">" + text + "</color>".
    static void OutputDebagLog(std::string_view mColor, std::string_view text);

    // Lines collected for the next file write (MyLibDebug::ListData).
    static void AddLogData(const std::string& line);
    static void ClearLogData();
    // Writes the collected lines as one block, then forgets them.
    static void Push_OutputLogData();

    static void OutputLogFile(const std::vector<std::string>& lines);
    static void OutputLogFile(const std::string& line);
    // One block: a dated header line, the lines, a rule as long as the header, two empty lines.
    static void SetText_DebugLog(const std::vector<std::string>& TextData);
    // Replaces the data-folder file (first write of the run) or appends to it; each line
    // ends with a line break. False when the file could not be written.
    static bool DataExport_Text(const std::string& mpath, const std::vector<std::string>& Data);

    static constexpr const char* kFileName = "DebugLog.txt";
};

}  // namespace MyDebug
