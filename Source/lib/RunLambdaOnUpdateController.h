#pragma once

#include <memory>
#include <vector>

#include "Source/lib/RunLambdaOnUpdate.h"
#include "Source/tools/MonoSingleton.h"

// Runs the per-frame lambdas once a frame, last added first; placed in the game scene and reached
// by lookup. Removals wait for the end of the pass, so lambdas may add and remove entries (their
// own included) while it runs.
class RunLambdaOnUpdateController : public MonoSingleton<RunLambdaOnUpdateController> {
public:
    void AddLambda(std::shared_ptr<RunLambdaOnUpdate> entry);
    // The entry leaves the list at the end of the current pass; unknown entries are ignored.
    void RemoveLambda(std::shared_ptr<RunLambdaOnUpdate> entry);

    const std::vector<std::shared_ptr<RunLambdaOnUpdate>>& GetLambdas() const { return Lambdas; }

protected:
    void Update() override;

private:
    std::vector<std::shared_ptr<RunLambdaOnUpdate>> Lambdas;
    std::vector<std::shared_ptr<RunLambdaOnUpdate>> removedLambda;
};
