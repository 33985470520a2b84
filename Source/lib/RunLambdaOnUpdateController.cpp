#include "Source/lib/RunLambdaOnUpdateController.h"

#include <algorithm>
#include <utility>

void RunLambdaOnUpdateController::AddLambda(std::shared_ptr<RunLambdaOnUpdate> entry) {
    if (entry) Lambdas.push_back(std::move(entry));
}

void RunLambdaOnUpdateController::RemoveLambda(std::shared_ptr<RunLambdaOnUpdate> entry) {
    if (entry) removedLambda.push_back(std::move(entry));
}

void RunLambdaOnUpdateController::Update() {
    // Entries added during the pass wait for the next one; the list may grow, so index it and hold
    // each entry while it runs.
    for (std::size_t i = Lambdas.size(); i-- > 0;) {
        const std::shared_ptr<RunLambdaOnUpdate> entry = Lambdas[i];
        entry->Update(*this);
    }
    for (const auto& removed : removedLambda) {
        if (const auto it = std::find(Lambdas.begin(), Lambdas.end(), removed); it != Lambdas.end()) Lambdas.erase(it);
    }
    removedLambda.clear();
}
