#pragma once
// One footer record of a stage: a view and its left and right neighbours. The stage keeps an
// array of them that nothing fills or reads; it stays for the stage classes that name it.
struct FooterBtnData {
    int iBgNo = 0;
    int iLeftBgNo = 0;
    int iRightBgNo = 0;
};
