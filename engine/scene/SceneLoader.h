#pragma once
// Scenes and templates as data. A template ("resources/<path>.json") is one object tree; a
// scene ("resources/Scenes/<Name>.json") is {"roots": [trees]}. An object is written as
//
//   { "name": "Window", "tag": "Top", "active": true,
//     "position": [0, 120], "scale": [1, 1], "rotation": 0,
//     "template": "Common/Button",          (optional: start from a copy of that template)
//     "components": [ { "class": "UILabel", "enabled": true, "text": "Hello", ... } ],
//     "children": [ ... ] }
//
// Fields that hold objects or components are paths inside the same file, wired after the
// tree is built: in a template "." is its root and "A/B" a path below the root; in a scene a
// path starts with a root's name. Files are checked whole when parsed: an unknown class or
// field, a bad value or a broken reference refuses the file, with a message naming the file
// and the place. Parsed files are cached; instantiating copies the cached tree.
#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/ClassInfo.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Math.h"

namespace eng {

class World;

class LoadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ProtoRef {
    const FieldInfo* field = nullptr;
    std::vector<std::vector<int>> targets;  // index paths from the file's roots; empty = none
};

struct ProtoComponent {
    const ClassInfo* cls = nullptr;
    bool enabled = true;
    std::vector<std::pair<const FieldInfo*, nlohmann::json>> values;
    std::vector<ProtoRef> refs;
};

struct ProtoObject {
    std::string name;
    std::string tag;
    bool active = true;
    Vec3 position{};
    Vec3 scale{1, 1, 1};
    Vec3 rotation{};
    std::vector<ProtoComponent> components;
    std::vector<ProtoObject> children;
};

struct ProtoTree {
    std::string file;
    std::vector<ProtoObject> roots;
    std::size_t objects = 0;  // every object of the tree, nested templates included
    int depth = 0;            // levels of objects, a root alone is 1
};

class SceneLoader {
public:
    explicit SceneLoader(World& world) : world_(world) {}

    // Parses (or takes from the cache) a template; throws LoadError when refused.
    std::shared_ptr<const ProtoTree> templateTree(const std::string& path);
    std::shared_ptr<const ProtoTree> sceneTree(const std::string& name);
    // Parses JSON text as a template or scene, for tests and tools; throws LoadError.
    static std::shared_ptr<ProtoTree> parse(World& w, const std::string& file, const nlohmann::json& j,
                                            bool isScene);

    ObjRef instantiate(const std::string& path, ObjRef parent);
    // Builds a parsed tree's roots under `parent` (or as roots); returns them.
    std::vector<ObjRef> build(const ProtoTree& tree, ObjRef parent, const std::string& rootName);
    bool buildScene(const std::string& name);
    // Why the last refused scene was refused.
    const std::string& lastRefusal() const { return refusal_; }
    // Whether the scene's file exists and parses (cached for the build); logs why not.
    bool canBuildScene(const std::string& name);
    void clearCache() { cache_.clear(); }

private:
    struct Built;
    static Built buildObject(World& w, const ProtoObject& p, ObjRef parent, const std::string& name);
    static void wireObject(const ProtoObject& p, const Built& b, const std::vector<Built>& roots);
    static void finishBuilding(const Built& b);
    std::shared_ptr<const ProtoTree> load(const std::string& resourcePath, bool isScene);
    World& world_;
    std::map<std::string, std::shared_ptr<const ProtoTree>> cache_;
    std::set<std::string> loading_;
    std::string refusal_;
};

}  // namespace eng
