#pragma once
// Chapter 2's topic stages: a character stands, the player hears every topic of the menu and
// may present entries of the file; once everything is heard the stage moves on.
#include "chapters/common/Ch23Stage.h"

// Mio at the dormitory gate; no opening talk, the player starts by tapping her.
class Stg2_0 : public Ch23Stage {
    ENG_COMPONENT(Stg2_0, Ch23Stage)
protected:
    const ch23::Plan& plan() const override;
};

// Mio in the dark room; her third topic opens once the second was heard.
class Stg2_2 : public Ch23Stage {
    ENG_COMPONENT(Stg2_2, Ch23Stage)
public:
    bool bRoomAbout = false;

protected:
    const ch23::Plan& plan() const override;
    bool topicOffered(int k) const override { return k != 3 || bRoomAbout; }
    void topicChosen(int k) override {
        if (k == 2) bRoomAbout = true;
    }
};

// Sara in the clubroom.
class Stg2_8 : public Ch23Stage {
    ENG_COMPONENT(Stg2_8, Ch23Stage)
protected:
    const ch23::Plan& plan() const override;
};

// Mio on the library steps before the archive.
class Stg2_21 : public Ch23Stage {
    ENG_COMPONENT(Stg2_21, Ch23Stage)
protected:
    const ch23::Plan& plan() const override;
};
