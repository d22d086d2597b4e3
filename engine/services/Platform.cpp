/*
 * Holds the one shared set of services, built at the first call.
 */
#include "engine/services/Platform.h"

namespace eng {

Platform& platform() {
    static Platform p;
    return p;
}

}  // namespace eng
