// The window's events and its refusal to start without a display. Runs on SDL's dummy
// video driver, so no display is needed.
#include <SDL.h>

#include <cstdlib>
#include <optional>

#include "engine/sdl/SdlWindow.h"
#include "tests/engine/ui/canvas_support.h"

namespace eng {
namespace {

// Sets or unsets environment variables for one test and puts them back afterwards.
class EnvOverride {
public:
    // Copies the old value before changing it, because the pointer from getenv may not survive the
    // setenv or unsetenv that follows. A null `value` unsets the variable, while "" leaves it set
    // but empty.
    void set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    // Undoes the changes newest first, so a name set twice ends at its oldest saved value. In the
    // first test DISPLAY is saved as it was and then as unset. Walking backwards unsets it and
    // then restores the original, where walking forwards would leave it unset.
    ~EnvOverride() {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second)
                setenv(it->first.c_str(), it->second->c_str(), 1);
            else
                unsetenv(it->first.c_str());
        }
    }

private:
    // One entry per call of set(), in call order. nullopt marks a variable that did not exist,
    // which is not the same as one holding an empty string.
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(CanvasWindow, NoDisplayIsReportedAsSuch) {
    EnvOverride env;
    env.set("SDL_VIDEODRIVER", nullptr);
    env.set("DISPLAY", nullptr);
    env.set("WAYLAND_DISPLAY", "");
    EXPECT_NE(SdlWindow::displayProblem(), "");
    EXPECT_THROW(SdlWindow("test"), DisplayUnavailable);
    // Only the environment is asked about here and no window is opened, so the display number need
    // not belong to a running server.
    env.set("DISPLAY", ":12345");
    EXPECT_EQ(SdlWindow::displayProblem(), "");
}

TEST(CanvasWindow, DriverThatCannotStartIsNoDisplay) {
    EnvOverride env;
    env.set("SDL_VIDEODRIVER", "no-such-driver");
    EXPECT_THROW(SdlWindow("test"), DisplayUnavailable);
}

class CanvasWindowEvents : public ::testing::Test {
protected:
    // The driver is chosen before the window is built, since SDL reads the variable when its video
    // part starts. A skip here also keeps the test body from running, so the tests use window_
    // without a null check.
    void SetUp() override {
        env_.set("SDL_VIDEODRIVER", "dummy");
        try {
            window_ = std::make_unique<SdlWindow>("test");
        } catch (const FontNotFound& e) {
            GTEST_SKIP() << "no Japanese font: " << e.what();
        }
    }
    // SDL gives finger positions as fractions of the window and mouse positions as whole pixels,
    // so the event type decides which union member is filled.
    static void push(Uint32 type, float x, float y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_FINGERDOWN || type == SDL_FINGERUP) {
            e.tfinger.x = x;
            e.tfinger.y = y;
        } else {
            e.button.x = int(x);
            e.button.y = int(y);
            e.button.button = button;
            e.button.which = which;
        }
        SDL_PushEvent(&e);
    }

    // Declared before window_, so it is destroyed after it: the window closes while the dummy
    // driver is still set.
    EnvOverride env_;
    std::unique_ptr<SdlWindow> window_;
};

TEST_F(CanvasWindowEvents, PressesArriveInVirtualCoordinatesInOrder) {
    SDL_PumpEvents();
    window_->poll();  // drop whatever the window posted when it opened
    // The window is 540 x 959 with the virtual origin at its centre (270, 479.5) and y pointing
    // up, so pixel (270, 479) becomes (0, 0.5). The finger at (1, 1) is the bottom-right corner,
    // (270, -479.5).
    push(SDL_MOUSEBUTTONDOWN, 270, 479);
    push(SDL_MOUSEBUTTONUP, 0, 0);
    push(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT);          // not a press
    push(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);  // copy of a touch
    push(SDL_FINGERDOWN, 0.5f, 0.5f);
    push(SDL_FINGERUP, 1, 1);
    std::vector<PressEvent> presses = window_->poll();
    // Six events went in; the right button and the touch's mouse copy are dropped.
    ASSERT_EQ(presses.size(), 4u);
    struct Expected { float x, y; bool down; };
    const Expected expected[] = {{0, 0.5f, true}, {-270, 479.5f, false}, {0, 0, true}, {270, -479.5f, false}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(presses[i].x, expected[i].x, 1e-3) << i;
        EXPECT_NEAR(presses[i].y, expected[i].y, 1e-3) << i;
        EXPECT_EQ(presses[i].down, expected[i].down) << i;
    }
    EXPECT_FALSE(window_->quitRequested());
}

TEST_F(CanvasWindowEvents, QuitIsNoted) {
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    EXPECT_TRUE(window_->poll().empty());
    EXPECT_TRUE(window_->quitRequested());
}

TEST_F(CanvasWindowEvents, CanvasDrawsIntoTheWindow) {
    Canvas& canvas = window_->canvas();
    canvas.clear(test::kBlue);
    canvas.fillRect({0, 0, 100, 100}, test::kRed);
    EXPECT_TRUE(test::near(canvas.readPixel(0, 0), test::kRed));
    EXPECT_TRUE(test::near(canvas.readPixel(200, 0), test::kBlue));
    // Presented last, because SDL does not promise the back buffer's contents after a present.
    canvas.present();
}

}  // namespace
}  // namespace eng
