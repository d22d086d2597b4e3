#pragma once
// The debug view: a persistent single instance (see PersistentSingleton.h). Its output
// arrives with the debug-output work; for now it only keeps the single-instance rule.
#include "engine/scene/ClassBuilder.h"

class MyDebugView : public eng::Component {
    ENG_COMPONENT(MyDebugView, eng::Component)
public:
    // The single debug view, or null before the entry scene has created it.
    static MyDebugView* Instance();

    void awake() override;
};
