// Topic-menu stages of chapter 4, first group.
#include "chapters/chapter4/TopicStagesA.h"

#include "engine/scene/GameObject.h"

namespace {

// ---- Stg4_1: Taro ("07") ----
const Ch45Reaction kReactions1[] = {
    {"07", "item24", 3, Ch45Qa::Set, true},
};
// Only answer "4" leads to talk 3, whose end leaves the stage. Answer "3" leads to talk 2, which
// ends with the button set to "2" so that another item can be presented.
const Ch45Answer kAnswers1[] = {
    {0, "2", 4, false},
    {0, "3", 2, false},
    {0, "4", 3, false},
};

// ---- Stg4_4: Mio ("02") in the room ----
const Ch45Talker kTalkers4[] = {
    {"02", &StgBase::strNagiTalkStatus, {{{25, 2}, {26, 3}}}, 2},
};
// Whatever is presented is taken; only the reaction differs.
const Ch45Reaction kReactions4[] = {
    {"02", "item32", 12, Ch45Qa::Clear, true}, {"02", "item28", 13, Ch45Qa::Clear, true},
    {"02", "item25", 13, Ch45Qa::Clear, true}, {"02", "char5", 13, Ch45Qa::Clear, true},
    {"02", "char6", 13, Ch45Qa::Clear, true},  {"02", "", 14, Ch45Qa::Clear, true},
};
// Talks 7 to 10 have no branch in onTalkEnd, so searching the beds and desks never moves the stage
// on.
const Ch45Hotspot kHotspots4[] = {{"bed_tetu", 7}, {"tukue_tetu", 8}, {"bed_nagi", 9}, {"tukue_nagi", 10}};
// Only the question at the end of topic 2 (talk 3) is answered.
const Ch45Answer kAnswers4[] = {
    {3, "3", 4, false},
    {3, "4", 5, false},
};

// ---- Stg4_7: Yui ("06") at the shrine ----
const Ch45Talker kTalkers7[] = {
    {"06", &StgBase::strChiyoTalkStatus, {{{27, 1}, {28, 2}, {29, 3}}}, 3},
};
const Ch45Reaction kReactions7[] = {
    {"06", "item24", 7, Ch45Qa::Keep, false},
    {"06", "item32", 8, Ch45Qa::Keep, false},
    {"06", "", 9, Ch45Qa::Keep, false},
};
// Talks 5 and 6 lie outside the range that onTalkEnd counts as topics, so looking at these spots
// does not bring the closing talk nearer.
const Ch45Hotspot kHotspots7[] = {{"sensouji", 5}, {"tree", 6}};

}  // namespace

CH45_DEFINE_STAGE(Stg4_1)
CH45_DEFINE_STAGE(Stg4_4)
CH45_DEFINE_STAGE(Stg4_7)

// ---- Stg4_1 -------------------------------------------------------------------------------

Ch45Plan Stg4_1::plan() const {
    return {.iView = 21, .music = Ch45Music::Play, .strMusic = "huan", .bGuardedBody = true};
}
std::span<const Ch45Reaction> Stg4_1::reactions() const { return kReactions1; }
std::span<const Ch45Answer> Stg4_1::answers() const { return kAnswers1; }

void Stg4_1::setObjOpteBg21() {
    showChild("ori", true);
    showChild("kusama", true);
    showChild("box1", true);
}

// Anything but the photograph gets the doubting talk, but only while his button carries the
// number of the opening talk or of that talk itself.
void Stg4_1::setItemWrongTalk(const eng::Args& strArrArgs) {
    // The number is the second argument, so callers must pass at least two. After talk 2 the
    // button carries "2", which passes this test again: each further wrong item replays the same
    // talk until item24 is presented.
    if (strArrArgs[1] == "1" || strArrArgs[1] == "2") talk(2);
}

void Stg4_1::standAgain(const std::string& strChara, const std::string& strDicNum) {
    setCharaAllProcess(strChara, strDicNum);
}

void Stg4_1::onRow(int iTalk, int iRow) {
    if (iTalk == 1 && iRow == 28) showChild("kusama", false);
}

void Stg4_1::onTalkEnd(int iTalk) {
    if (iTalk == 1) {
        setTeijiFileMenu("07", "1");
        // Row 28 has normally hidden "kusama" by now; hiding it again covers a talk 1 that ends
        // without passing that row.
        showChild("kusama", false);
    } else if (iTalk == 2) {
        setTeijiFileMenu("07", "2");
    } else if (iTalk == 3) {
        // Talk 3 is reached either by presenting item24 or through answer "4", and both ways leave
        // for stage 2 here.
        goToResultAfterAnswer(4, 2);
    }
}

// ---- Stg4_4 -------------------------------------------------------------------------------

Ch45Plan Stg4_4::plan() const {
    return {.iView = 3, .music = Ch45Music::StopThenPlay, .strMusic = "kowai", .bGuardedBody = true,
            .bSearch = true, .bItemBox = true};
}
std::span<const Ch45Talker> Stg4_4::talkers() const { return kTalkers4; }
std::span<const Ch45Reaction> Stg4_4::reactions() const { return kReactions4; }
std::span<const Ch45Hotspot> Stg4_4::hotspots() const { return kHotspots4; }
std::span<const Ch45Answer> Stg4_4::answers() const { return kAnswers4; }

// Mio stays off the view while her own half is shown, so her bed and desk can be searched.
void Stg4_4::changeViewOpt() {
    // The hook can run for another view or before one is built, and then bCharaNoStand keeps its
    // value.
    if (iNowBg != 3 || !goBg) return;
    eng::ObjRef half2 = goBg->findChild("2");
    // Both tests must hold: the second half is active and the room's name is "nagi". Each branch
    // shows the bed and desk of the opposite half, so they are in place when the player turns to
    // it.
    if (half2 && half2->activeSelf() && strRoomName == "nagi") {
        bCharaNoStand = true;
        showChild("1/bed_tetu", true);
        showChild("1/tukue_tetu", true);
    } else {
        bCharaNoStand = false;
        showChild("2/bed_nagi", true);
        showChild("2/tukue_nagi", true);
    }
}

void Stg4_4::onTalkEnd(int iTalk) {
    if (iTalk == 1) {
        setCharaAllProcess("02", "");
    } else if (iTalk == 4 || iTalk == 5) {
        // The question after talk 3 leads to talk 4 or 5, and both join again in talk 11, whose
        // end leaves for stage 5. Character taps are turned off before talk 11 starts so that no
        // topic can be opened between the choice and the exit.
        bNotCharaTap = true;
        talk(11);
    } else if (iTalk == 11) {
        bNotCharaTap = true;
        goToResult(4, 5);
    }
}

// ---- Stg4_7 -------------------------------------------------------------------------------

Ch45Plan Stg4_7::plan() const {
    return {.iView = 16, .music = Ch45Music::StopThenPlay, .strMusic = "normal", .bGuardedBody = true,
            .bSearch = true, .bFooterBack = true, .bItemBox = true};
}
std::span<const Ch45Talker> Stg4_7::talkers() const { return kTalkers7; }
std::span<const Ch45Reaction> Stg4_7::reactions() const { return kReactions7; }
std::span<const Ch45Hotspot> Stg4_7::hotspots() const { return kHotspots7; }

// Yui stands ready from the start, with no opening talk: talk 1 is already one of her three
// topics.
void Stg4_7::openingAction() { setCharaAllProcess("06", "1"); }

void Stg4_7::nextTalk_4_7() {
    // This is checked after each topic talk, so the topics may be heard in any order. At a count
    // of 1 or 2 it returns and the player goes on choosing; at 3 it turns character taps off and
    // starts the closing talk.
    if (heardCount("06") != 3) return;
    bNotCharaTap = true;
    talk(4);
}

void Stg4_7::onTalkEnd(int iTalk) {
    // Talks 1 to 3 are the topics and talk 4 the closing one, which leads to stage 8. Talks 5 to
    // 9, from hotspots and presented items, match neither branch and leave the stage as it was.
    if (iTalk >= 1 && iTalk <= 3) {
        nextTalk_4_7();
    } else if (iTalk == 4) {
        bNotCharaTap = true;
        goToResult(4, 8);
    }
}
