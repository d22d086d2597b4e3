#pragma once
// The item manager: sits on the game scene's "SceneManager" object beside the game manager and
// the stage. It builds the item zoom (the close-up of one item or person opened from the file)
// and holds the fixed grid of icon positions of the file. It also keeps an auxiliary record of
// gained, held and chosen items with queries over it; nothing fills that record, the stages use
// the stage base's item list.
#include <array>
#include <string>
#include <vector>

#include "engine/scene/Args.h"
#include "engine/scene/ClassBuilder.h"
#include "engine/scene/Math.h"

class GameManager;

class ItemManager : public eng::Component {
    ENG_COMPONENT(ItemManager, eng::Component)
public:
    static constexpr int kIconPositions = 15;
    // Local positions under the file panel, row by row, five per row.
    static const std::array<eng::Vec3, kIconPositions> v3ArrIconPositions;

    // Takes the registry on the same object and sizes the record to its iItemMaxNum.
    void awake() override;

    // Opens the zoom of an entry ("ZmItem/ZmItem_" + name on the items tab, else
    // "ZmChara/ZmChara_" + name) under the middle layer. None, and nothing changed, while a
    // zoom is open.
    eng::ObjRef setZmItem(const std::string& strZmItemName);
    void execZmItemOut();  // no caller
    // The zoom's line on combining: which item to tap next, or that Combine comes next once
    // another item than the zoomed one is selected. Hidden for zooms without a combine control.
    void showCombineGuide(const std::string& strSelectItemName);
    // The same line once Combine was tapped for two items the stage does not put together.
    void showCombineRefused();
    eng::ObjRef combineGuide() const;  // the item window's "CombineGuide", or empty

    // Queries over the auxiliary record (no caller).
    bool chkTargetItemGet(const std::string& strName) const;
    bool chkTargetItemHave(const std::string& strName) const;
    bool chkTargetItemUse(const std::string& strName) const;  // gained and no longer held
    bool chkTargetItemChoice(const std::string& strName) const;
    bool chkAllItemChoice() const;
    int chkTargetItemNum(const std::string& strName) const;  // from 1; 0 when not held
    int getItemNo() const;                                   // first free place from 1; 0 when full
    // Choice frames (no caller). [place from 1]; a place outside the record changes nothing.
    void setItemChoiceOnOff(const eng::Args& strArrArgs, bool bActive);
    void setOtherItemChoiceoff(const std::string& strName);

    eng::CompRef<GameManager> GC_GameManager;
    eng::ObjRef goZmItem;
    std::string strNowZmItemName;
    std::vector<std::string> strArrItemGet = std::vector<std::string>(20);
    std::vector<std::string> strArrItemHave;
    std::vector<eng::ObjRef> goArrItemIcon;
    std::vector<int> iArrItemChoice;
    int iItemGetLastNo = 0;

private:
    void showChoiceFrame(std::size_t k, bool bActive);
};
