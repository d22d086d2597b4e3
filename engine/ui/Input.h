#pragma once
// Taps. Presses are queued (in screen pixels or virtual interface pixels) and delivered one
// at a time in the input step of the frame: each is hit-tested at delivery against the
// colliders enabled on shown objects, topmost first (panel depth, then widget depth, then
// later in the tree), and the one collider hit gets the message "OnClick". So a full-screen
// blocker swallows taps, and a press on a button hidden by an earlier press of the same
// frame reaches nothing. The last press's position is kept in screen and interface-world
// coordinates (virtual pixels plus the interface camera's position). Mouse-wheel turns are
// queued with the presses and delivered in the same order: each moves the topmost shown
// ScrollView whose box holds the pointer.
#include <deque>

#include "engine/scene/World.h"
#include "engine/ui/ViewMapping.h"

namespace eng {

class Input {
public:
    // `screen` maps virtual pixels to screen pixels (the window's device, or 540 x 959).
    explicit Input(World& world, ViewMapping screen = ViewMapping(int(kVirtualWidth), int(kVirtualHeight)));
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // The input of the current run (the last one made that still lives), or null.
    static Input* current();

    // Delivers presses at frame step 2.
    void install();
    void setScreenMapping(const ViewMapping& m) { screen_ = m; }

    void pressScreen(Vec2 pixels);   // top-left origin, y down
    void pressVirtual(Vec2 point);   // centre origin, y up
    // A press at the centre of the object's collider; false (with a log line) when it has none.
    bool tapObject(ObjRef obj);
    // Wheel turns at a virtual point; positive notches (the wheel turned away from the
    // player) go back toward the start of the content.
    void wheelVirtual(Vec2 point, float notches);
    std::size_t pending() const { return queue_.size(); }
    // Where the last queued press lands on the screen (top-left origin, y down).
    Vec2 lastPressOnScreen() const { return queue_.empty() ? Vec2{} : screen_.toDevice(queue_.back().point); }

    // Delivers the presses queued so far; presses queued meanwhile wait for the next frame,
    // and all of them wait while the game is paused.
    void deliver();
    // The object whose collider is topmost at a virtual point, or empty.
    static ObjRef hitTest(const World& world, Vec2 point, Vec3* camera = nullptr);

    bool hasPressed() const { return pressed_; }
    Vec2 lastScreenPosition() const { return lastScreen_; }
    Vec3 lastWorldPosition() const { return lastWorld_; }

private:
    struct Event {
        Vec2 point;        // virtual
        float notches = 0;  // 0: a press
    };
    void deliverOne(Vec2 point);
    void deliverWheel(Vec2 point, float notches);

    World& world_;
    ViewMapping screen_;
    std::deque<Event> queue_;
    Vec2 lastScreen_{};
    Vec3 lastWorld_{};
    bool pressed_ = false;
    bool installed_ = false;
    Input* previous_ = nullptr;
};

}  // namespace eng
