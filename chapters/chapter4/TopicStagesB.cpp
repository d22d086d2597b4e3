// Topic-menu stages of chapter 4, second group.
#include "chapters/chapter4/TopicStagesB.h"

#include "engine/scene/World.h"

namespace {

// The four outdoor places both stage 8 and stage 13 answer.
const Ch45Hotspot kPlaces[] = {
    {"asakusajyuunikai", 6}, {"bigtree", 7}, {"ike", 8}, {"bg_hyoutan_rotensyou", 5}};

// ---- Stg4_8: Emi ("10") at the stall; topic 2 only after topic 1 ----
const Ch45Talker kTalkers8[] = {
    {"10", &StgBase::strHanauriTalkStatus, {{{30, 2}, {31, 3, 1}}}, 2},
};
const Ch45Reaction kReactions8[] = {{"10", "", 10, Ch45Qa::Keep, false}};
constexpr int kTiyoCardIndex = 5;
// The last value, 9, matches the talk whose end destroys goCardItem in onTalkEnd, and "card_tiyo1"
// is the child that setObjOpteBg17 shows, so neither can change here alone.
const Ch45Card kTiyoCard = {"card_tiyo", kTiyoCardIndex, "1", "card_tiyo1", true, 9};

// ---- Stg4_13: Hana ("08") in the hall ----
const Ch45Talker kTalkers13[] = {
    {"08", &StgBase::strHasimotoTalkStatus, {{{32, 2}, {33, 3}}}, 2},
};

// ---- Stg4_23: Mio ("02") in the corridor ----
const Ch45Talker kTalkers23[] = {
    {"02", &StgBase::strNagiTalkStatus, {{{34, 2}, {35, 3}}}, 2},
};
const Ch45Reaction kReactions23[] = {
    {"02", "char4", 4, Ch45Qa::Keep, true},
    {"02", "", 5, Ch45Qa::Keep, false},
};

}  // namespace

CH45_DEFINE_STAGE(Stg4_8)
CH45_DEFINE_STAGE(Stg4_13)
CH45_DEFINE_STAGE(Stg4_23)

// ---- Stg4_8 -------------------------------------------------------------------------------

Ch45Plan Stg4_8::plan() const {
    return {.iView = 17, .music = Ch45Music::StopThenPlay, .strMusic = "normal", .bGuardedBody = true,
            .bSearch = true, .bFooterBack = true, .bItemBox = true};
}
std::span<const Ch45Talker> Stg4_8::talkers() const { return kTalkers8; }
std::span<const Ch45Reaction> Stg4_8::reactions() const { return kReactions8; }
std::span<const Ch45Hotspot> Stg4_8::hotspots() const { return kPlaces; }

// The card is not offered once Yui's card is held at any level.
void Stg4_8::setSaveData() {
    // Set here, bCardItem1 keeps setObjOpteBg17 from showing card_tiyo1 although nothing was
    // picked up in this stage.
    if (!chkGallaryHaveStatus(kTiyoCardIndex, "0")) bCardItem1 = true;
}

void Stg4_8::setPlace() {
    // The view number is written here as well as in plan's iView, so a change of view has to touch
    // both.
    iNowBg = 17;
    setObjBg();
    showChild("bg_hyoutan_rotensyou", true);
}

void Stg4_8::setObjOpteBg17() {
    if (!bCardItem1) showChild("card_tiyo1", true);
    showChild("bg_hyoutan_rotensyou", true);
}

void Stg4_8::ctrlGetCard(const eng::Args& strTargetCardItem) { getCard(strTargetCardItem, kTiyoCard, bCardItem1); }

void Stg4_8::onTalkEnd(int iTalk) {
    if (iTalk == 1) {
        setCharaAllProcess("10", "1");
    } else if (iTalk == 3) {
        // Talk 3 only records its flag. If flag 2 is set already, the stage is still not left here
        // but at the end of talk 4.
        strNextStageGo = setStatusChage(strNextStageGo, 1);
    } else if (iTalk == 4) {
        if (bothFlags()) goToResult(4, 9);
    } else if (iTalk == 5) {
        strNextStageGo = setStatusChage(strNextStageGo, 2);
        // When talk 5 sets the last flag, no further talk is needed: "11" leads straight to stage
        // 9. With flag 1 still open the stage goes on.
        if (bothFlags()) {
            bNotCharaTap = true;
            goToResult(4, 9);
        }
    } else if (iTalk == 9) {
        eng::world().destroy(goCardItem);
        // Dropping the reference keeps goCardItem from pointing at the destroyed card.
        goCardItem.reset();
    }
}

// ---- Stg4_13 ------------------------------------------------------------------------------

Ch45Plan Stg4_13::plan() const {
    return {.iView = 1, .music = Ch45Music::StopThenPlay, .strMusic = "kanashi", .bGuardedBody = true,
            .bSearch = true, .bFooterBack = true, .bItemBox = true};
}
std::span<const Ch45Talker> Stg4_13::talkers() const { return kTalkers13; }
std::span<const Ch45Hotspot> Stg4_13::hotspots() const { return kPlaces; }

// The topics may be heard in either order. If talk 3 ends first, flag 2 is set and the method
// returns; when talk 2 then ends, flag 1 completes "11" and talk 4 starts.
void Stg4_13::topicHeard(int iFlag) {
    strNextStageGo = setStatusChage(strNextStageGo, iFlag);
    if (strNextStageGo != "11") return;
    bNotCharaTap = true;
    talk(4);
}

void Stg4_13::onTalkEnd(int iTalk) {
    if (iTalk == 1) {
        setCharaAllProcess("08", "1");
    } else if (iTalk == 2 || iTalk == 3) {
        // Talks 2 and 3 map to flags 1 and 2.
        topicHeard(iTalk - 1);
    } else if (iTalk == 4) {
        // topicHeard starts talk 4 once both flags are set, so the exit needs no check of its own.
        bNotCharaTap = true;
        goToResult(4, 14);
    }
}

// ---- Stg4_23 ------------------------------------------------------------------------------

Ch45Plan Stg4_23::plan() const {
    // bSearch is left out here, unlike in the two stages above, and the class overrides no
    // hotspots().
    return {.iView = 9, .music = Ch45Music::StopThenPlay, .strMusic = "tansaku2", .bGuardedBody = true,
            .bFooterBack = true, .bItemBox = true};
}
std::span<const Ch45Talker> Stg4_23::talkers() const { return kTalkers23; }
std::span<const Ch45Reaction> Stg4_23::reactions() const { return kReactions23; }

void Stg4_23::onTalkEnd(int iTalk) {
    if (iTalk == 1) {
        setCharaAllProcess("02", "1");
    } else if (iTalk == 3) {
        // Talk 3 belongs to the second topic. The end of talk 2 has no branch, so the first topic
        // alone leaves the stage open.
        bNotCharaTap = true;
        goToResult(4, 24);
    }
}
