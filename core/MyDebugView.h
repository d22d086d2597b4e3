#pragma once
// The on-screen debug window: a persistent single instance (see PersistentSingleton.h) that
// shows text lines and has two buttons, bound by its template: WindowSize (enlarge / back to
// the size it was made with) and WindowClose (hide / show the body).
#include <map>
#include <string>
#include <vector>

#include "engine/scene/ClassBuilder.h"
#include "engine/ui/Label.h"

class MyDebugView : public eng::Component {
    ENG_COMPONENT(MyDebugView, eng::Component)
public:
    // The single debug view, or null before the entry scene has created it.
    static MyDebugView* Instance();

    // The instance records the sizes of the panel and the scroll bar and empties its text.
    void awake() override;

    // Append the text and a line break / replace the window's text by them; both also go to
    // the engine log, whatever the debug settings say.
    void View_AddText(const std::string& text);
    void View_NewText(const std::string& text);
    void DeleteText();
    // Toggles between (640, 900) / (40, 900) and the sizes recorded at creation.
    void WindowSize();
    // Toggles the body between hidden and shown.
    void WindowClose();

    eng::ObjRef goDebugView;
    eng::ObjRef goPanel;      // sized through the widget on it
    eng::ObjRef goScrollbar;  // likewise
    eng::CompRef<eng::Label> txClose;
    eng::CompRef<eng::Label> txWindowSize;
    eng::CompRef<eng::Label> Viewtext;
    std::map<std::string, eng::Vec2> dicVec2;
    bool WindowSizeFlg = false;
    bool WindowOpenFlg = true;
    static std::vector<std::string> ListText;  // nothing uses it

private:
    void recordSize(const std::string& key, eng::ObjRef obj);
    void resize(eng::ObjRef obj, const std::string& key, eng::Vec2 enlarged);
};
