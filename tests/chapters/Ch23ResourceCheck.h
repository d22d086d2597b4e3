#pragma once
// The resource check of a chapter-2/3 stage class: what its plan and its own code open must be
// in the pack, and its script must hold it. Each problem found is one line naming the stage,
// the thing and what is wrong with it.
//
//   Ch23Needs needs{.cls = "Stg2_11", .talks = {2, 3, 4}, .spots = {{17, "ike"}}};  // its own code's
//   auto problems = checkCh23Stage(world, needs);
#include <string>
#include <vector>

#include "chapters/common/Ch23Plan.h"
#include "core/MyCSV.h"
#include "engine/scene/World.h"

// A child of a template (a view, zoom or item zoom) the class's code touches by path, and, for
// a button, the message it must send with its arguments.
struct Ch23Part {
    std::string tmpl;   // "Still/Zm_hondana"
    std::string child;  // "kagamiCol/kagami"
    std::string sends = {};                // "" any object; else the BtnMng's message
    std::vector<std::string> args = {};    // its first arguments
};

struct Ch23Needs {
    std::string cls;                       // "Stg2_11"
    std::vector<int> talks = {};           // talks the class's own code opens
    std::vector<ch23::ViewPart> children = {};  // view children its own code touches
    std::vector<ch23::ViewPart> spots = {};     // hotspots its setBgCollider answers
    std::vector<std::string> templates = {};    // templates its own code places
    std::vector<Ch23Part> parts = {};           // template children its own code touches
    std::vector<std::string> items = {};        // items its own code gains: zoom and icon
    bool gaugeChanges = false;             // its script may change the gauge
};

// Problems of one class, over the world's resource root; empty when all is there.
std::vector<std::string> checkCh23Stage(eng::World& world, const Ch23Needs& needs);

// An end row's evidence cell: empty, or a tab ("p" people, anything else items), a "-" and the
// prompt the file shows. The problem in words, or "" when the cell is sound.
std::string evidenceCellProblem(const MyCSV::Grid::Row& endRow);
// Every evidence cell of chapter `chapter`'s stage scripts, one problem a line naming the script.
std::vector<std::string> evidenceCellProblems(eng::World& world, int chapter);
