#pragma once

namespace engine {

// A component that takes part in its animator's inverse-kinematics pass; the animator on the same
// object calls it once a frame, after the states have been evaluated.
class AnimatorIKReceiver {
public:
    virtual ~AnimatorIKReceiver() = default;

    virtual void OnAnimatorIK(int layerIndex) = 0;
};

}  // namespace engine
