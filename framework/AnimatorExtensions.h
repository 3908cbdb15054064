// Questions about an animator's clips.
#pragma once

#include <string>

#include "platform/engine/Animator.h"

namespace PFramework::AnimatorExtensions {

// The length in seconds of the first clip named `clipName` in the animator's controller; 0 when
// there is no controller or no such clip.
inline float GetLength(const Platform::Animator& animator, const std::string& clipName) {
    const Platform::AnimatorController* controller = animator.Controller();
    if (!controller) return 0;
    for (const Platform::AnimationClip& clip : controller->animationClips)
        if (clip.name == clipName) return clip.length;
    return 0;
}

}  // namespace PFramework::AnimatorExtensions
