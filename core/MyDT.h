#pragma once
// Holder of the button target kinds; the component itself carries nothing.
#include "engine/scene/ClassBuilder.h"

class MyDT : public eng::Component {
    ENG_COMPONENT(MyDT, eng::Component)
public:
    // Which object a button's message goes to. Templates store the number.
    enum class EnumBtnTarget {
        AppManager = 0,     // tagged "AppManager"
        SceneManager = 1,   // tagged "SceneManager": the current scene's manager object
        SocialManager = 2,  // tagged "SocialManager"
        Other = 3,          // the shown object named by the button's strTOName
        Self = 4,           // the button's own object
        Parrent = 5,        // the button's parent
        BgScript = 6,       // tagged "BgScript"
    };
};
