/*
 * Passes dialogs, clipboard text and URLs to SDL, and logs SDL's error text when showing, copying
 * or opening fails. Only the URL opener reports the failure to its caller.
 */
#include "engine/sdl/SdlNative.h"

#include <SDL.h>

#include "engine/scene/Log.h"

namespace eng {

void SdlNative::showDialog(const std::string& title, const std::string& message, const std::string& button,
                           std::function<void()> onSubmit) {
    SDL_MessageBoxButtonData buttons[1] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, button.c_str()}};
    SDL_MessageBoxData data{};
    data.flags = SDL_MESSAGEBOX_INFORMATION;
    // Null when no GL context is current, which leaves the box without a parent window.
    data.window = SDL_GL_GetCurrentWindow();
    data.title = title.c_str();
    data.message = message.c_str();
    data.numbuttons = 1;
    data.buttons = buttons;
    int pressed = -1;
    if (SDL_ShowMessageBox(&data, &pressed) != 0) {
        Log::write("dialog: cannot show \"" + message + "\": " + SDL_GetError());
        if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), message.c_str(), nullptr) != 0)
            Log::write(std::string("dialog: ") + SDL_GetError());
    }
    // Runs even when neither box could be shown, so whatever waits for the answer still goes on.
    if (onSubmit) onSubmit();
}

void SdlNative::setClipboard(const std::string& text) {
    if (SDL_SetClipboardText(text.c_str()) != 0) Log::write(std::string("clipboard: ") + SDL_GetError());
}

std::string SdlNative::clipboard() const {
    char* text = SDL_GetClipboardText();
    // SDL owns the buffer's allocator, so the text is copied out before SDL_free; null becomes an
    // empty string.
    std::string out = text ? text : "";
    SDL_free(text);
    return out;
}

bool SdlNative::openCheckedUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::write("open url: " + url + ": " + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace eng
