/*
 * Lists the PNG files in the atlas folder of the sprite on the same object, and animates by
 * writing their names into that sprite. rebuild() has to fill the list before update() or
 * resetToBeginning() can show a frame; start() does this but leaves the sprite's name alone until
 * the first step. update() turns passed time into whole steps and carries the rest over.
 */
#include "engine/ui/SpriteAnimation.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/scene/World.h"
#include "engine/ui/Sprite.h"

namespace eng {

ENG_DEFINE_COMPONENT(SpriteAnimation)

void SpriteAnimation::describe(ClassBuilder<SpriteAnimation>& b) {
    b.field("namePrefix", &SpriteAnimation::namePrefix);
    b.field("framerate", &SpriteAnimation::framerate);
    b.field("loop", &SpriteAnimation::loop);
    b.method("play", &SpriteAnimation::play);
    b.method("pause", &SpriteAnimation::pause);
    b.method("resetToBeginning", &SpriteAnimation::resetToBeginning);
}

void SpriteAnimation::start() { rebuild(); }

void SpriteAnimation::rebuild() {
    frames_.clear();
    auto* sprite = getComponent<Sprite>();
    if (!sprite || namePrefix.empty() || !Resources::isConfined(sprite->atlas)) return;
    std::error_code ec;
    auto dir = world().resources().root() / sprite->atlas;
    // The error-code overloads make a missing folder end the loop with no frames instead of
    // throwing.
    for (auto it = std::filesystem::directory_iterator(dir, ec); !ec && it != std::filesystem::directory_iterator();
         it.increment(ec)) {
        const auto& p = it->path();
        std::string stem = p.stem().string();
        if (p.extension() == ".png" && stem.starts_with(namePrefix)) frames_.push_back(stem);
    }
    // Directory order is unspecified. The sort is by text, so "a10" comes before "a2".
    std::sort(frames_.begin(), frames_.end());
    // Keeps the index inside a list that became shorter; an empty list gives 0.
    index_ = std::min(index_, std::max(0, int(frames_.size()) - 1));
}

void SpriteAnimation::resetToBeginning() {
    index_ = 0;
    elapsed_ = 0;
    showFrame();
}

void SpriteAnimation::update() {
    if (!playing_ || frames_.empty() || framerate <= 0) return;
    elapsed_ += world().deltaTime();
    double rate = 1.0 / framerate;
    // One long update can take several steps: at 10 frames per second, 0.25 s takes two and keeps
    // 0.05 s. The small slack absorbs rounding.
    while (playing_ && elapsed_ + 1e-9 >= rate) {
        elapsed_ -= rate;
        if (index_ + 1 >= int(frames_.size())) {
            if (!loop) {
                // play() without a reset stops here again one frame time later.
                playing_ = false;  // stays on the last frame
                elapsed_ = 0;
                break;
            }
            index_ = 0;
        } else {
            ++index_;
        }
        showFrame();
    }
}

void SpriteAnimation::showFrame() {
    auto* sprite = getComponent<Sprite>();
    if (sprite && index_ < int(frames_.size())) sprite->spriteName = frames_[size_t(index_)];
}

}  // namespace eng
