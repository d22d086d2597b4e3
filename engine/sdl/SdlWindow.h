#pragma once
// The game's window: 540 x 959, resizable (the canvas scales to fit), with a vsync'd
// renderer. Mouse buttons, finger touches and wheel turns come out as presses in virtual
// coordinates.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/sdl/SdlCanvas.h"
#include "engine/ui/ViewMapping.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace eng {

struct PressEvent {
    float x = 0, y = 0;   // virtual interface pixels
    bool down = false;    // true when pressed, false when released
    float wheel = 0;      // not 0: a mouse-wheel turn at the pointer, in notches (positive: away from the player)
};

// There is no display to open a window on; the program should offer a headless run.
class DisplayUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SdlWindow {
public:
    // Throws DisplayUnavailable without a display, FontNotFound without a Japanese font and
    // std::runtime_error for other failures.
    explicit SdlWindow(const std::string& title);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Handles pending events and returns the presses among them, oldest first.
    std::vector<PressEvent> poll();
    bool quitRequested() const { return quit_; }
    // Pause (true) and resume (false) since the last call, oldest first: the window losing
    // focus or being minimised pauses, regaining focus or being restored resumes; repeats of
    // the same state are left out.
    std::vector<bool> takePauseChanges();
    Canvas& canvas() { return *canvas_; }

    // Why no window can be opened here, judged from the environment; empty when a display
    // is named or SDL_VIDEODRIVER picks a driver explicitly.
    static std::string displayProblem();

private:
    struct Video {  // the video subsystem, held for the window's lifetime
        Video();
        ~Video();
    };
    void handle(const SDL_Event& event, std::vector<PressEvent>& presses);
    void setPaused(bool paused);
    Vec2 toVirtual(float windowX, float windowY) const;

    Video video_;
    struct WindowFree { void operator()(SDL_Window* w) const; };
    struct RendererFree { void operator()(SDL_Renderer* r) const; };
    std::unique_ptr<SDL_Window, WindowFree> window_;
    std::unique_ptr<SDL_Renderer, RendererFree> renderer_;
    bool paused_ = false;
    std::vector<bool> pauseChanges_;
    std::unique_ptr<SdlCanvas> canvas_;
    bool quit_ = false;
};

}  // namespace eng
