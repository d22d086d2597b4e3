/*
 * Turns scene and template JSON into live objects in two stages. A Parser checks a file as a whole
 * and yields a ProtoTree, in which reference paths have become index paths; nested templates come
 * back through the loader and are copied in. Finished trees are cached, and build makes objects
 * from one, wires their references, clears the building flags and then wakes them. Both stages
 * find objects by the same child indices, so the order of children must stay the same from parse
 * to build. Refusals travel as LoadError up to instantiate, canBuildScene and buildScene, which
 * log them.
 */
#include "engine/scene/SceneLoader.h"

#include <algorithm>
#include <functional>
#include <set>

#include "engine/scene/GameObject.h"
#include "engine/scene/JsonShape.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"

namespace eng {
using nlohmann::json;

namespace {

// Bounds on what one file may make, so a hostile or broken pack is refused with a message
// instead of exhausting the stack or the memory. The bundled pack stays far below them.
constexpr std::size_t kMaxTemplateNesting = 16;  // template files open inside each other
// The recursive walks below go one call deeper per level, so this bounds their stack use too.
constexpr int kMaxDepth = 64;                     // object levels of one tree, nested templates included
constexpr std::size_t kMaxObjects = 10000;        // objects one scene or instantiation makes
// An object level costs two brackets, its own and its children list's, so 64 levels need about
// 128; 256 leaves room for components and values.
constexpr int kMaxJsonDepth = 4 * kMaxDepth;      // brackets inside one file

// A reference set aside until the whole tree exists, since its path may name an object further
// down the file. The holder is kept as an index path because a pointer would dangle when a
// children list grows.
struct PendingRef {
    std::vector<int> objPath;  // the object holding the component
    std::size_t compIndex;
    const FieldInfo* field;
    json value;
    std::string place;
};

// "Common/Button" gives "Button"; a path without a slash is returned whole.
std::string basename(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// {0, 2, 1} means root 0, its child 2, that one's child 1. The path must not be empty and its
// indices must exist; nothing is checked here.
ProtoObject& at(std::vector<ProtoObject>& roots, const std::vector<int>& path) {
    ProtoObject* o = &roots[path[0]];
    for (std::size_t i = 1; i < path.size(); ++i) o = &o->children[path[i]];
    return *o;
}

// Moves a copied template's reference targets from its own file's numbering to the place where it
// now sits. The leading index, the template's single root, is replaced by the base: with base {0,
// 3}, target {0, 1, 2} becomes {0, 3, 1, 2}, and {0} becomes {0, 3}.
void rebase(ProtoObject& o, const std::vector<int>& base) {
    for (auto& c : o.components)
        for (auto& r : c.refs)
            for (auto& t : r.targets) {
                if (t.empty()) continue;  // a reference left empty in the file
                std::vector<int> n = base;
                n.insert(n.end(), t.begin() + 1, t.end());
                t = std::move(n);
            }
    for (auto& ch : o.children) rebase(ch, base);
}

// Parses one file. The place, the counts and the pending references belong to a single run, so a
// nested template gets a parser of its own and reports errors under its own file name.
class Parser {
public:
    Parser(World& w, std::string file, bool isScene) : w_(w), file_(std::move(file)), isScene_(isScene) {}

    std::shared_ptr<ProtoTree> run(const json& j) {
        auto tree = std::make_shared<ProtoTree>();
        tree->file = file_;
        if (isScene_) {
            if (!j.is_object() || !j.contains("roots") || !j["roots"].is_array())
                throw LoadError(file_ + ": a scene needs a \"roots\" list");
            for (auto& [k, v] : j.items())
                if (k != "roots") throw LoadError(file_ + ": unknown key \"" + k + "\"");
            const auto& roots = j["roots"];
            tree->roots.resize(roots.size());
            for (std::size_t i = 0; i < roots.size(); ++i)
                object(roots[i], tree->roots[i], {static_cast<int>(i)}, 1);
        } else {
            tree->roots.resize(1);
            object(j, tree->roots[0], {0}, 1);
        }
        for (auto& p : pending_) wire(*tree, p);
        // An enclosing file reads these totals in nestTemplate, so it can count a template without
        // walking it.
        tree->objects = objects_;
        tree->depth = depth_;
        return tree;
    }

private:
    // The message names the file and the place; it is only put together when refusing.
    [[noreturn]] void failAt(const std::string& suffix, const std::string& what) const {
        throw LoadError(file_ + ": " + (place_.empty() ? std::string("root") : place_) + suffix + ": " + what);
    }
    [[noreturn]] void fail(const std::string& what) const { failAt("", what); }

    // A lone number goes to z, so "rotation": 45 gives {0, 0, 45}. With two numbers z comes from
    // the fallback, not from a template's value: "scale": [2, 3] gives {2, 3, 1}.
    Vec3 vec3(const json& j, const char* key, Vec3 fallback) const {
        if (j.is_number()) return {0, 0, j.get<float>()};
        bool ok = j.is_array() && j.size() >= 2 && j.size() <= 3;
        for (std::size_t i = 0; ok && i < j.size(); ++i) ok = j[i].is_number();
        if (!ok) failAt(key, "two or three numbers are expected");
        return {j[0].get<float>(), j[1].get<float>(), j.size() > 2 ? j[2].get<float>() : fallback.z};
    }

    // Counts the objects and levels of the tree, nested templates included, and refuses past
    // the bounds before anything is copied.
    void count(std::size_t objects, int depth) {
        if (depth > kMaxDepth) fail("objects nest more than " + std::to_string(kMaxDepth) + " levels deep");
        // Compared with the room left, since a sum could overflow. objects_ never passes
        // kMaxObjects, so the subtraction cannot wrap: with 9990 counted, 10 more are accepted and
        // 11 refused.
        if (objects > kMaxObjects - objects_)
            fail("makes more than " + std::to_string(kMaxObjects) + " objects");
        objects_ += objects;
        depth_ = std::max(depth_, depth);
    }

    void nestTemplate(const json& t, ProtoObject& out, const std::vector<int>& path, int depth) {
        if (!t.is_string()) fail("\"template\" must be a path");
        std::string tpl = t.get<std::string>();
        // Goes back into SceneLoader::load, which parses the template at first use and guards
        // against cycles.
        auto nested = w_.loader().templateTree(tpl);
        // object() has already counted this one. A template of 5 objects and 3 levels placed at
        // depth 4 adds 4 objects and reaches depth 6.
        count(nested->objects - 1, depth + nested->depth - 1);  // this object is the template's root
        // Copied, because the cached tree is shared by everything that uses the template, and the
        // caller goes on to change this object.
        out = nested->roots[0];
        out.name = basename(tpl);
        rebase(out, path);
    }

    // The template is copied in first, then the object's own keys are laid over it: name, tag,
    // flags and vectors replace the template's, while components and children are added after
    // those the template brought.
    void object(const json& j, ProtoObject& out, const std::vector<int>& path, int depth) {
        if (!j.is_object()) fail("an object is expected");
        count(1, depth);
        static const std::set<std::string> keys{"name", "tag", "active", "position", "scale", "rotation",
                                                "template", "components", "children"};
        std::string name = j.contains("name") && j["name"].is_string() ? j["name"].get<std::string>() : "";
        if (j.contains("template")) nestTemplate(j["template"], out, path, depth);
        if (!name.empty()) out.name = name;
        // One place string for the whole walk, grown and cut back level by level.
        std::size_t outer = place_.size();
        place_ += (place_.empty() ? "" : "/") + out.name;
        for (auto& [k, v] : j.items())
            if (!keys.count(k)) fail("unknown key \"" + k + "\"");
        // A value of the wrong type throws a json exception; it is turned into a LoadError because
        // the loader's entry points catch nothing else.
        try {
            if (j.contains("tag")) out.tag = j["tag"].get<std::string>();
            if (j.contains("active")) out.active = j["active"].get<bool>();
        } catch (const json::exception&) {
            fail("bad \"tag\" or \"active\"");
        }
        if (j.contains("position")) out.position = vec3(j["position"], ".position", {});
        if (j.contains("scale")) out.scale = vec3(j["scale"], ".scale", {1, 1, 1});
        if (j.contains("rotation")) out.rotation = vec3(j["rotation"], ".rotation", {});
        if (j.contains("components")) components(j["components"], out, path);
        if (j.contains("children")) {
            if (!j["children"].is_array()) fail("\"children\" must be a list");
            for (auto& c : j["children"]) {
                auto childPath = path;
                // Taken before the child is added, so it is the child's own index. If the template
                // brought two children, the first one written here gets 2.
                childPath.push_back(static_cast<int>(out.children.size()));
                out.children.emplace_back();
                // The reference to the new child holds during the call, as deeper calls grow lists
                // below it and not the one it sits in.
                object(c, out.children.back(), childPath, depth + 1);
            }
        }
        place_.resize(outer);
    }

    void components(const json& list, ProtoObject& out, const std::vector<int>& path) {
        if (!list.is_array()) fail("\"components\" must be a list");
        for (auto& cj : list) {
            if (!cj.is_object() || !cj.contains("class") || !cj["class"].is_string())
                fail("a component needs a \"class\"");
            std::string cname = cj["class"].get<std::string>();
            std::string at = " (" + cname + ")";
            const ClassInfo* cls = ClassRegistry::find(cname);
            if (!cls) failAt(at, "unknown component class \"" + cname + "\"");
            if (!cls->factory) failAt(at, "class \"" + cname + "\" cannot be created");
            ProtoComponent pc;
            pc.cls = cls;
            // Where this component will land once pushed. Pending references need the index before
            // that happens.
            std::size_t index = out.components.size();
            for (auto& [k, v] : cj.items()) {
                if (k == "class") continue;
                if (k == "enabled") {
                    if (!v.is_boolean()) failAt(at + ".enabled", "true or false is expected");
                    pc.enabled = v.get<bool>();
                    continue;
                }
                const FieldInfo* f = cls->findField(k);
                if (!f) failAt(at, "unknown field \"" + k + "\"");
                if (f->isReference) {
                    // The place is copied as text now, because place_ will have moved on by the
                    // time wire() reports a problem.
                    pending_.push_back({path, index, f, v, place_ + at + "." + k});
                    continue;
                }
                // Values are checked here, while the file can still be refused; buildObject
                // applies them later without a check of its own.
                std::string problem = f->check(v);
                if (!problem.empty()) failAt(at + "." + k, problem);
                pc.values.emplace_back(f, v);
            }
            out.components.push_back(std::move(pc));
        }
    }

    // A path inside the file, as index paths from the roots.
    std::vector<int> resolve(std::vector<ProtoObject>& roots, const std::string& path, const std::string& place) {
        std::vector<int> out;
        std::size_t start = 0;
        ProtoObject* cur = nullptr;
        if (!isScene_) {
            out.push_back(0);
            cur = &roots[0];
            // The root itself, as index path {0}.
            if (path == ".") return out;
        }
        // "A/B" takes two rounds, "A" and then "B". The bound includes the end of the string, so
        // "A/" also looks up an empty last part and is refused unless a child has an empty name.
        while (start <= path.size()) {
            auto end = path.find('/', start);
            std::string part = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
            auto& list = cur ? cur->children : roots;
            int hit = -1;
            // Among siblings of the same name the first wins, and the search does not come back to
            // try the others. Children copied from a template are found like those written in the
            // file.
            for (std::size_t i = 0; i < list.size(); ++i)
                if (list[i].name == part) { hit = static_cast<int>(i); break; }
            if (hit < 0) throw LoadError(file_ + ": " + place + ": broken reference \"" + path + "\"");
            out.push_back(hit);
            cur = &list[hit];
            if (end == std::string::npos) break;
            start = end + 1;
        }
        return out;
    }

    // Turns one raw value into a ProtoRef. A null leaves the target list empty, yet the reference
    // is still recorded, so applyRefs is called for it with an empty list. A list field also
    // accepts a single string, as a list of one.
    void wire(ProtoTree& tree, const PendingRef& p) {
        std::vector<std::string> paths;
        if (p.value.is_string()) paths.push_back(p.value.get<std::string>());
        else if (p.value.is_array() && p.field->isList) {
            for (auto& e : p.value) {
                if (!e.is_string() && !e.is_null()) throw LoadError(file_ + ": " + p.place + ": paths are expected");
                paths.push_back(e.is_string() ? e.get<std::string>() : "");
            }
        } else if (!p.value.is_null()) {
            throw LoadError(file_ + ": " + p.place + ": a path is expected");
        }
        ProtoRef ref;
        ref.field = p.field;
        for (auto& s : paths) {
            if (s.empty()) {
                // The gap is kept so that later entries hold their positions: ["A", null, "B"]
                // gives three targets, the middle one empty.
                ref.targets.emplace_back();
                continue;
            }
            auto target = resolve(tree.roots, s, p.place);
            // Where the field names a component class, the target object must hold a component
            // that passes isA for it; otherwise any object will do.
            if (p.field->componentType) {
                const ClassInfo& wanted = *p.field->componentType();
                auto& obj = at(tree.roots, target);
                bool has = false;
                for (auto& c : obj.components) has = has || c.cls->isA(wanted);
                if (!has)
                    throw LoadError(file_ + ": " + p.place + ": broken reference \"" + s + "\" (no " +
                                    wanted.name + " there)");
            }
            ref.targets.push_back(std::move(target));
        }
        at(tree.roots, p.objPath).components[p.compIndex].refs.push_back(std::move(ref));
    }

    World& w_;
    std::string file_;
    bool isScene_;
    std::string place_;
    std::size_t objects_ = 0;
    int depth_ = 0;
    std::vector<PendingRef> pending_;
};

}  // namespace

// Mirrors the ProtoObject tree with the same child order, so an index path made by the parser
// leads to the live object here.
struct SceneLoader::Built {
    ObjRef obj;
    std::vector<Built> children;
};

std::shared_ptr<ProtoTree> SceneLoader::parse(World& w, const std::string& file, const json& j, bool isScene) {
    return Parser(w, file, isScene).run(j);
}

std::shared_ptr<const ProtoTree> SceneLoader::load(const std::string& resourcePath, bool isScene) {
    auto it = cache_.find(resourcePath);
    // The caller shares ownership, so a tree in use outlives a clearCache() called by a hook
    // during the build.
    if (it != cache_.end()) return it->second;
    std::string refusal;
    auto text = world_.resources().readBytes(resourcePath, ResourceKind::Json, &refusal);
    if (!text) throw LoadError(resourcePath + ".json: " + (refusal.empty() ? "no such resource" : refusal));
    // Bounds first, on a scan that builds nothing; the tree is parsed only within them.
    std::string excess = JsonShape{kMaxJsonDepth, kMaxObjects}.check(*text);
    if (!excess.empty()) throw LoadError(resourcePath + ".json: " + excess);
    // Parsing without exceptions: bad text gives a discarded value, which is then refused as a
    // LoadError like any other fault in the file.
    json j = json::parse(*text, nullptr, false);
    if (j.is_discarded()) throw LoadError(resourcePath + ".json: not valid JSON");
    // Guard against a template that contains itself, and against endless chains of them.
    if (loading_.count(resourcePath)) throw LoadError(resourcePath + ".json: contains itself");
    // Sixteen files may be open at once, an outermost scene included; the seventeenth is refused.
    if (loading_.size() >= kMaxTemplateNesting)
        throw LoadError(resourcePath + ".json: templates nest more than " + std::to_string(kMaxTemplateNesting) +
                        " files deep");
    loading_.insert(resourcePath);
    std::shared_ptr<const ProtoTree> tree;
    try {
        tree = parse(world_, resourcePath + ".json", j, isScene);
    } catch (...) {
        // Without this a refused file would stay marked as open, and the next attempt would
        // wrongly report that it contains itself.
        loading_.erase(resourcePath);
        throw;
    }
    loading_.erase(resourcePath);
    // Reached only on success, so a refused file is read and checked again at the next request.
    cache_[resourcePath] = tree;
    return tree;
}

std::shared_ptr<const ProtoTree> SceneLoader::templateTree(const std::string& path) { return load(path, false); }

std::shared_ptr<const ProtoTree> SceneLoader::sceneTree(const std::string& name) {
    return load("Scenes/" + name, true);
}

SceneLoader::Built SceneLoader::buildObject(World& w, const ProtoObject& p, ObjRef parent, const std::string& name) {
    Built b;
    b.obj = w.createObject(name, parent);
    // The world holds objects through pointers, so this reference survives the growth of its slot
    // list while the children are made.
    GameObject& o = *b.obj;
    o.building_ = true;
    o.tag_ = p.tag;
    // Set before the children are made: attachToParent works out a child's ancestorsActive_ from
    // its parent's state at that moment.
    o.active_ = p.active;
    o.localPosition = p.position;
    o.localScale = p.scale;
    o.localEuler = p.rotation;
    for (auto& pc : p.components) {
        Component* c = o.addComponentOf(*pc.cls);
        c->enabled_ = pc.enabled;
        for (auto& [f, v] : pc.values) f->apply(*c, v);
    }
    for (auto& ch : p.children) b.children.push_back(buildObject(w, ch, b.obj, ch.name));
    return b;
}

namespace {
// Built is private to SceneLoader, so its type comes in as a template parameter. An empty path, a
// reference left empty, gives an empty handle.
template <class B>
ObjRef builtAt(const std::vector<B>& roots, const std::vector<int>& path) {
    if (path.empty()) return {};
    const B* b = &roots[path[0]];
    for (std::size_t i = 1; i < path.size(); ++i) b = &b->children[path[i]];
    return b->obj;
}

}  // namespace

// Walks the parsed and the built tree side by side. The roots are passed along unchanged because
// targets count from them, not from the current object.
void SceneLoader::wireObject(const ProtoObject& p, const Built& b, const std::vector<Built>& roots) {
    GameObject& o = *b.obj;
    for (std::size_t i = 0; i < p.components.size(); ++i) {
        for (auto& r : p.components[i].refs) {
            std::vector<ObjRef> objs;
            for (auto& t : r.targets) objs.push_back(builtAt(roots, t));
            // Relies on components_ having the order of p.components, in which buildObject added
            // them.
            r.field->applyRefs(*o.components_[i], objs);
        }
    }
    for (std::size_t i = 0; i < p.children.size(); ++i) wireObject(p.children[i], b.children[i], roots);
}

void SceneLoader::finishBuilding(const Built& b) {
    if (auto* o = b.obj.get()) o->building_ = false;
    for (auto& c : b.children) finishBuilding(c);
}

std::vector<ObjRef> SceneLoader::build(const ProtoTree& tree, ObjRef parent, const std::string& rootName) {
    std::vector<Built> built;
    // All roots are built before the first is wired, since a reference in a scene may point into
    // another root. A rootName that is not empty replaces the name from the file.
    for (auto& r : tree.roots) built.push_back(buildObject(world_, r, parent, rootName.empty() ? r.name : rootName));
    for (std::size_t i = 0; i < tree.roots.size(); ++i) wireObject(tree.roots[i], built[i], built);
    std::vector<ObjRef> out;
    for (auto& b : built) {
        finishBuilding(b);
        out.push_back(b.obj);
    }
    // Awake once the whole tree is built and wired, in tree order.
    for (auto& r : out) world_.awakeTree(r);
    return out;
}

ObjRef SceneLoader::instantiate(const std::string& path, ObjRef parent) {
    try {
        auto tree = templateTree(path);
        // "Common/Button" becomes an object named "Button(Clone)".
        auto roots = build(*tree, parent, basename(path) + "(Clone)");
        return roots.empty() ? ObjRef{} : roots[0];
    } catch (const LoadError& e) {
        Log::write(std::string("template refused: ") + e.what());
        return {};
    }
}

// World::loadSceneNow asks this before it destroys the old objects, so a refusal here costs
// nothing. The parsed tree stays in the cache, and buildScene then finds it there.
bool SceneLoader::canBuildScene(const std::string& name) {
    try {
        sceneTree(name);
        return true;
    } catch (const LoadError& e) {
        refusal_ = e.what();
        Log::write("scene refused, the current one stays: " + refusal_);
        return false;
    }
}

// Adds the scene's roots to the world without removing anything; loadSceneNow has cleared it
// beforehand. Success leaves refusal_ untouched, so lastRefusal() tells something about this call
// only after false.
bool SceneLoader::buildScene(const std::string& name) {
    try {
        auto tree = sceneTree(name);
        build(*tree, {}, "");
        return true;
    } catch (const LoadError& e) {
        refusal_ = e.what();
        Log::write("scene refused: " + refusal_);
        return false;
    }
}

}  // namespace eng
