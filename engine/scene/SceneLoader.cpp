#include "engine/scene/SceneLoader.h"

#include <functional>
#include <set>

#include "engine/scene/GameObject.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"

namespace eng {
using nlohmann::json;

namespace {

constexpr int kMaxTemplateDepth = 16;

struct PendingRef {
    std::vector<int> objPath;  // the object holding the component
    std::size_t compIndex;
    const FieldInfo* field;
    json value;
    std::string place;
};

std::string basename(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

Vec3 vec3(const json& j, const std::string& place, Vec3 fallback) {
    if (j.is_number()) return {0, 0, j.get<float>()};
    if (!j.is_array() || j.size() < 2 || j.size() > 3)
        throw LoadError(place + ": two or three numbers are expected");
    for (auto& e : j)
        if (!e.is_number()) throw LoadError(place + ": two or three numbers are expected");
    return {j[0].get<float>(), j[1].get<float>(), j.size() > 2 ? j[2].get<float>() : fallback.z};
}

ProtoObject& at(std::vector<ProtoObject>& roots, const std::vector<int>& path) {
    ProtoObject* o = &roots[path[0]];
    for (std::size_t i = 1; i < path.size(); ++i) o = &o->children[path[i]];
    return *o;
}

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
                object(roots[i], tree->roots[i], {static_cast<int>(i)}, "");
        } else {
            tree->roots.resize(1);
            object(j, tree->roots[0], {0}, "");
        }
        for (auto& p : pending_) wire(*tree, p);
        return tree;
    }

private:
    void object(const json& j, ProtoObject& out, const std::vector<int>& path, const std::string& parentPlace) {
        if (!j.is_object()) throw LoadError(file_ + ": " + (parentPlace.empty() ? "root" : parentPlace) + ": an object is expected");
        static const std::set<std::string> keys{"name", "tag", "active", "position", "scale", "rotation",
                                                "template", "components", "children"};
        std::string name = j.contains("name") && j["name"].is_string() ? j["name"].get<std::string>() : "";
        if (j.contains("template")) {
            if (!j["template"].is_string()) throw LoadError(file_ + ": " + parentPlace + ": \"template\" must be a path");
            std::string tpl = j["template"].get<std::string>();
            if (depth_ >= kMaxTemplateDepth) throw LoadError(file_ + ": templates nest too deep at " + tpl);
            auto nested = w_.loader().templateTree(tpl);
            out = nested->roots[0];
            out.name = basename(tpl);
            rebase(out, path);
        }
        if (!name.empty()) out.name = name;
        std::string place = parentPlace.empty() ? out.name : parentPlace + "/" + out.name;
        for (auto& [k, v] : j.items())
            if (!keys.count(k)) throw LoadError(file_ + ": " + place + ": unknown key \"" + k + "\"");
        try {
            if (j.contains("tag")) out.tag = j["tag"].get<std::string>();
            if (j.contains("active")) out.active = j["active"].get<bool>();
        } catch (const json::exception&) {
            throw LoadError(file_ + ": " + place + ": bad \"tag\" or \"active\"");
        }
        if (j.contains("position")) out.position = vec3(j["position"], file_ + ": " + place + ".position", {});
        if (j.contains("scale")) out.scale = vec3(j["scale"], file_ + ": " + place + ".scale", {1, 1, 1});
        if (j.contains("rotation")) out.rotation = vec3(j["rotation"], file_ + ": " + place + ".rotation", {});
        if (j.contains("components")) components(j["components"], out, path, place);
        if (j.contains("children")) {
            if (!j["children"].is_array()) throw LoadError(file_ + ": " + place + ": \"children\" must be a list");
            for (auto& c : j["children"]) {
                auto childPath = path;
                childPath.push_back(static_cast<int>(out.children.size()));
                out.children.emplace_back();
                object(c, out.children.back(), childPath, place);
            }
        }
    }

    void components(const json& list, ProtoObject& out, const std::vector<int>& path, const std::string& place) {
        if (!list.is_array()) throw LoadError(file_ + ": " + place + ": \"components\" must be a list");
        for (auto& cj : list) {
            if (!cj.is_object() || !cj.contains("class") || !cj["class"].is_string())
                throw LoadError(file_ + ": " + place + ": a component needs a \"class\"");
            std::string cname = cj["class"].get<std::string>();
            std::string cplace = place + " (" + cname + ")";
            const ClassInfo* cls = ClassRegistry::find(cname);
            if (!cls) throw LoadError(file_ + ": " + cplace + ": unknown component class \"" + cname + "\"");
            if (!cls->factory) throw LoadError(file_ + ": " + cplace + ": class \"" + cname + "\" cannot be created");
            ProtoComponent pc;
            pc.cls = cls;
            std::size_t index = out.components.size();
            for (auto& [k, v] : cj.items()) {
                if (k == "class") continue;
                if (k == "enabled") {
                    if (!v.is_boolean()) throw LoadError(file_ + ": " + cplace + ".enabled: true or false is expected");
                    pc.enabled = v.get<bool>();
                    continue;
                }
                const FieldInfo* f = cls->findField(k);
                if (!f) throw LoadError(file_ + ": " + cplace + ": unknown field \"" + k + "\"");
                if (f->isReference) {
                    pending_.push_back({path, index, f, v, cplace + "." + k});
                    continue;
                }
                std::string problem = f->check(v);
                if (!problem.empty()) throw LoadError(file_ + ": " + cplace + "." + k + ": " + problem);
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
            if (path == ".") return out;
        }
        while (start <= path.size()) {
            auto end = path.find('/', start);
            std::string part = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
            auto& list = cur ? cur->children : roots;
            int hit = -1;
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
                ref.targets.emplace_back();
                continue;
            }
            auto target = resolve(tree.roots, s, p.place);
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
    int depth_ = 0;
    std::vector<PendingRef> pending_;
};

}  // namespace

struct SceneLoader::Built {
    ObjRef obj;
    std::vector<Built> children;
};

std::shared_ptr<ProtoTree> SceneLoader::parse(World& w, const std::string& file, const json& j, bool isScene) {
    return Parser(w, file, isScene).run(j);
}

std::shared_ptr<const ProtoTree> SceneLoader::load(const std::string& resourcePath, bool isScene) {
    auto it = cache_.find(resourcePath);
    if (it != cache_.end()) return it->second;
    auto text = world_.resources().readBytes(resourcePath, ResourceKind::Json);
    if (!text) throw LoadError(resourcePath + ".json: no such resource");
    json j = json::parse(*text, nullptr, false);
    if (j.is_discarded()) throw LoadError(resourcePath + ".json: not valid JSON");
    // Guard against a template that contains itself.
    if (!loading_.insert(resourcePath).second) throw LoadError(resourcePath + ".json: contains itself");
    std::shared_ptr<const ProtoTree> tree;
    try {
        tree = parse(world_, resourcePath + ".json", j, isScene);
    } catch (...) {
        loading_.erase(resourcePath);
        throw;
    }
    loading_.erase(resourcePath);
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
    GameObject& o = *b.obj;
    o.building_ = true;
    o.tag_ = p.tag;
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
template <class B>
ObjRef builtAt(const std::vector<B>& roots, const std::vector<int>& path) {
    if (path.empty()) return {};
    const B* b = &roots[path[0]];
    for (std::size_t i = 1; i < path.size(); ++i) b = &b->children[path[i]];
    return b->obj;
}

}  // namespace

void SceneLoader::wireObject(const ProtoObject& p, const Built& b, const std::vector<Built>& roots) {
    GameObject& o = *b.obj;
    for (std::size_t i = 0; i < p.components.size(); ++i) {
        for (auto& r : p.components[i].refs) {
            std::vector<ObjRef> objs;
            for (auto& t : r.targets) objs.push_back(builtAt(roots, t));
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
        auto roots = build(*tree, parent, basename(path) + "(Clone)");
        return roots.empty() ? ObjRef{} : roots[0];
    } catch (const LoadError& e) {
        Log::write(std::string("template refused: ") + e.what());
        return {};
    }
}

bool SceneLoader::canBuildScene(const std::string& name) {
    try {
        sceneTree(name);
        return true;
    } catch (const LoadError& e) {
        Log::write(std::string("scene refused, the current one stays: ") + e.what());
        return false;
    }
}

bool SceneLoader::buildScene(const std::string& name) {
    try {
        auto tree = sceneTree(name);
        build(*tree, {}, "");
        return true;
    } catch (const LoadError& e) {
        Log::write(std::string("scene refused: ") + e.what());
        return false;
    }
}

}  // namespace eng
