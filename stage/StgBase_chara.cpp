// Characters, faces and name plates.
// Placeholder bodies, marked, until this area is built.
#include "stage/StgBase.h"

// defined with the characters
void StgBase::setStandChara(const std::string& strCharaNum, const std::string& strDicNum) {
    (void)strCharaNum;
    (void)strDicNum;
}
// defined with the characters
void StgBase::setStandChara(const std::string& strCharaNum) { (void)strCharaNum; }
// defined with the characters
void StgBase::setStandCharaZoom() {}
// defined with the characters
void StgBase::setCharaAllProcess(const std::string& strCharaNum, const std::string& strDicNum) {
    (void)strCharaNum;
    (void)strDicNum;
}
