#pragma once

#include <functional>
#include <utility>

// Shows and hides a notice as a value changes: the show action runs when the rule first holds,
// the hide action when it stops holding; repeats of either state do nothing.
template <typename T>
class NotificationHelper {
public:
    using Rule = std::function<bool(const T&)>;
    using Action = std::function<void(const T&)>;

    NotificationHelper(Rule shouldShow, Action onShow, Action onHide)
        : shouldShow(std::move(shouldShow)), onShow(std::move(onShow)), onHide(std::move(onHide)) {}

    void SetValue(const T& value) {
        const bool show = shouldShow(value);
        if (show && !isShown && onShow) onShow(value);
        if (!show && isShown && onHide) onHide(value);
        isShown = show;
    }

    bool IsShown() const { return isShown; }

private:
    Rule shouldShow;
    Action onShow;
    Action onHide;
    bool isShown = false;
};
