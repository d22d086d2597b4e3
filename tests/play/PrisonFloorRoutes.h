#pragma once
// Routes of the prison floor (stage 4_24) that more than one check plays: through the office
// door with its key, the office cabinet's wheels turned to its code, 1-8-3-9, and the
// screwdriver hooked out of the left cell with the sword, back in the corridor.
#include <string>

inline const std::string kPrisonOfficeOpened = "wait:3 move:tika6_soukansitumusitu talk:1 search pick:item34 "
                                               "spot:tobira/soukansitumae_tobira talk:2 wait:1";

inline const std::string kPrisonScrewdriver =
    "wait:3 search spot:rouka/gorrel_left wait:2 pick:item1 spot:left/bg_gorrelnai_driver "
    "talk:13 zoomclose talk:14 wait:1 spot:back wait:2";

inline std::string cabinetCode() {
    std::string r;
    const int code[] = {1, 8, 3, 9};
    for (int w = 1; w <= 4; ++w)
        for (int t = 0; t < code[w - 1]; ++t) r += " zoom:num/" + std::to_string(w);
    return r;
}
