// What a player does on the main road, stage by stage, where tapping through the talks is not
// enough: the answers that lead on, the people and items presented, the rooms solved, the
// cards taken. Steps are StagePlayer's (tests/play/StagePlayer.h); after them the journey taps
// through whatever talks, help pages and item zooms follow until the stage is left.
#include <algorithm>
#include <initializer_list>
#include <stdexcept>

#include "tests/play/Journey.h"

namespace {

using Routes = std::map<StageId, std::string>;

// A map's initialiser keeps the first of two rows with the same stage and drops the other
// without a word; these tables refuse it instead, when the test program starts.
void addRoute(Routes& table, const Routes::value_type& row) {
    if (!table.insert(row).second)
        throw std::logic_error("the journey's routes name stage " + std::to_string(row.first.first) + "_" +
                               std::to_string(row.first.second) + " twice");
}

Routes routeTable(std::initializer_list<Routes::value_type> rows) {
    Routes table;
    for (const auto& row : rows) addRoute(table, row);
    return table;
}

// One step repeated: the presses of a wheel, a knob or a handle.
std::string times(const std::string& step, int n) {
    std::string r;
    for (int i = 0; i < n; ++i) r += " " + step;
    return r;
}

// The side stories played after the epilogue (chapter 0 here): story 1 is talks only; in
// story 10 three people are found by searching, the question answered and the key taken.
const Routes kSideStories = routeTable({
    {{0, 10}, "talk:1 search spot:bg_hyoutan_rotensyou idle search spot:bg_hyoutan_tiyo idle search "
              "spot:bg_hyoutan_sumire reply:The_last_one idle search spot:key"},
});

// Chapter 1: the dormitory, the painting room, the dining hall, the gourd pond and the
// flower seller.
const Routes kChapter1 = routeTable({
    {{1, 1}, "idle spot:1/card_tetsu1 idle search spot:1/bg_room_nihonto"},
    {{1, 3}, "reply:Tell_the_teacher"},
    {{1, 6}, "help figure answer:Ask_about_the_sword talk:1 answer:Ask_about_the_painting talk:2 close "
             "file pick:item1 figure talk:3 fileclose idle "
             "search spot:1/jyutan spot:1/jyutan/bg_ookawa1_memomigi talk:5 idle "
             "fileclose spot:changeView search spot:2/kagi zoom:item3 idle "
             "search zoomback pick:item1 spot:2/bg_ookawa2_memohidari idle "
             "file pick:item3 pick:item3 pick:item2 izoom:item3/gousei idle "
             "search spot:2/ookawa2_hidaritana idle "
             "fileclose spot:changeView search spot:1/kaiga pick:item8 zoom:Mask/hokori idle "
             "fileclose spot:1/card_naoya1 idle "
             "search spot:1/kaiga zoom:Daiyaru/1 zoom:Daiyaru/2 zoom:Daiyaru/2 zoom:Daiyaru/2 zoom:Daiyaru/2 "
             "zoom:Daiyaru/2 zoom:Daiyaru/2 zoom:Daiyaru/2 zoom:Daiyaru/2 zoom:Daiyaru/2 zoom:Daiyaru/3 "
             "zoom:Daiyaru/3 zoom:Daiyaru/4"},
    {{1, 9}, "idle search spot:bg_syokudou_senpai1 idle search spot:bg_syokudou_senpai2"},
    {{1, 17}, "reply:Go_into_town talk:5 talk:6 search spot:kusama"},
    {{1, 18}, "idle search spot:bg_hyoutan_tiyo idle search spot:bg_hyoutan_tiyo idle search spot:bg_hyoutan_rotensyou"},
    {{1, 19}, "reply:Yes,_every_word idle search spot:bg_hyoutan_rotensyou"},
    {{1, 20}, "idle figure reply:Ask_about_the_Okawa_boy reply:Ask_about_the_lilies "
              "reply:Ask_about_the_river"},
    {{1, 21}, "reply:Running_to_someone"},
    {{1, 23}, "reply:He_is_alive"},
    {{1, 25}, "help reply:Someone_from_the_school talk:3 reply:To_frighten_us talk:4 reply:To_ask_for_help"},
    {{1, 26}, "reply:His_grandfather_did"},
});

// Chapter 2: the dormitory gate, the school buildings, the pond, the archive and the
// interrogation run, on its right answers so the gauge holds.
const Routes kChapter2 = routeTable({
    {{2, 0}, "figure topic:1 talk:1 topic:2 talk:2 topic:3 talk:3 topic:4 talk:4"},
    // The first building at night: the caretaker's room, the canteen, room 330, the locker,
    // the radio and the key box.
    {{2, 1}, "search spot:sinbun talk:1 spot:locker talk:4 "
             "spot:kanrinin_tanamigi spot:kanrinin_tanamigi/kanrinin_migi/bg_kanirinin_yaburetamemohidari zoomclose talk:5 "
             "spot:3ketaLock" + times("zoom:num/3", 5) + times("zoom:num/2", 2) + times("zoom:num/1", 1) + " talk:11 "
             "spot:hikido spot:hikido/hikidoImg/bg_kanrinin_asakusasyunpo zoomclose talk:12 "
             "pick:item14 pick:item14 izoom:item14/bunkai izoom:item14/memo zoomclose talk:13 "
             "pick:item11 pick:item11 pick:item15 izoom:item11/gousei zoomclose talk:40 "
             "fileclose move:tika2_syokudou talk:19 search spot:bg_syokudou_abura talk:20 "
             "fileclose move:tika3_330 talk:14 search spot:1/bg_room_pen zoomclose talk:15 "
             "fileclose move:tika2_syokudou wait:3 search pick:item12 spot:bg_syokudou_abura talk:21 zoomclose talk:22 "
             "fileclose move:tika4_kanrininsitu wait:3 search pick:item67 spot:locker row:6.3 "
             "talk:6 spot:locker/lockerseifuku talk:7 zoomclose talk:8 spot:locker/lockerseifuku talk:9 "
             "spot:locker/lockerPosta talk:10 "
             "spot:radio" + times("zoom:Zm_radioImg/btn1", 1) + times("zoom:Zm_radioImg/btn2", 3) +
             times("zoom:Zm_radioImg/btn3", 6) + " talk:41 "
             "spot:KeyBox press:-150,220 talk:3 zoom:kagi" + times("zoom:1", 1) + times("zoom:2", 3) + times("zoom:3", 2)},
    {{2, 2}, "talk:1 figure topic:1 talk:2 topic:2 talk:3 topic:3 talk:4"},
    // The second night in the building: the pillows, the drawers, the envelope and its seal,
    // the key in the wax.
    {{2, 3}, "talk:1 search spot:1/naoya_futon_mekuru spot:1/naoya_makura zoom:Zm_naoya_makura talk:9 zoomback "
             "fileclose spot:changeView search "
             "spot:2/mituru_futon_mekuru spot:2/mituru_futon/hasami zoomclose talk:18 "
             "spot:2/Zm_hikidasiB zoom:matchBox zoomclose talk:17 "
             "zoom:Zm_hikidasi_open zoom:Zm_hikidasi/fuutou zoomclose talk:12 "
             "pick:item18 pick:item18 izoom:item18/matchbou zoomclose talk:20 "
             "pick:item18 pick:item18 pick:item26 izoom:item18/gousei zoomclose talk:36 "
             "pick:item21 pick:item21 izoom:item21/item talk:16 answer:Break_the_seal row:13.0 talk:13 zoomclose talk:14 "
             "fileclose spot:changeView search "
             "spot:1/naoya_makura pick:item19 zoom:Zm_naoya_makura zoom:cut/key zoomclose talk:10 zoomback "
             "spot:1/Zm_hikidasiA zoom:Zm_hikidasi_open talk:8 pick:item20 zoom:Zm_hikidasi_open "
             "zoom:Zm_hikidasi_open zoom:Zm_hikidasi/hankati zoomclose talk:19 zoomback "
             "pick:item27 pick:item27 pick:item23 izoom:item27/gousei talk:37 zoomclose"},
    {{2, 4}, "talk:1 answer:Through_the_window talk:2 answer:The_caretaker talk:3 answer:To_the_archive talk:4"},
    {{2, 8}, "talk:1 figure topic:1 talk:2 topic:2 talk:3 topic:3 talk:4 topic:4 talk:5"},
    {{2, 11}, "talk:1 search spot:bg_hyoutan_man talk:2 spot:bg_hyoutan_rotensyou"},
    {{2, 13}, "talk:1 spot:asakusajyuunikai talk:4 spot:bigtree talk:5 spot:ike talk:6 talk:2 zoomclose"},
    {{2, 17}, "talk:1 search spot:bg_syokudou_senpai1 talk:2 spot:bg_syokudou_senpai2"},
    {{2, 21}, "talk:1 talk:2 figure topic:1 talk:3 topic:2"},
    // The archive: the mirror's scrap laid on the guide, the question answered, the herb book's
    // padlock at 5-1-2.
    {{2, 22}, "talk:1 figure topic:2 talk:21 close "
              "search spot:Zm_hondana zoom:kagamiCol talk:11 pick:item28 zoom:kagamiCol pick:item28 zoom:kagamiCol talk:11 "
              "zoomback spot:Zm_hondana zoom:kagamiCol/kagami/kami zoomclose talk:19 "
              "spot:Zm_riyouannai pick:item29 zoom:riyouannai talk:14 answer:Herb talk:6 "
              "spot:Zm_yakusouzukan zoom:yakusouzukan talk:15 zoom:yakusouzukan talk:16 zoom:zukan_lock" +
              times("zoom:1", 5) + times("zoom:2", 1) + times("zoom:3", 2) + " talk:17"},
    {{2, 23}, "talk:1 answer:Daiki_Hoshino"},
    {{2, 24}, "talk:1 pick:item24 figure"},
    {{2, 25}, "talk:1 file pick:item24 figure talk:3 answer:You_went_up_to_the_room_that_night"},
    {{2, 26}, "talk:1 pick:item22 figure talk:3 mark:True select"},
    {{2, 27}, "talk:1 pick:item9 figure talk:3 answer:Someone_climbed_out_that_way"},
    {{2, 28}, "talk:1 answer:You_were_at_home talk:2 pick:item24 figure talk:3 answer:You_were_in_the_archive"},
    {{2, 29}, "talk:1 answer:He_was_there,_locked_in_the_store_room"},
    {{2, 30}, "talk:1 pick:item22 figure"},
});

// Chapter 3: the festival, the gourd pond and the run of questions about the night.
const Routes kChapter3 = routeTable({
    {{3, 3}, "talk:1 figure topic:3 talk:4 topic:2 talk:3 topic:1 talk:2 close file people pick:char20 figure"},
    {{3, 4}, "talk:1 answer:She_was_at_the_festival"},
    {{3, 7}, "figure topic:1 talk:1 topic:2"},
    {{3, 8}, "talk:1 zoomclose"},
    {{3, 12}, "figure topic:1 talk:1 topic:2 talk:2"},
    {{3, 13}, "search spot:bg_hyoutan_rotensyou talk:1 wait:2.5 spot:bg_hyoutan_tiyo"},
    {{3, 18}, "talk:1 answer:At_the_festival_hall talk:4 pick:item25 figure"},
    {{3, 19}, "talk:1 people pick:char5 figure talk:3 people pick:char2 figure"},
    {{3, 21}, "talk:1 answer:After_ten talk:5 pick:item28 figure"},
    {{3, 22}, "talk:1 pick:item10 figure"},
    {{3, 23}, "talk:1 answer:She_never_had_it talk:3 answer:It_was_whole"},
    {{3, 24}, "talk:1 answer:She_hid_something_in_it talk:4 detail mark:img again detail detail mark:img/Trigger select"},
});

// Chapter 4: the dormitory by night, the pond, the hospital corridor and the prison floor,
// with the letter agreed to and the right medicine, so the chapter leads on into chapter 5.
const Routes kChapter4 = routeTable({
    {{4, 1}, "talk:1 pick:item24 figure"},
    {{4, 4}, "talk:1 figure topic:1 talk:2 topic:2 talk:3 answer:Open_it"},
    {{4, 7}, "figure topic:1 talk:1 topic:3 talk:3 topic:2 talk:2"},
    {{4, 8}, "talk:1 figure topic:1 talk:2 topic:2 talk:3 talk:4 spot:card_tiyo1 idle search spot:bg_hyoutan_rotensyou"},
    // The free afternoon: the storeroom's herb book leads on to the archive.
    {{4, 9}, "talk:1 move:tika5_syoko talk:10 search spot:book/Zm_yakusouzukan zoomclose talk:11"},
    {{4, 12}, "talk:1 answer:The_doctor"},
    {{4, 13}, "talk:1 figure topic:1 talk:2 topic:2 talk:3"},
    {{4, 21}, "talk:1 answer:I_trust_you reply:I_agree"},
    // The torture room: the doll, the levers, the wooden key, the drawer, the record, the sound
    // buttons, the axe, and the doll split open.
    {{4, 25}, "wait:3 talk:1 talk:2 wait:2 search "
              "pick:item1 spot:bg_goumon_doll talk:5 zoomclose talk:6 wait:1 "
              "spot:Zm_kabelever_Col zoom:lever2/pos4 wait:1 zoom:lever3/pos3 talk:11 wait:1 "
              "spot:Zm_woodKey_Col zoom:Mask/woodKey/key zoomclose talk:12 wait:1 "
              "pick:item45 spot:Zm_sankaku_righthikidasi talk:14 zoomclose talk:15 wait:1 "
              "spot:Zm_tikuonki_col pick:item46 zoom:Zm_tikuonki talk:17 wait:1 zoomback "
              "spot:Zm_sankakumokuba_daiyaru_Col zoom:sound2 zoom:sound1 zoom:sound3 zoom:sound2 zoom:sound3 zoom:sound1 "
              "talk:18 zoomclose talk:19 wait:1 "
              "spot:Zm_ono_Col pick:item47 zoom:ono/negi1 wait:1.5 zoom:ono/negi2 wait:1.5 zoom:ono talk:22 "
              "zoomclose talk:23 wait:1 zoomback "
              "pick:item44 pick:item44 pick:item48 izoom:item44/gousei zoomclose talk:24 wait:1 "
              "pick:item49 pick:item49 izoom:item49/bunri zoomclose"},
    // The laboratory: the sink, the hooked drawer, the projector's third plate, the medicine
    // mixed right (it decides the way on), the door.
    {{4, 26}, "wait:3 talk:46 talk:47 wait:3 "
              "search spot:1/bg_kenkyu_tebukuro zoomclose talk:3 pick:item51 spot:1/bg_kenkyu_flask talk:5 zoomclose talk:6 "
              "pick:item52 spot:1/bg_kenkyu_nagashi1_Col wait:3.5 "
              "spot:1/bg_kenkyu_nagashi1_Col/bg_kenkyu_key10 zoomclose talk:7 "
              "spot:1/bg_kenkyu_nagashi1_Col/bg_kenkyu_fook1 zoomclose talk:8 "
              "pick:item56 spot:1/bg_kenkyu_openL_Col talk:10 pick:item10 spot:1/bg_kenkyu_openL_Col talk:12 talk:13 wait:1.5 "
              "spot:1/bg_kenkyu_openL_Col/bg_kenkyu_openL/bg_kenkyu_flame zoomclose talk:14 wait:1 "
              "pick:item57 pick:item57 izoom:item57/investigate talk:15 wait:1 "
              "fileclose move:tika7_rougoku wait:3 search "
              "spot:rouka/Zm_kabe zoom:kabe talk:39 wait:1 zoomback spot:rouka/Zm_eisyaki zoom:plate1Col talk:40 wait:1 "
              "zoomback spot:rouka/Zm_eisyaki pick:item57 zoom:plate2Col talk:48 wait:1 "
              "zoomback spot:rouka/Zm_kabe zoom:kabe talk:17 wait:1 zoomback "
              "fileclose move:tika9_kenkyusitu wait:3 "
              "search spot:1/bg_kenkyu_openR_Col spot:1/bg_kenkyu_openR_Col/bg_kenkyu_openR/bg_kenkyu_kobin zoomclose "
              "fileclose spot:changeView search "
              "pick:item53 spot:2/yakuhindana_Col talk:19 answer:Mix_a_medicine talk:21 answer:Jar_four talk:22 answer:Jar_three "
              "zoomclose talk:23 wait:1 "
              "pick:item55 spot:2/tobira_Col talk:26 answer:Leave"},
    {{4, 23}, "talk:1 figure topic:2"},
    // The prison floor: the office, both cells, the wall shelf, the flashlight, the
    // projector's plates and the elevator's pattern.
    {{4, 24},
             "wait:3 move:tika6_soukansitumusitu talk:1 search pick:item34 spot:tobira/soukansitumae_tobira talk:2 wait:1 "
             "spot:soukan_tana zoom:num/1 zoom:num/2 zoom:num/2 zoom:num/2 zoom:num/2 zoom:num/2 zoom:num/2 zoom:num/2 zoom:num/2 zoom:num/3 zoom:num/3 zoom:num/3 zoom:num/4 zoom:num/4 zoom:num/4 zoom:num/4 zoom:num/4 zoom:num/4 zoom:num/4 zoom:num/4 zoom:num/4 talk:10 wait:1 "
             "spot:soukan_tana/bg_soukan_open/card_kongou1 talk:37 wait:1 "
             "spot:soukan_tana/bg_soukan_open/bg_soukan_lever zoomclose talk:11 wait:1 "
             "fileclose move:tika7_rougoku wait:3 search "
             "spot:rouka/gorrel_left wait:2 spot:left/bg_gorrelnai_driver talk:12 wait:1 "
             "pick:item1 spot:left/bg_gorrelnai_driver talk:13 zoomclose talk:14 wait:1 spot:back wait:2 "
             "spot:rouka/Zm_kabenotana zoom:bg_gorrelrouka_zmtana_huta talk:15 wait:1 spot:rouka/Zm_kabenotana "
             "pick:item37 zoom:negi1 zoom:negi2 zoom:negi3 "
             "zoom:negi4 wait:1.5 zoom:bg_gorrelrouka_zmtana_huta "
             "zoom:smailkey zoomclose talk:16 wait:1 zoomback "
             "spot:rouka/gorrel_right talk:43 answer:Step_into_the_cell wait:3 "
             "spot:right/bgRightRow/gorrelnai_tukue talk:17 wait:1 "
             "pick:item38 spot:right/bgRightRow/gorrelnai_tukue talk:18 "
             "zoomclose zoomclose talk:19 wait:1 "
             "pick:item40 spot:right/512 talk:21 wait:1 "
             "spot:right/bgRightRow/Zm_TanaLock zoom:num/1 zoom:num/1 zoom:num/1 zoom:num/1 zoom:num/1 zoom:num/2 zoom:num/3 zoom:num/3 talk:24 zoomclose talk:25 wait:1 "
             "spot:back wait:2 "
             "pick:item42 pick:item42 pick:item37 izoom:item42/nezi wait:1.5 izoom:item42/futa izoom:item42/denti "
             "zoomclose talk:27 wait:1 "
             "spot:rouka/Zm_eisyaki pick:item43 zoom:eisyaki_futa talk:28 wait:1 zoomback "
             "spot:rouka/Zm_eisyaki pick:item39 zoom:plate1Col pick:item41 zoom:plate2Col zoomback "
             "spot:rouka/Zm_kabe zoom:kabe talk:31 wait:1 zoomback "
             "spot:rouka/ereveterDoor wait:2 spot:ereveter/btnPanel talk:32 wait:1 spot:ereveter/leverCol talk:33 wait:1 "
             "pick:item36 spot:ereveter/leverCol talk:34 wait:1 spot:ereveter/leverCol talk:35 wait:1 "
             "spot:ereveter/btnPanel zoom:4/12 zoom:3/9 zoom:4/11 zoom:1/3 zoom:2/4 zoom:4/11 zoom:3/8 zoom:4/10 "},
});

// Chapter 5: the laboratory, the interrogation run told straight, the cell, the battle and
// the way out to the true ending.
const Routes kChapter5 = routeTable({
    {{5, 1}, "reply:The_humming_door"},
    {{5, 3}, "reply:The_machine"},
    // The laboratory search: the door's two handles, the watch's hands at a quarter past eight,
    // the stamp pressed into the crest, the ground dug, the back door.
    {{5, 4}, "talk:1 move:tika10_saibaisitu wait:3 search spot:tap_Door" + times("zoom:btnLeft", 6) +
             times("zoom:btnRight", 4) + " talk:21 spot:bg_saibai_memo815 zoomclose talk:6 wait:1 fileclose "
             "file pick:item10 pick:item10 izoom:item10/hariBtn/hari2" + times("pressnear:item10/hariBtn/hari1,0,70", 6) +
             times("izoom:item10/hariBtn/hari2", 15) + " talk:7 zoomclose "
             "zoomclose file pick:item9 pick:item9 pick:item61 izoom:item9/gousei talk:8 zoomclose talk:9 wait:1 fileclose "
             "search spot:tap_Ground zoom:tap_ZmGround zoom:tap_ZmGround wait:1.2 zoom:tap_ZmGround zoomclose talk:20 wait:1 "
             "zoomback pick:item60 spot:okutobira_Col talk:12 answer:Go_down_now"},
    // The mortuary: the map and the slip, the door's lock, upstairs.
    {{5, 5}, "wait:3 talk:1 search spot:tana_Col talk:2 zoomclose talk:3 fileclose search spot:Zm_tobira_Col" +
             times("zoom:1", 9) + times("zoom:2", 2) + times("zoom:3", 2) + " talk:8 answer:Go_up_the_stairs"},
    // The watch room: Sara is given the medicine.
    {{5, 6}, "wait:3 talk:1 search pick:item54 spot:Center/yamatoCol"},
    {{5, 7}, "wait:3 talk:1 talk:2 talk:3 talk:4 zoomclose"},
    // The cell: the box slid aside, its dial at 6-3-5, the gun.
    {{5, 21}, "wait:3 talk:1 wait:1.5 search spot:right/bgRightRow/bg_gorrelnai_box talk:2 wait:3.5 talk:3 "
              "spot:right/bgRightRow/bg_gorrelnai_box" + times("zoom:Btn/Left", 6) + times("zoom:Btn/Center", 3) +
              times("zoom:Btn/Right", 5) + " talk:6 zoomclose"},
    // The battle: the letters (item28) shown to Mio (the figure "Nagi"), pressed where she
    // stands, after the first blows and before the fifth.
    {{5, 23}, "talk:1 wait:2 pick:item28 press:-150,180"},
    {{5, 9}, "reply:You_were_in_the_laboratory reply:A_box_of_letters"},
    {{5, 10}, "talk:1 people pick:char7 figure"},
    {{5, 11}, "reply:To_return_the_letters"},
    {{5, 12}, "talk:1 pick:item64 figure idle items pick:item65 figure"},
    {{5, 13}, "reply:The_doctor_asked_you"},
    {{5, 14}, "talk:1 pick:item22 figure idle items pick:item63 figure"},
    {{5, 15}, "talk:1 pick:item24 figure idle items pick:item62 figure"},
});

}  // namespace

const std::map<StageId, std::string>& journeyRoutes() {
    static const Routes routes = [] {
        Routes all;
        for (const auto* chapter : {&kSideStories, &kChapter1, &kChapter2, &kChapter3, &kChapter4, &kChapter5})
            for (const auto& row : *chapter) addRoute(all, row);
        return all;
    }();
    return routes;
}

const std::vector<StageId>& mainRoad() {
    static const std::vector<StageId> road = [] {
        // Each chapter's stages in order, less those off the main road: the bad endings and
        // chapter 4's other way out of the building, and in chapter 5 the wrong door and the
        // endings around the battle.
        struct Chapter {
            int number, stages;
            std::vector<int> off;
        };
        const Chapter chapters[] = {
            {1, 27, {}},
            {2, 35, {6, 31, 32}},
            {3, 32, {25}},
            {4, 29, {22}},
            {5, 32, {2, 16, 24, 25, 26, 27}},
        };
        std::vector<StageId> r;
        for (const Chapter& c : chapters)
            for (int s = 0; s < c.stages; ++s)
                if (std::find(c.off.begin(), c.off.end(), s) == c.off.end()) r.push_back({c.number, s});
        return r;
    }();
    return road;
}
