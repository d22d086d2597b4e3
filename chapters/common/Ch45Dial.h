#pragma once
// Digit dials and padlocks of chapters 2, 4 and 5: a background zoom with one digit sprite per
// wheel ("num/1".."num/4", or the dial's own child prefix) and one button per wheel sending the stage's wheel handler the
// wheel's number. The digits and touched flags are the stage base's, shared by every dial of
// a stage; a stage gives each dial as data and asks whether a press opened it.
#include <array>
#include <functional>
#include <string>

#include "engine/scene/Routine.h"
#include "stage/StgBase.h"

struct Ch45Dial {
    int iWheels;                 // 3 or 4
    int iHighest;                // 9 on a ten-position wheel, 11 on a twelve-position one
    const char* strPrefix;       // sprite of digit d: prefix + d
    std::array<int, 4> answer;   // the code; -1 for a dial that never opens
    const char* strChild = "num/";  // path of wheel w's sprite in the zoom: this + w
};

// One press of a wheel ("1".."4"): plays "button", advances the digit (wrapping to 0 from the
// highest value or above), shows it on the open zoom and marks the wheel touched. True when
// every wheel is touched and every digit equals the code: the caller then starts its opening
// routine and zeroes the digits.
bool pressDialWheel(StgBase& stage, const Ch45Dial& dial, const std::string& strWheel);

// The digit of wheel 1..4 (0 for any other).
int dialDigit(const StgBase& stage, int iWheel);
// Shows digit d on the open zoom's wheel sprite, clamped to the wheel's range.
void showDialDigit(StgBase& stage, const Ch45Dial& dial, int iWheel, int iDigit);
// Clears the touched flags (an opening routine's last step).
void clearDialTouched(StgBase& stage);
// A dial's opening routine, which the stage's own opening routine returns: input blocked, the
// lock clicks and flashes; half a second later the zoom closes and `opened` runs (the stage's
// open flag, what the open lock shows, its talk); last the touched flags are cleared.
eng::Routine openDialLock(StgBase& stage, std::function<void()> opened);
