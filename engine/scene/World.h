#pragma once
// The world: every scene object, the frame loop and clock, routines, delayed calls, scenes
// and templates. One world is current at a time; handles resolve against it.
//
// One frame, always in this order: clock, input, start pass, update pass, routines whose
// waits are over (in start order), delayed calls that are due (by due time, then arming
// order), end of frame (memory of destroyed objects released, then a pending scene load),
// render.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/ClassInfo.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Random.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Routine.h"

namespace eng {

class SceneLoader;

class World {
public:
    explicit World(std::filesystem::path resourceRoot = CASEFILE_RESOURCE_DIR);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& current();
    static World* currentOrNull();

    // Objects.
    ObjRef createObject(std::string name, ObjRef parent = {});
    void destroy(ObjRef obj);
    void destroyComponent(Component* c);
    // Keeps the object (moved to the roots if it had a parent) across scene loads.
    void markPersistent(ObjRef obj);
    GameObject* objectAt(std::uint32_t index, std::uint32_t gen) const;

    // Finding. By name: the first shown object of that name (a name with "/" is a path from
    // a shown root). By tag: shown objects only unless includeHidden. Tree order.
    ObjRef find(const std::string& nameOrPath) const;
    ObjRef findWithTag(const std::string& tag, bool includeHidden = false) const;
    std::vector<ObjRef> findAllWithTag(const std::string& tag, bool includeHidden = false) const;
    ObjRef findByName(const std::string& name, bool includeHidden) const;
    const std::vector<ObjRef>& roots() const { return roots_; }
    // Every live object in tree order (roots in creation order, then depth first).
    std::vector<ObjRef> allObjects(bool includeHidden = true) const;

    // Resources, templates and scenes.
    Resources& resources() { return resources_; }
    const Resources& resources() const { return resources_; }
    // A copy of the template at the resource path, named after it with "(Clone)"; empty on
    // a missing or refused template (with a log line naming the file and the place).
    ObjRef instantiate(const std::string& templatePath, ObjRef parent = {});
    // Loads at the end of the frame; the last request of a frame wins.
    void loadScene(const std::string& name);
    const std::string& activeScene() const { return activeScene_; }
    const std::string& pendingScene() const { return pendingScene_; }
    // Builds a scene at once (start-up and tests); false when the file is refused.
    bool loadSceneNow(const std::string& name);
    SceneLoader& loader() { return *loader_; }

    // Messages: every component of the object with a member of that name; false (and one log
    // line) when none has it. An inactive object receives nothing.
    bool sendMessage(ObjRef obj, const std::string& name, const Arg& arg = {});

    // The frame.
    void step();                 // one frame of the fixed step
    void step(double dt);        // one frame of the given length
    void runFrames(int n);
    void runSeconds(double s);   // frames of the fixed step until s seconds of run time have passed
    // Game time: stands while the game is paused. Every wait, tween and delayed call counts it.
    double time() const { return time_; }
    // Run time: every frame stepped, paused or not (what a play script's times count).
    double runTime() const { return runTime_; }
    double deltaTime() const { return deltaTime_; }
    std::uint64_t frameCount() const { return frame_; }
    void setFixedStep(double dt) { fixedStep_ = dt; }
    double fixedStep() const { return fixedStep_; }
    Random& random() { return random_; }

    // Hooks of the backends: input delivery (step 2), work after the update pass that is not
    // a component (the silent mixer's clock), and rendering (step 8).
    void setInputHook(std::function<void()> hook) { inputHook_ = std::move(hook); }
    void setRenderHook(std::function<void()> hook) { renderHook_ = std::move(hook); }
    int addFrameHook(std::function<void(double dt)> hook);
    void removeFrameHook(int id);

    // The game loses or regains the player (the window's focus, a play script). While paused
    // the game's clock stands: a frame runs only the input hook (so a play script can resume;
    // queued presses wait) and the render hook, and nothing of the game advances. Every
    // component and the pause hook hear of each change once; asking for the state it is
    // already in does nothing.
    void pause(bool paused);
    bool paused() const { return paused_; }
    void setPauseHook(std::function<void(bool)> hook) { pauseHook_ = std::move(hook); }
    void quit();
    bool quitRequested() const { return quitRequested_; }
    void requestQuit() { quitRequested_ = true; }
    // The game cannot go on (a table it needs is missing, a scene was refused): quits, and the
    // program tells what is missing and ends with a failure code. The first reason is kept.
    void fail(const std::string& why);
    const std::string& failure() const { return failure_; }

    // Routines (used by Component).
    RoutineHandle startRoutine(Component& owner, Routine r, std::string name);
    RoutineHandle startRoutineByName(Component& owner, const std::string& name, const Arg& arg);
    void stopRoutines(Component& owner, const std::string* name);
    void stopRoutine(RoutineHandle h);
    bool routineRunning(std::uint64_t id) const;
    // The routine whose step is running innermost, or none outside every routine step.
    RoutineHandle currentRoutine() const;
    const Component* routineOwner(RoutineHandle h) const;  // null when it is not running
    // Stops the component's routines except `keep` (a routine stopping the others from its step).
    void stopRoutinesExcept(Component& owner, RoutineHandle keep);
    std::size_t runningRoutineCount() const;

    // Delayed calls (used by Component).
    void invoke(Component& owner, const std::string& name, double delay, double rate);
    void cancelInvokes(Component& owner, const std::string* name);
    bool isInvoking(const Component& owner, const std::string* name) const;

    // Calls a member of one component by name with an argument; false when it has none.
    static bool callMember(Component& c, const std::string& name, const Arg& arg);

    // Used by GameObject and the loader.
    void activationChanged(GameObject& obj, bool wasActive);
    void awakeTree(ObjRef root);
    void registerComponent(Component& c);
    void componentEnableChanged(Component& c);
    void detachFromParent(GameObject& obj);
    void attachToParent(GameObject& obj, ObjRef parent);

private:
    struct Slot {
        std::unique_ptr<GameObject> obj;
        std::uint32_t gen = 1;
    };
    struct RoutineRec;
    struct InvokeRec;

    void wakeComponents(GameObject& o);
    void collectSubtree(ObjRef root, std::vector<ObjRef>& out, bool includeHidden) const;
    void destroyNow(ObjRef obj);
    void retireComponent(Component& c);
    void startPass();
    void updatePass();
    void routinePass();
    void invokePass();
    void endOfFrame();
    void gamePasses();
    void releaseGraveyard();
    void resumeRoutine(RoutineRec& r);
    void killRoutine(RoutineRec& r);
    bool waitOver(const RoutineRec& r) const;

    Resources resources_;
    std::unique_ptr<SceneLoader> loader_;
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<std::uint32_t> releasedSlots_;
    std::vector<ObjRef> roots_;
    std::vector<std::unique_ptr<GameObject>> graveyard_;
    std::vector<std::unique_ptr<Component>> componentGraveyard_;
    std::vector<ObjRef> lonelyDestroyed_;
    std::vector<Component*> components_;      // creation order
    std::vector<Component*> updaters_;        // those whose class has an update, creation order
    std::vector<Component*> pendingStart_;
    std::uint64_t nextSerial_ = 1;

    std::vector<std::unique_ptr<RoutineRec>> routines_;  // start order
    std::vector<RoutineRec*> routineSnapshot_;
    std::uint64_t nextRoutineId_ = 1;
    std::vector<std::uint64_t> runningRoutines_;  // routines whose step is on the stack, innermost last
    std::vector<std::unique_ptr<InvokeRec>> invokes_;
    std::uint64_t nextInvokeSeq_ = 1;

    std::string activeScene_;
    std::string pendingScene_;
    double time_ = 0;
    double runTime_ = 0;
    bool paused_ = false;
    bool inInput_ = false;  // the input hook is running
    double deltaTime_ = 0;
    double fixedStep_ = 1.0 / 60.0;
    std::uint64_t frame_ = 0;
    Random random_;
    std::function<void()> inputHook_;
    std::function<void()> renderHook_;
    std::function<void(bool)> pauseHook_;
    std::vector<std::pair<int, std::function<void(double)>>> frameHooks_;
    int nextFrameHook_ = 1;
    bool runningHooks_ = false;
    bool quitRequested_ = false;
    std::string failure_;
    World* previous_ = nullptr;
};

inline World& world() { return World::current(); }

}  // namespace eng
