#pragma once
// The words of a help page. The label sits under the page's picture; the code turns a page by
// renaming that picture, and the label writes the text the pack's help table ("CSV/helptext":
// picture name, tab, text with "@" for a line break) gives for the picture now shown.
#include <string>

#include "engine/scene/ClassBuilder.h"

class HelpPageText : public eng::Component {
    ENG_COMPONENT(HelpPageText, eng::Component)
public:
    void update() override;

private:
    std::string strShownPicture_;  // the picture whose text is written; empty before the first
    void writeTextOf(const std::string& strPicture);
};
