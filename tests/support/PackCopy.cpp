/*
 * Copies the bundled pack into a test's own folder and rewrites single cells of its script tables
 * there, which leaves the shared pack unchanged.
 */
#include "tests/support/PackCopy.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "tests/support/TestWorld.h"

namespace fs = std::filesystem;

PackCopy::PackCopy(fs::path root) : root_(std::move(root)) {
    fs::copy(eng::test::resourceDir(), root_, fs::copy_options::recursive);
}

void PackCopy::setEndCell(const std::string& script, int talk, std::size_t column, const std::string& value) {
    const fs::path file = root_ / "CSV" / (script + ".csv");
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string s = text.str();
    std::string out;
    int ends = 0;
    for (std::size_t start = 0, lf; (lf = s.find('\n', start)) != std::string::npos; start = lf + 1) {
        std::string row = s.substr(start, lf - start + 1);
        // The count goes up only on end rows, so talks number from 1 in file order.
        if (row.find("\tEnd\t") != std::string::npos && ++ends == talk) {
            std::size_t at = 0;
            // Columns count from 0: for column 2 of "a", tab, "b", tab, "c" two tabs are skipped
            // and `at` is 4. A missing column throws before the file is written.
            for (std::size_t i = 0; i < column; ++i) {
                at = row.find('\t', at);
                if (at == std::string::npos) throw std::runtime_error(script + ": talk row has no column " + std::to_string(column));
                ++at;
            }
            const std::size_t end = row.find_first_of("\t\r", at);
            row.replace(at, end - at, value);
        }
        out += row;
    }
    std::ofstream(file, std::ios::binary | std::ios::trunc) << out;
}
