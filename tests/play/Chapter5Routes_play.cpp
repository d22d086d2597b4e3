// Every route out of chapter 5's talk-only, bad-end, question and interrogation stages,
// played from the stage's first talk to where it leads.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/services/PrefStore.h"
#include "tests/play/Chapter5Support.h"

namespace ch5play {
namespace {

using O = Outcome;

// One row of the route table: where to start, what the player does, and where that must lead.
// arrange adds saved values that the branch depends on; left null, the route runs on the common
// store alone.
struct Route {
    const char* name;
    int iStage;
    std::vector<Step> steps;
    Outcome out;
    std::function<void(eng::MemoryPrefStore&)> arrange = nullptr;
};

// GoogleTest finds this overload through the namespace of Route and prints the short name in its
// messages instead of the raw bytes of the struct.
void PrintTo(const Route& r, std::ostream* os) { *os << r.name; }

// These three fill only the field their kind is checked by: a stage number for Result and Ending,
// the panel's number as text for Panel.
O result(int n) { return {O::Result, n, ""}; }
O ending(int n) { return {O::Ending, n, ""}; }
O panel(const char* e) { return {O::Panel, 0, e}; }

// Stage 13 branches on this value: the routes that set it get to answer questions and reach stage
// 14, while LetterWithoutTheSeal leaves it unset and ends in stage 16 after a single talk.
void stampBroken(eng::MemoryPrefStore& p) { p.setString("sStampBreak", "100"); }
void mapFound(eng::MemoryPrefStore& p) { p.setInt("iItemGeted_63", 1); }

// The table is a function-local static, built on the first call, so the returned reference stays
// valid and the table exists by the time the suite below asks for it.
const std::vector<Route>& routes() {
    // The steps must match the stage's order of events exactly. WhereKeys, for example, taps
    // through a talk, answers, taps through the talk that answer opens, answers again, and taps
    // through one last talk before stage 16 is expected.
    static const std::vector<Route> r = {
        // Talk-only stages lead on when their exit talk ends.
        {"Opening", 0, {talks(2)}, result(1)},
        {"SaraKeepsWatch", 8, {talks(1)}, result(9)},
        {"AfterTheConfession", 17, {talks(1)}, result(18)},
        {"TheKeyTaken", 18, {talks(2)}, result(19)},
        {"NoiseUpstairs", 19, {talks(1)}, result(20)},
        {"CellBlock", 20, {talks(5)}, result(21)},
        {"OpenCell", 22, {talks(1)}, result(23)},
        {"DoctorFalls", 25, {talks(7)}, result(26)},
        {"Collapse", 26, {talks(3)}, ending(27)},
        {"LettersInTheDrawer", 28, {talks(5)}, result(29)},
        {"LeavingTheBuilding", 29, {talks(3)}, ending(30)},
        // Bad ends close on their panel, whose button leads to the title.
        {"WrongTurn", 2, {talks(3)}, panel("10")},
        {"InterrogationFails", 16, {talks(2)}, panel("11")},
        {"DoctorWins", 24, {talks(1)}, panel("12")},
        {"Buried", 27, {talks(6)}, panel("13")},
        // Question stages.
        {"WhichDoorGarden", 1, {talks(1), answer("The garden door")}, ending(2)},
        {"WhichDoorMachines", 1, {talks(1), answer("The humming door")}, result(3)},
        {"WhichDoorAfterSkipping", 1, {skip(), answer("The humming door")}, result(3)},
        {"NoteGuardDog", 3, {talks(1), answer("The guard dog"), talks(1)}, ending(2)},
        {"NoteNightNurse", 3, {talks(1), answer("The night nurse"), talks(1)}, ending(2)},
        {"NoteMachine", 3, {talks(1), answer("The machine"), talks(1)}, result(4)},
        // The interrogation run.
        {"WhereUpstairs", 9, {talks(1), answer("You were upstairs"), talks(1)}, ending(16)},
        {"WhereKeys", 9,
         {talks(1), answer("You were in the laboratory"), talks(1), answer("A ring of keys"), talks(1)}, ending(16)},
        {"WhereLetters", 9,
         {talks(1), answer("You were in the laboratory"), talks(1), answer("A box of letters"), talks(1)}, result(10)},
        {"DoorTaro", 10, {talks(1), present("char7"), talks(1)}, result(11)},
        {"DoorWrongThenTaro", 10, {talks(1), present("char1"), talks(1), present("char7"), talks(1)}, result(11)},
        {"WhyLetters", 11, {talks(1), answer("To return the letters"), talks(1)}, result(12)},
        {"WhyGardenThenLetters", 11,
         {talks(1), answer("To see the garden"), talks(1), answer("To return the letters"), talks(1)}, result(12)},
        {"StudyPhotoThenStamp", 12, {talks(1), present("item64"), talks(1), present("item65"), talks(1)}, result(13)},
        {"StudyWrongThenRight", 12,
         {talks(1), present("item65"), talks(1), present("item64"), talks(1), present("item64"), talks(1),
          present("item65"), talks(1)},
         result(13)},
        {"LetterDoctor", 13, {talks(1), answer("The doctor asked you"), talks(1)}, result(14), stampBroken},
        {"LetterTaroThenDoctor", 13,
         {talks(1), answer("Taro asked you"), talks(1), present("item1"), talks(1), answer("The doctor asked you"),
          talks(1)},
         result(14), stampBroken},
        {"LetterWithoutTheSeal", 13, {talks(1)}, ending(16)},
        {"WhereTheDoctorWent", 14, {talks(1), present("item22"), talks(1), present("item63"), talks(1)}, result(15),
         mapFound},
        {"TheLastLie", 15, {talks(1), present("item24"), talks(1), present("item62"), talks(1)}, result(17)},
    };
    return r;
}

class Chapter5Routes : public Chapter5Play, public ::testing::WithParamInterface<Route> {};

// The order matters: the common store is written first, the route's own values go on top, and only
// then does enter start the game on them. A step that cannot be done ends the test here, so
// expectOutcome does not go on to wait for a scene that the route never reached.
TEST_P(Chapter5Routes, LeadsWhereTheStoryGoes) {
    const Route& r = GetParam();
    arrangeStore();
    if (r.arrange) r.arrange(prefs);
    enter(r.iStage);
    ASSERT_TRUE(play(r.steps));
    expectOutcome(r.iStage, r.out);
}

// The generator turns each route's name into the last part of the test name, as in
// LeadsWhereTheStoryGoes/Opening. Names therefore have to be unique in the table and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Chapter5, Chapter5Routes, ::testing::ValuesIn(routes()),
                         [](const ::testing::TestParamInfo<Route>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace ch5play
