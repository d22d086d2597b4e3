/*
 * Opens the video subsystem, window, renderer and canvas in that order, then turns SDL's event
 * queue into presses, a quit flag and a list of pause changes. Each poll drains the queue: presses
 * are returned at once in virtual coordinates, while quit and pause state stay in the object until
 * asked for. Pause changes therefore appear only after a poll has run.
 */
#include "engine/sdl/SdlWindow.h"

#include <SDL.h>

#include <cstdlib>

namespace eng {
namespace {

// A variable set to an empty string counts as unset.
bool named(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

}  // namespace

std::string SdlWindow::displayProblem() {
    if (named("SDL_VIDEODRIVER") || named("DISPLAY") || named("WAYLAND_DISPLAY")) return {};
    return "no display: neither DISPLAY nor WAYLAND_DISPLAY is set";
}

// If this throws, the destructor does not run, so a failed start is never matched by a
// SDL_QuitSubSystem.
SdlWindow::Video::Video() {
    std::string problem = displayProblem();
    if (!problem.empty()) throw DisplayUnavailable(problem);
    // Touches arrive as finger events; mouse events copied from them would press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw DisplayUnavailable(std::string("no display: ") + SDL_GetError());
}

SdlWindow::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

void SdlWindow::WindowFree::operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
void SdlWindow::RendererFree::operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }

SdlWindow::SdlWindow(const std::string& title) {
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   int(kVirtualWidth), int(kVirtualHeight),
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) throw std::runtime_error(std::string("cannot open the window: ") + SDL_GetError());
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC));
    // Without vsync as a requirement, SDL may choose any renderer that works on this machine.
    if (!renderer_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, 0));
    if (!renderer_) throw std::runtime_error(std::string("cannot create a renderer: ") + SDL_GetError());
    canvas_ = std::make_unique<SdlCanvas>(renderer_.get());
}

// Members go in reverse order of declaration: the canvas with its textures first, then the
// renderer, the window and last the video subsystem. Reordering the fields would break this.
SdlWindow::~SdlWindow() = default;

std::vector<PressEvent> SdlWindow::poll() {
    std::vector<PressEvent> presses;
    SDL_Event event;
    while (SDL_PollEvent(&event)) handle(event, presses);
    return presses;
}

void SdlWindow::handle(const SDL_Event& event, std::vector<PressEvent>& presses) {
    switch (event.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Mouse events that SDL makes from touches are dropped here as well, since the finger
            // cases already report them.
            if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
                Vec2 v = toVirtual(float(event.button.x), float(event.button.y));
                presses.push_back({v.x, v.y, event.type == SDL_MOUSEBUTTONDOWN});
            }
            break;
        case SDL_MOUSEWHEEL: {
            float notches = float(event.wheel.y);
            // A flipped wheel ("natural" scrolling) reports the opposite sign; negating it keeps
            // positive as away from the player.
            if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
            int x = 0, y = 0;
            SDL_GetMouseState(&x, &y);
            Vec2 v = toVirtual(float(x), float(y));
            // A purely sideways turn has no vertical notches, and with wheel 0 and down false it
            // would read as a button release.
            if (notches != 0) presses.push_back({v.x, v.y, false, notches});
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERUP: {
            int w = 0, h = 0;
            SDL_GetWindowSize(window_.get(), &w, &h);
            // Finger positions run from 0 to 1 across the window, so 0.5 in a window 540 wide
            // becomes 270 before mapping.
            Vec2 v = toVirtual(event.tfinger.x * w, event.tfinger.y * h);
            presses.push_back({v.x, v.y, event.type == SDL_FINGERDOWN});
            break;
        }
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    setPaused(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                    setPaused(false);
                    break;
                default:
                    break;  // a resize is picked up by the canvas at its next clear
            }
            break;
        default:
            break;
    }
}

void SdlWindow::setPaused(bool paused) {
    // Minimising can report both lost focus and minimised; only the first is recorded. As the
    // state starts unpaused, the events of the window first showing add nothing.
    if (paused == paused_) return;
    paused_ = paused;
    pauseChanges_.push_back(paused);
}

std::vector<bool> SdlWindow::takePauseChanges() {
    std::vector<bool> changes;
    // The swap empties the stored list, so each change is handed out once.
    changes.swap(pauseChanges_);
    return changes;
}

// Window coordinates are in points; the renderer's output may have more pixels (high DPI).
Vec2 SdlWindow::toVirtual(float windowX, float windowY) const {
    int ww = 1, wh = 1, ow = 1, oh = 1;
    SDL_GetWindowSize(window_.get(), &ww, &wh);
    SDL_GetRendererOutputSize(renderer_.get(), &ow, &oh);
    // In a 540-wide window with 1080 output pixels sx is 2, so a click at x 100 becomes device x
    // 200. A zero size falls back to a scale of 1 instead of dividing by zero.
    float sx = ww > 0 ? float(ow) / ww : 1, sy = wh > 0 ? float(oh) / wh : 1;
    return ViewMapping(ow, oh).toVirtual({windowX * sx, windowY * sy});
}

}  // namespace eng
