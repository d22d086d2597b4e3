/*
 * Finds a child by path and reads or writes one property of its label or sprite. The setters and
 * spriteName share one lookup, which logs a failure, so their callers need no checks of their own.
 */
#include "stage/ChildWidgets.h"

#include "core/AppManager.h"
#include "core/MyCSVLoad.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"

namespace childwidgets {

eng::ObjRef child(const eng::ObjRef& obj, const std::string& path) {
    if (!obj) return {};
    // Lets a caller address the object's own widget with the same functions as a child's.
    if (path.empty() || path == ".") return obj;
    return obj->findChild(path);
}

namespace {
// A missing object, child or widget all end in null and one log line, which gives the object's
// name and the path, or "(none)" without an object.
template <class T>
T* widgetAt(const eng::ObjRef& obj, const std::string& path, const char* kind) {
    eng::ObjRef target = child(obj, path);
    T* widget = target ? target->getComponent<T>() : nullptr;
    if (!widget)
        eng::Log::write(std::string("no ") + kind + " at " + (obj ? obj->name() : std::string("(none)")) + "/" + path);
    return widget;
}
}  // namespace

void setText(const eng::ObjRef& obj, const std::string& path, const std::string& text) {
    if (auto* label = widgetAt<eng::Label>(obj, path, "label")) label->text = text;
}

void setSprite(const eng::ObjRef& obj, const std::string& path, const std::string& name) {
    if (auto* sprite = widgetAt<eng::Sprite>(obj, path, "sprite")) sprite->spriteName = name;
}

std::string spriteName(const eng::ObjRef& obj, const std::string& path) {
    auto* sprite = widgetAt<eng::Sprite>(obj, path, "sprite");
    return sprite ? sprite->spriteName : std::string();
}

// The line number indexes the table directly, so it must be an existing row.
std::string commonLine(int line) {
    AppManager* app = AppManager::instance();
    if (!app) {
        eng::Log::write("no application object for common line " + std::to_string(line));
        return {};
    }
    return MyCSVLoad::_TextReplacement(app->strAppManagerLoadText[line], '@');
}

}  // namespace childwidgets
