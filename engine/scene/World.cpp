#include "engine/scene/World.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/Log.h"
#include "engine/scene/SceneLoader.h"

namespace eng {

namespace {
World* g_current = nullptr;
constexpr double kTimeEpsilon = 1e-9;
}  // namespace

struct World::RoutineRec {
    std::uint64_t id = 0;
    std::string name;
    Component* owner = nullptr;
    Routine::Handle h;
    bool running = false;
    bool dead = false;
};

struct World::InvokeRec {
    std::uint64_t seq = 0;
    Component* owner = nullptr;
    std::string name;
    double due = 0;
    double rate = -1;  // < 0: once
    bool dead = false;
};

World::World(std::filesystem::path resourceRoot)
    : resources_(std::move(resourceRoot)), loader_(std::make_unique<SceneLoader>(*this)) {
    slots_.emplace_back();  // slot 0 is never used: a default handle stays empty
    previous_ = g_current;
    g_current = this;
}

World::~World() {
    // Routines first: their frames may refer to components.
    for (auto& r : routines_)
        if (r->h) r->h.destroy();
    routines_.clear();
    invokes_.clear();
    roots_.clear();
    graveyard_.clear();
    components_.clear();
    updaters_.clear();
    pendingStart_.clear();
    slots_.clear();
    if (g_current == this) g_current = previous_;
}

World& World::current() {
    if (!g_current) throw std::logic_error("no world exists");
    return *g_current;
}

World* World::currentOrNull() { return g_current; }

GameObject* World::objectAt(std::uint32_t index, std::uint32_t gen) const {
    if (index == 0 || index >= slots_.size()) return nullptr;
    auto& s = slots_[index];
    if (s.gen != gen || !s.obj || s.obj->destroyed_) return nullptr;
    return s.obj.get();
}

// ---------------------------------------------------------------- objects

ObjRef World::createObject(std::string name, ObjRef parent) {
    std::uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    auto& slot = slots_[index];
    ObjRef ref(index, slot.gen);
    slot.obj = std::make_unique<GameObject>(std::move(name), ref);
    attachToParent(*slot.obj, parent);
    return ref;
}

void World::attachToParent(GameObject& obj, ObjRef parent) {
    auto* p = parent.get();
    obj.parent_ = p ? parent : ObjRef{};
    if (p) p->children_.push_back(obj.ref());
    else roots_.push_back(obj.ref());
    obj.ancestorsActive_ = !p || p->activeInHierarchy();
    obj.refreshBelow();
}

void World::detachFromParent(GameObject& obj) {
    ObjRef self = obj.ref();
    auto eraseFrom = [&](std::vector<ObjRef>& v) {
        auto it = std::find_if(v.begin(), v.end(), [&](const ObjRef& r) {
            return r.index() == self.index() && r.generation() == self.generation();
        });
        if (it != v.end()) v.erase(it);
    };
    if (auto* p = obj.parent_.get()) eraseFrom(p->children_);
    else eraseFrom(roots_);
    obj.parent_ = {};
}

void World::markPersistent(ObjRef obj) {
    auto* o = obj.get();
    if (!o) return;
    if (o->parent_) {
        Vec3 wp = o->worldPosition();
        detachFromParent(*o);
        roots_.push_back(o->ref());
        o->localPosition = wp;
        o->ancestorsActive_ = true;
        o->refreshBelow();
    }
    o->persistent_ = true;
}

void World::collectSubtree(ObjRef root, std::vector<ObjRef>& out, bool includeHidden) const {
    auto* o = root.get();
    if (!o) return;
    if (!includeHidden && !o->activeSelf()) return;
    out.push_back(root);
    for (auto& c : o->children_) collectSubtree(c, out, includeHidden);
}

std::vector<ObjRef> World::allObjects(bool includeHidden) const {
    std::vector<ObjRef> out;
    for (auto& r : roots_) collectSubtree(r, out, includeHidden);
    return out;
}

void World::destroy(ObjRef obj) {
    if (!obj.get()) return;
    destroyNow(obj);
}

void World::destroyNow(ObjRef obj) {
    std::vector<ObjRef> subtree;
    collectSubtree(obj, subtree, true);
    for (auto& r : subtree) {
        auto* o = r.get();
        if (!o || o->destroyed_) continue;
        for (auto& c : o->components_) retireComponent(*c);
    }
    auto* top = obj.get();
    if (!top) return;  // a destroy hook already took it
    detachFromParent(*top);
    for (auto& r : subtree) {
        if (r.index() >= slots_.size()) continue;
        auto& slot = slots_[r.index()];
        if (slot.gen != r.generation() || !slot.obj) continue;
        slot.obj->destroyed_ = true;
        slot.gen++;  // every handle reads empty from now on
        graveyard_.push_back(std::move(slot.obj));
        releasedSlots_.push_back(r.index());
    }
}

// Takes a component out of the game: hooks called, routines and delayed calls cancelled.
void World::retireComponent(Component& c) {
    if (c.destroyed_) return;
    bool wasAwake = c.awoken_;
    if (c.enableNotified_) {
        c.enableNotified_ = false;
        c.onDisable();
    }
    c.destroyed_ = true;
    stopRoutines(c, nullptr);
    cancelInvokes(c, nullptr);
    if (wasAwake) c.onDestroy();
}

void World::destroyComponent(Component* c) {
    if (!c || c->destroyed_) return;
    retireComponent(*c);
    lonelyDestroyed_.push_back(c->owner_);
}

// ---------------------------------------------------------------- activation and awake

void World::registerComponent(Component& c) {
    c.serial_ = nextSerial_++;
    components_.push_back(&c);
    if (c.info().hasUpdate) updaters_.push_back(&c);
}

void World::wakeComponents(GameObject& o) {
    // Index loop: a hook may add components to this object.
    for (std::size_t i = 0; i < o.components().size(); ++i) {
        Component* c = o.components()[i].get();
        if (c->isDestroyed()) continue;
        if (!o.activeInHierarchy()) return;
        if (!c->awoken_) {
            c->awoken_ = true;
            pendingStart_.push_back(c);
            c->awake();
        }
        if (c->isDestroyed() || !o.activeInHierarchy()) continue;
        if (c->enabled_ && !c->enableNotified_) {
            c->enableNotified_ = true;
            c->onEnable();
        }
    }
}

void World::awakeTree(ObjRef root) {
    std::vector<ObjRef> objs;
    collectSubtree(root, objs, false);
    for (auto& r : objs) {
        auto* o = r.get();
        if (o && o->activeInHierarchy()) wakeComponents(*o);
    }
}

void World::activationChanged(GameObject& obj, bool wasActive) {
    bool nowActive = obj.activeInHierarchy();
    if (wasActive == nowActive) return;
    std::vector<ObjRef> objs;
    if (nowActive) {
        collectSubtree(obj.ref(), objs, false);
        for (auto& r : objs) {
            auto* o = r.get();
            if (o && o->activeInHierarchy()) wakeComponents(*o);
        }
        return;
    }
    // Deactivated: its own subtree (children with their own flag off were already inactive).
    objs.clear();
    objs.push_back(obj.ref());
    for (auto& c : obj.children_) collectSubtree(c, objs, false);
    for (auto& r : objs) {
        auto* o = r.get();
        if (!o) continue;
        for (std::size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            if (c->destroyed_) continue;
            stopRoutines(*c, nullptr);
            if (c->enableNotified_) {
                c->enableNotified_ = false;
                c->onDisable();
            }
        }
    }
}

void World::componentEnableChanged(Component& c) {
    auto* o = c.owner_.get();
    if (!o || !o->activeInHierarchy() || !c.awoken_ || c.destroyed_) return;
    if (c.enabled_ && !c.enableNotified_) {
        c.enableNotified_ = true;
        c.onEnable();
    } else if (!c.enabled_ && c.enableNotified_) {
        c.enableNotified_ = false;
        c.onDisable();
    }
}

// ---------------------------------------------------------------- finding

ObjRef World::findByName(const std::string& name, bool includeHidden) const {
    for (auto& r : allObjects(includeHidden)) {
        auto* o = r.get();
        if (o && o->name() == name && (includeHidden || o->activeInHierarchy())) return r;
    }
    return {};
}

ObjRef World::find(const std::string& nameOrPath) const {
    auto slash = nameOrPath.find('/');
    if (slash == std::string::npos) return findByName(nameOrPath, false);
    std::string first = nameOrPath.substr(0, slash);
    std::string rest = nameOrPath.substr(slash + 1);
    for (auto& r : roots_) {
        auto* o = r.get();
        if (!o || o->name() != first || !o->activeSelf()) continue;
        ObjRef hit = o->findChild(rest);
        if (auto* h = hit.get(); h && h->activeInHierarchy()) return hit;
    }
    return {};
}

ObjRef World::findWithTag(const std::string& tag, bool includeHidden) const {
    for (auto& r : allObjects(includeHidden)) {
        auto* o = r.get();
        if (o && o->tag() == tag && (includeHidden || o->activeInHierarchy())) return r;
    }
    return {};
}

std::vector<ObjRef> World::findAllWithTag(const std::string& tag, bool includeHidden) const {
    std::vector<ObjRef> out;
    for (auto& r : allObjects(includeHidden)) {
        auto* o = r.get();
        if (o && o->tag() == tag && (includeHidden || o->activeInHierarchy())) out.push_back(r);
    }
    return out;
}

// ---------------------------------------------------------------- templates and scenes

ObjRef World::instantiate(const std::string& templatePath, ObjRef parent) {
    return loader_->instantiate(templatePath, parent);
}

void World::loadScene(const std::string& name) {
    // An empty name is a caller's slip, not a wish to stay: a load already asked for stands.
    if (name.empty()) return Log::write("scene load without a scene name ignored");
    pendingScene_ = name;
}

bool World::loadSceneNow(const std::string& name) {
    // A scene that is missing or refused leaves the player where they are, not in an
    // emptied world; the loader has written why.
    if (!loader_->canBuildScene(name)) return false;
    // Everything that is not persistent goes; persistent objects keep their routines.
    auto roots = roots_;
    for (auto& r : roots) {
        auto* o = r.get();
        if (o && !o->persistent_) destroyNow(r);
    }
    releaseGraveyard();
    activeScene_ = name;
    Log::trace("scene " + name);
    if (loader_->buildScene(name)) return true;
    // Everything else is gone already: without this scene there is nothing left to play.
    fail("the scene " + name + " could not be loaded (" + loader_->lastRefusal() + ")");
    return false;
}

void World::fail(const std::string& why) {
    Log::write("cannot go on: " + why);
    if (failure_.empty()) failure_ = why;
    quitRequested_ = true;
}

// ---------------------------------------------------------------- messages

bool World::callMember(Component& c, const std::string& name, const Arg& arg) {
    const auto* members = c.info().findMembers(name);
    if (!members) return false;
    ArgKind kind = argKindOf(arg);
    const Member* pick = nullptr;
    // Exact parameter kind first; "no argument" reaches a string-array handler as the empty
    // array; an argument for a member without parameter is dropped, as buttons expect.
    for (auto& m : *members)
        if (m.param == kind) { pick = &m; break; }
    if (!pick && kind == ArgKind::None)
        for (auto& m : *members)
            if (m.param == ArgKind::Args) { pick = &m; break; }
    if (!pick)
        for (auto& m : *members)
            if (m.param == ArgKind::None) { pick = &m; break; }
    if (!pick) {
        Log::write("member " + c.info().name + "." + name + " takes " + argKindName(members->front().param) +
                   ", was given " + argKindName(kind));
        return true;
    }
    Arg actual = (kind == ArgKind::None && pick->param == ArgKind::Args) ? Arg(Args{}) : arg;
    if (pick->isRoutine) {
        auto* w = World::currentOrNull();
        if (w) w->startRoutine(c, pick->routine(c, actual), name);
    } else {
        pick->call(c, actual);
    }
    return true;
}

bool World::sendMessage(ObjRef obj, const std::string& name, const Arg& arg) {
    auto* o = obj.get();
    if (!o) {
        Log::write("SendMessage " + name + ": no target object");
        return false;
    }
    if (!o->activeInHierarchy()) {
        Log::write("SendMessage " + name + " to inactive object " + o->name() + " is dropped");
        return false;
    }
    // Copy the list: a handler may add or destroy components.
    std::vector<Component*> comps;
    for (auto& c : o->components_) comps.push_back(c.get());
    bool any = false;
    for (auto* c : comps) {
        if (c->destroyed_) continue;
        if (callMember(*c, name, arg)) any = true;
    }
    if (!any) Log::write("SendMessage " + name + " has no receiver on " + o->name());
    return any;
}

// ---------------------------------------------------------------- routines

RoutineHandle World::startRoutine(Component& owner, Routine r, std::string name) {
    auto h = r.release();
    if (!h) return {};
    auto* o = owner.owner_.get();
    if (owner.destroyed_ || !o || !o->activeInHierarchy()) {
        Log::write("routine " + name + " not started: its object is inactive");
        h.destroy();
        return {};
    }
    auto rec = std::make_unique<RoutineRec>();
    rec->id = nextRoutineId_++;
    rec->name = std::move(name);
    rec->owner = &owner;
    rec->h = h;
    RoutineRec& ref = *rec;
    routines_.push_back(std::move(rec));
    resumeRoutine(ref);  // the first step runs inside the starter's call
    return RoutineHandle{ref.id};
}

namespace {
// Why a routine started by name did not start: no such name, a name that is no routine, or a
// routine that takes another kind of argument than the one given.
std::string refusedRoutineLine(const std::string& cls, const std::string& name, const std::vector<Member>* members,
                               ArgKind given) {
    const Member* routine = nullptr;
    if (members)
        for (auto& m : *members)
            if (m.isRoutine) { routine = &m; break; }
    if (!routine) return "routine " + name + " not found on " + cls;
    return "routine " + cls + "." + name + " takes " + argKindName(routine->param) + ", was given " +
           argKindName(given) + "; not started";
}
}  // namespace

RoutineHandle World::startRoutineByName(Component& owner, const std::string& name, const Arg& arg) {
    const auto* members = owner.info().findMembers(name);
    const Member* pick = nullptr;
    if (members) {
        ArgKind kind = argKindOf(arg);
        for (auto& m : *members)
            if (m.isRoutine && m.param == kind) { pick = &m; break; }
        if (!pick)
            for (auto& m : *members)
                if (m.isRoutine && (m.param == ArgKind::None || kind == ArgKind::None)) { pick = &m; break; }
    }
    if (!pick) {
        Log::write(refusedRoutineLine(owner.info().name, name, members, argKindOf(arg)));
        return {};
    }
    auto* o = owner.owner_.get();
    if (owner.destroyed_ || !o || !o->activeInHierarchy()) {
        Log::write("routine " + name + " not started: its object is inactive");
        return {};
    }
    return startRoutine(owner, pick->routine(owner, arg), name);
}

void World::resumeRoutine(RoutineRec& r) {
    // Records are held by pointer and erased only at the end of the routine pass, so `r`
    // stays valid while the step runs, whatever the step starts or stops.
    r.running = true;
    r.h.promise().wait = {};
    runningRoutines_.push_back(r.id);
    r.h.resume();
    runningRoutines_.pop_back();
    r.running = false;
    if (r.h.done() || r.dead) killRoutine(r);
    else r.h.promise().wait.afterFrame = frame_;
}

void World::killRoutine(RoutineRec& r) {
    r.dead = true;
    if (r.running) return;  // its own step is on the stack; finished after it returns
    if (r.h) {
        auto h = r.h;
        r.h = nullptr;
        h.destroy();
    }
}

void World::stopRoutines(Component& owner, const std::string* name) {
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        auto& r = *routines_[i];
        if (r.dead || r.owner != &owner) continue;
        if (name && r.name != *name) continue;
        killRoutine(r);
    }
}

void World::stopRoutinesExcept(Component& owner, RoutineHandle keep) {
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        auto& r = *routines_[i];
        if (r.dead || r.owner != &owner || r.id == keep.id) continue;
        killRoutine(r);
    }
}

RoutineHandle World::currentRoutine() const {
    return runningRoutines_.empty() ? RoutineHandle{} : RoutineHandle{runningRoutines_.back()};
}

const Component* World::routineOwner(RoutineHandle h) const {
    for (auto& r : routines_)
        if (r->id == h.id && !r->dead) return r->owner;
    return nullptr;
}

void World::stopRoutine(RoutineHandle h) {
    for (std::size_t i = 0; i < routines_.size(); ++i)
        if (routines_[i]->id == h.id && !routines_[i]->dead) killRoutine(*routines_[i]);
}

bool World::routineRunning(std::uint64_t id) const {
    for (auto& r : routines_)
        if (r->id == id) return !r->dead;
    return false;
}

std::size_t World::runningRoutineCount() const {
    std::size_t n = 0;
    for (auto& r : routines_) n += r->dead ? 0 : 1;
    return n;
}

bool World::waitOver(const RoutineRec& r) const {
    const auto& w = r.h.promise().wait;
    if (frame_ <= w.afterFrame) return false;
    switch (w.kind) {
        case WaitSpec::Kind::None:
        case WaitSpec::Kind::Frame: return true;
        case WaitSpec::Kind::Seconds: return time_ + kTimeEpsilon >= w.until;
        case WaitSpec::Kind::Until: return !w.condition || w.condition();
        case WaitSpec::Kind::Routine: return !routineRunning(w.routineId);
    }
    return true;
}

void World::routinePass() {
    // Only routines that existed when the pass began; later ones wait for the next frame.
    // The list's memory is kept from frame to frame (taken, so a nested pass gets its own).
    std::vector<RoutineRec*> snapshot = std::move(routineSnapshot_);
    snapshot.clear();
    for (auto& r : routines_)
        if (!r->dead) snapshot.push_back(r.get());
    bool anyDead = false;
    for (auto* rec : snapshot) {
        if (!rec->dead && waitOver(*rec)) resumeRoutine(*rec);
        anyDead = anyDead || rec->dead;
    }
    if (anyDead || snapshot.size() != routines_.size())
        std::erase_if(routines_, [](const std::unique_ptr<RoutineRec>& r) { return r->dead && !r->running; });
    routineSnapshot_ = std::move(snapshot);
}

// ---------------------------------------------------------------- delayed calls

void World::invoke(Component& owner, const std::string& name, double delay, double rate) {
    if (owner.destroyed_) return;
    auto rec = std::make_unique<InvokeRec>();
    rec->seq = nextInvokeSeq_++;
    rec->owner = &owner;
    rec->name = name;
    rec->due = time_ + std::max(0.0, delay);
    rec->rate = rate;
    invokes_.push_back(std::move(rec));
}

void World::cancelInvokes(Component& owner, const std::string* name) {
    for (auto& r : invokes_)
        if (r->owner == &owner && (!name || r->name == *name)) r->dead = true;
}

bool World::isInvoking(const Component& owner, const std::string* name) const {
    for (auto& r : invokes_)
        if (!r->dead && r->owner == &owner && (!name || r->name == *name)) return true;
    return false;
}

void World::invokePass() {
    std::vector<InvokeRec*> due;
    for (auto& r : invokes_)
        if (!r->dead && r->due <= time_ + kTimeEpsilon) due.push_back(r.get());
    std::stable_sort(due.begin(), due.end(), [](const InvokeRec* a, const InvokeRec* b) {
        return a->due != b->due ? a->due < b->due : a->seq < b->seq;
    });
    for (auto* r : due) {
        if (r->dead) continue;
        Component* c = r->owner;
        std::string name = r->name;
        if (r->rate > 0) r->due += r->rate;
        else r->dead = true;
        const auto* members = c->info().findMembers(name);
        const Member* pick = nullptr;
        if (members)
            for (auto& m : *members)
                if (m.param == ArgKind::None && !m.isRoutine) { pick = &m; break; }
        if (!pick) {
            // A name whose members all take an argument does nothing.
            Log::write("Invoke " + name + ": no member without argument on " + c->info().name);
            continue;
        }
        pick->call(*c, Arg{});
    }
    std::erase_if(invokes_, [](const std::unique_ptr<InvokeRec>& r) { return r->dead; });
}

// ---------------------------------------------------------------- the frame

int World::addFrameHook(std::function<void(double)> hook) {
    frameHooks_.emplace_back(nextFrameHook_, std::move(hook));
    return nextFrameHook_++;
}

void World::removeFrameHook(int id) {
    for (auto& h : frameHooks_)
        if (h.first == id) h.second = nullptr;  // erased after the frame's hooks have run
    if (!runningHooks_) std::erase_if(frameHooks_, [](auto& h) { return !h.second; });
}

void World::startPass() {
    std::vector<Component*> later;
    for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i];
        if (c->destroyed_ || c->started_) continue;
        if (!c->isActiveAndEnabled()) {
            later.push_back(c);
            continue;
        }
        c->started_ = true;
        c->start();
    }
    pendingStart_ = std::move(later);
}

void World::updatePass() {
    // Index loops: an update may add components and hooks; those added now wait for the next
    // frame (a new component is not started yet).
    // Components live apart on the heap: the one a few places ahead is fetched while this one
    // runs, so the walk is not held up by each one's memory.
    constexpr std::size_t kAhead = 4;
    for (std::size_t i = 0; i < updaters_.size(); ++i) {
        if (i + kAhead < updaters_.size()) __builtin_prefetch(updaters_[i + kAhead]);
        Component* c = updaters_[i];
        if (c->destroyed_ || !c->started_ || !c->isActiveAndEnabled()) continue;
        c->update();
    }
    runningHooks_ = true;
    const std::size_t hooks = frameHooks_.size();
    for (std::size_t i = 0; i < hooks; ++i) {
        // Copied for the call: a hook may add hooks, which moves the list.
        if (frameHooks_[i].second) {
            auto hook = frameHooks_[i].second;
            hook(deltaTime_);
        }
    }
    runningHooks_ = false;
    std::erase_if(frameHooks_, [](auto& h) { return !h.second; });
}

void World::releaseGraveyard() {
    if (graveyard_.empty() && componentGraveyard_.empty()) return;
    // Drop the component pointers first, then the objects' memory.
    std::erase_if(components_, [](Component* c) { return c->destroyed_; });
    std::erase_if(updaters_, [](Component* c) { return c->destroyed_; });
    std::erase_if(pendingStart_, [](Component* c) { return c->destroyed_; });
    std::erase_if(invokes_, [](const std::unique_ptr<InvokeRec>& r) { return r->dead; });
    componentGraveyard_.clear();  // before their objects: a component never outlives its host
    graveyard_.clear();
    for (auto i : releasedSlots_) freeSlots_.push_back(i);
    releasedSlots_.clear();
}

void World::endOfFrame() {
    // Components destroyed alone (not with their object) leave their object's list here.
    for (auto& ref : lonelyDestroyed_) {
        auto* o = ref.get();
        if (!o) continue;
        for (auto& c : o->components_)
            if (c->destroyed_) componentGraveyard_.push_back(std::move(c));
        std::erase_if(o->components_, [](const std::unique_ptr<Component>& c) { return !c; });
    }
    lonelyDestroyed_.clear();
    releaseGraveyard();
    if (!pendingScene_.empty()) {
        std::string name = std::move(pendingScene_);
        pendingScene_.clear();
        loadSceneNow(name);
    }
}

void World::step() { step(fixedStep_); }

void World::step(double dt) {
    World* prev = g_current;
    g_current = this;
    ++frame_;
    runTime_ += dt;
    const bool wasPaused = paused_;
    deltaTime_ = wasPaused ? 0 : dt;
    time_ += deltaTime_;
    inInput_ = true;
    if (inputHook_) inputHook_();
    inInput_ = false;
    // A frame that began paused stays without game passes, even when it resumed meanwhile:
    // its clock did not move.
    if (!paused_ && !wasPaused) gamePasses();
    if (renderHook_) renderHook_();
    g_current = prev ? prev : this;
}

void World::gamePasses() {
    startPass();
    updatePass();
    routinePass();
    invokePass();
    endOfFrame();
}

void World::runFrames(int n) {
    for (int i = 0; i < n; ++i) step();
}

void World::runSeconds(double s) {
    double end = runTime_ + s;
    while (runTime_ + kTimeEpsilon < end) step();
}

void World::pause(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    if (paused && inInput_) {
        // Paused during a frame's input (a play script): the clock stands from this frame on.
        time_ -= deltaTime_;
        deltaTime_ = 0;
    }
    Log::trace(paused ? "paused" : "resumed");
    if (pauseHook_) pauseHook_(paused);
    auto comps = components_;
    for (auto* c : comps)
        if (!c->destroyed_ && c->awoken_) c->onApplicationPause(paused);
}

void World::quit() {
    auto comps = components_;
    for (auto* c : comps)
        if (!c->destroyed_ && c->awoken_) c->onApplicationQuit();
}

}  // namespace eng
