#pragma once

// What a claimed expedition hands back to the interface for its result animation.
class IExpeditionResult {
public:
    virtual ~IExpeditionResult() = default;
};
