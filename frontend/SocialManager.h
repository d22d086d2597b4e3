#pragma once
// The social component: a persistent single instance (see core/PersistentSingleton.h) on
// the object tagged "SocialManager", where button dispatch finds it. Its sharing and store
// links arrive with the front end's sharing work; for now it only keeps the rule.
#include "engine/scene/ClassBuilder.h"

class SocialManager : public eng::Component {
    ENG_COMPONENT(SocialManager, eng::Component)
public:
    // The single social component, or null before the entry scene has created it.
    static SocialManager* Instance();

    void awake() override;
};
