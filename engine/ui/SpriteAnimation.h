#pragma once
// Flips the sprite on the same object through the pictures of its atlas whose names start
// with `namePrefix` (in name order), `framerate` frames per second. Without `loop` it stops
// on the last frame; resetToBeginning() and play() run it again.
#include <string>
#include <vector>

#include "engine/scene/ClassBuilder.h"

namespace eng {

class SpriteAnimation : public Component {
    ENG_COMPONENT(SpriteAnimation, Component)
public:
    std::string namePrefix;
    int framerate = 30;
    bool loop = true;

    void start() override;
    void update() override;
    void play() { playing_ = true; }
    void pause() { playing_ = false; }
    void resetToBeginning();
    bool isPlaying() const { return playing_; }
    int frameIndex() const { return index_; }
    const std::vector<std::string>& frames() const { return frames_; }
    // Reads the frame names again (after the prefix or the sprite's atlas changed).
    void rebuild();

private:
    void showFrame();

    std::vector<std::string> frames_;
    int index_ = 0;
    double elapsed_ = 0;
    bool playing_ = true;
};

}  // namespace eng
