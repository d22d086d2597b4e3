/*
 * Looks up the platform's store on every call, so one installed later takes over from the
 * in-memory fallback, whose values are not carried across.
 */
#include "core/SaveStore.h"

#include "engine/scene/Log.h"
#include "engine/services/Platform.h"

eng::PrefStore& saveStore() {
    if (auto* p = eng::platform().prefs) return *p;
    static eng::MemoryPrefStore fallback;
    static bool told = false;
    if (!told) {
        told = true;
        eng::Log::write("save data: no preference store installed; values are kept in memory only");
    }
    return fallback;
}
