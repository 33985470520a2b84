#pragma once

class SpringConfig;

// Advances a spring's position and velocity towards its target by one frame.
class ISpringSolver {
public:
    virtual ~ISpringSolver() = default;
    virtual void UpdateSpringPosition(float from, float to, float deltaTime, float& position, float& velocity,
                                      const SpringConfig& springConfig) = 0;
};
