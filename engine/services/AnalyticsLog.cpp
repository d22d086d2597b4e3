#include "engine/services/AnalyticsLog.h"

#include <fstream>
#include <system_error>

#include "engine/scene/Log.h"

namespace eng {

bool AnalyticsLog::event(const std::string& name, const nlohmann::json& params) const {
    nlohmann::json line = {{"event", name}, {"params", params.is_object() ? params : nlohmann::json::object()}};
    // Replacing invalid UTF-8 keeps a bad name from making the whole line unwritable.
    std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    std::ofstream out(file_, std::ios::binary | std::ios::app);
    out << text;
    out.flush();
    if (!out) Log::write("analytics: cannot append to " + file_.string());
    return bool(out);
}

}  // namespace eng
