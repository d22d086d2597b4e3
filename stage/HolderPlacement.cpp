/*
 * Makes the copy first and picks the holder afterwards, so an unknown position still returns the
 * object, just not re-parented. If no copy was made, the holders are left alone.
 */
#include "stage/HolderPlacement.h"

#include "core/MyMethod.h"

namespace holders {

eng::ObjRef place(const std::string& path, const std::string& position, eng::ObjRef& top, eng::ObjRef& middle,
                  eng::ObjRef& bottom) {
    eng::ObjRef made = MyMethod::setInstantiate(path);
    eng::ObjRef* holder = position == "Top"      ? &top
                          : position == "Middle" ? &middle
                          : position == "Bottom" ? &bottom
                                                 : nullptr;
    if (holder && made) MyMethod::setParrent(made, *holder);
    return made;
}

}  // namespace holders
