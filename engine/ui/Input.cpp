/*
 * Turns queued taps and wheel turns into OnClick messages and scrolling. Queued points are virtual
 * pixels relative to the interface camera; delivery adds the camera's position, because collider
 * and clip boxes are in world coordinates. Targets are looked up afresh for each event, so a
 * handler's changes count for the next one. Delivery runs from the world's input hook once
 * install() has been called.
 */
#include "engine/ui/Input.h"

#include "engine/scene/Log.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiScan.h"

namespace eng {
namespace {

Input* g_current = nullptr;
constexpr float kWheelStep = 40;  // virtual pixels a wheel notch scrolls: about two lines

bool hasClickHandler(const GameObject& o) {
    for (auto& c : o.components())
        if (!c->isDestroyed() && c->info().findMembers("OnClick")) return true;
    return false;
}

}  // namespace

Input::Input(World& world, ViewMapping screen) : world_(world), screen_(screen), previous_(g_current) {
    g_current = this;
}

Input::~Input() {
    // The hook captures this object, so the world must drop it before the object is gone.
    if (installed_) world_.setInputHook({});
    if (g_current == this) g_current = previous_;
}

Input* Input::current() { return g_current; }

void Input::install() {
    world_.setInputHook([this] { deliver(); });
    installed_ = true;
}

void Input::pressScreen(Vec2 pixels) { queue_.push_back({screen_.toVirtual(pixels)}); }

void Input::pressVirtual(Vec2 point) { queue_.push_back({point}); }

void Input::wheelVirtual(Vec2 point, float notches) { queue_.push_back({point, notches}); }

bool Input::tapObject(ObjRef obj) {
    auto* o = obj.get();
    auto* box = o ? o->getComponent<BoxCollider>() : nullptr;
    if (!box) {
        Log::write("tap: " + (o ? o->name() + " has no collider" : std::string("no object")));
        return false;
    }
    ViewRect r = colliderBox(*box);
    Vec3 camera = UiScan::collidersOf(world_).camera;
    // Delivery adds the camera back, so it is taken off here: a collider at x 500 with the camera
    // at 300 queues 200. The press is still hit-tested, so a collider on top of this one takes it.
    queue_.push_back({{r.x - camera.x, r.y - camera.y}});
    return true;
}

void Input::deliver() {
    // A paused game takes no taps; those queued wait for the game to come back.
    if (world_.paused()) return;
    std::deque<Event> batch;
    // A click handler may queue more presses during the loop; they go into the emptied queue_ and
    // leave this iteration valid.
    batch.swap(queue_);
    for (auto& e : batch) {
        if (e.notches != 0) deliverWheel(e.point, e.notches);
        else deliverOne(e.point);
    }
}

void Input::deliverOne(Vec2 point) {
    Vec3 camera{};
    ObjRef hit = hitTest(world_, point, &camera);
    // The press is recorded before the message goes out, so a handler reads its own press, and it
    // is recorded even when nothing is hit.
    pressed_ = true;
    lastScreen_ = screen_.toDevice(point);
    lastWorld_ = {point.x + camera.x, point.y + camera.y, camera.z};
    if (auto* o = hit.get(); o && hasClickHandler(*o)) world_.sendMessage(hit, "OnClick");
}

// The last shown view in tree order is the one drawn on top.
void Input::deliverWheel(Vec2 point, float notches) {
    Vec3 camera = UiScan::collidersOf(world_).camera;
    Vec2 p{point.x + camera.x, point.y + camera.y};
    ScrollView* top = nullptr;
    for (auto& obj : world_.allObjects(false)) {
        auto* view = obj->getComponent<ScrollView>();
        ViewRect box;
        if (view && view->isActiveAndEnabled() && view->clipBox(box) && contains(box, p)) top = view;
    }
    // Positive notches lower the offset toward 0: two notches call scrollBy(-80).
    if (top) top->scrollBy(-notches * kWheelStep);
}

ObjRef Input::hitTest(const World& world, Vec2 point, Vec3* camera) {
    UiScan scan = UiScan::collidersOf(world);
    if (camera) *camera = scan.camera;
    Vec2 p{point.x + scan.camera.x, point.y + scan.camera.y};
    const ColliderEntry* best = nullptr;
    for (auto& e : scan.colliders) {
        if (!contains(e.box, p) || (e.context.clipped && !contains(e.context.clip, p))) continue;
        if (!best || best->order < e.order) best = &e;
    }
    return best ? best->collider->gameObject() : ObjRef{};
}

}  // namespace eng
