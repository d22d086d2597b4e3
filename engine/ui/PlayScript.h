#pragma once
// A scripted play for headless runs and tests: timed taps and waits for a label's text.
// One step per line; blank lines and lines starting with '#' are skipped.
//
//   at 1.5 tap Root/Window/Button      a tap on the object's collider, once the run's clock >= 1.5
//   at 2 tap 270 480                   a tap at a screen point (pixels, top-left origin)
//   at 3 pause / at 4 resume           the game loses and regains the player, as when the
//                                      window loses focus or is minimised and comes back
//   wait-label Root/Lbl "text" 10      wait until that label shows exactly "text"; the run
//                                      fails if it does not within 10 s
//
// Times count the run's clock (World::runTime): every frame stepped, paused or not. The game's
// clock stands while paused, so a resume could never come if times counted it; without a
// pause the two clocks read the same.
//
// An object path starts with a root's name and may be quoted when it holds spaces; texts
// are quoted, with \" \\ and \n escapes. Steps run in order: a tap whose time has passed
// when it is reached (after a wait) runs at once.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/World.h"

namespace eng {

class Input;

struct PlayStep {
    enum class Kind { TapObject, TapPoint, WaitLabel, Pause, Resume };
    Kind kind = Kind::TapObject;
    int line = 0;
    double at = 0;          // taps, pause and resume
    std::string path;       // TapObject, WaitLabel
    Vec2 point{};           // TapPoint
    std::string text;       // WaitLabel
    double timeout = 0;     // WaitLabel
};

class PlayScript {
public:
    // Nothing when the text is not a script; `error` then names the line and the problem.
    static std::optional<PlayScript> parse(std::string_view text, std::string& error);
    // Refuses folders and files over kMaxBytes.
    static std::optional<PlayScript> load(const std::string& file, std::string& error);
    static constexpr std::size_t kMaxBytes = 1 << 20;

    // Runs the steps that are due. Call once per frame, in the input step before delivery.
    void poll(World& world, Input& input);
    bool finished() const { return next_ >= steps_.size() || failed(); }
    bool failed() const { return !failure_.empty(); }
    const std::string& failure() const { return failure_; }
    const std::vector<PlayStep>& steps() const { return steps_; }

    // The object at a path from a root ("Root/Child"), shown or hidden.
    static ObjRef objectAt(const World& world, const std::string& path);

private:
    bool runTap(const PlayStep& s, World& world, Input& input);
    bool runWait(const PlayStep& s, World& world);
    void fail(const PlayStep& s, const std::string& why);

    std::vector<PlayStep> steps_;
    std::size_t next_ = 0;
    bool waiting_ = false;
    double waitStart_ = 0;
    std::string failure_;
};

}  // namespace eng
