#pragma once
// Routes of the prison floor (stage 4_24) that more than one check plays: through the office
// door with its key, and the office cabinet's wheels turned to its code, 1-8-3-9.
#include <string>

inline const std::string kPrisonOfficeOpened = "wait:3 move:tika6_soukansitumusitu talk:1 search pick:item34 "
                                               "spot:tobira/soukansitumae_tobira talk:2 wait:1";

inline std::string cabinetCode() {
    std::string r;
    const int code[] = {1, 8, 3, 9};
    for (int w = 1; w <= 4; ++w)
        for (int t = 0; t < code[w - 1]; ++t) r += " zoom:num/" + std::to_string(w);
    return r;
}
