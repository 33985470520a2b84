#pragma once

namespace engine {

class Animator;

// Behaviour attached to a state of an animator: told each time the animator enters that state.
class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;

    virtual void OnStateEnter(Animator& animator) { (void)animator; }
};

}  // namespace engine
