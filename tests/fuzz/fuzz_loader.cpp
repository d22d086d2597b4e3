// Fuzz target: scene and template files are refused cleanly, never crash the loader.
#include <cstddef>
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/scene/ClassBuilder.h"
#include "engine/scene/Log.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/World.h"

namespace {

class FuzzNode : public eng::Component {
    ENG_COMPONENT(FuzzNode, eng::Component)
public:
    int number = 0;
    std::string text;
    eng::Color tint;
    eng::Vec3 where;
    eng::ObjRef target;
    eng::CompRef<FuzzNode> peer;
    std::vector<eng::ObjRef> list;
};
ENG_DEFINE_COMPONENT(FuzzNode)
void FuzzNode::describe(eng::ClassBuilder<FuzzNode>& b) {
    b.field("number", &FuzzNode::number);
    b.field("text", &FuzzNode::text);
    b.field("tint", &FuzzNode::tint);
    b.field("where", &FuzzNode::where);
    b.field("target", &FuzzNode::target);
    b.field("peer", &FuzzNode::peer);
    b.field("list", &FuzzNode::list);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool once = [] {
        eng::registerClass<FuzzNode>();
        eng::Log::addSink([](eng::LogChannel, const std::string&) {});  // keep the output quiet
        return true;
    }();
    (void)once;
    auto j = nlohmann::json::parse(data, data + size, nullptr, false);
    if (j.is_discarded()) return 0;
    eng::World w("/nonexistent");
    for (bool scene : {false, true}) {
        try {
            auto tree = eng::SceneLoader::parse(w, "fuzz.json", j, scene);
            w.loader().build(*tree, {}, "");
        } catch (const eng::LoadError&) {
        }
    }
    w.runFrames(2);
    return 0;
}
