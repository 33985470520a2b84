#pragma once

#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "Engine/core/Component.h"
#include "Engine/core/Event.h"
#include "Engine/core/Ref.h"
#include "Engine/io/PlayerPrefs.h"
#include "Engine/localization/Localization.h"
#include "Engine/ui/UiEvent.h"
#include "Source/ui/settings/ISetting.h"

// A preference-backed option: it stores each value its control reports under key (converted to T)
// and tells its owner; on Register, and again on every locale change, it reads the stored value
// (or defaultValue) and tells its owner, who applies it and moves the control. int, float, bool (as
// the int 1 or 0) and string values are stored; values of any other T are passed on unstored.
//
// The control is held by a weak handle, so a setting outliving its control never touches it, and
// the setting unregisters itself when it is destroyed.
template <typename T, typename ET>
class Setting : public ISetting {
public:
    // The value-changed event of a control, with the control that owns it.
    struct ControlEvent {
        ControlEvent() = default;
        // Any control with an onValueChanged event of ET: a toggle, a slider.
        template <typename Control>
        ControlEvent(Control& control) : control(&control), event(&control.onValueChanged) {}

        engine::UiEvent<ET>* Get() const { return control ? event : nullptr; }

        engine::Ref<engine::Component> control;
        engine::UiEvent<ET>* event = nullptr;
    };

    std::string key;
    T defaultValue{};
    std::function<void(T)> onChangedOrLoaded;
    ControlEvent eventToListenTo;
    std::function<T(ET)> converter;

    Setting() = default;
    Setting(std::string key, T defaultValue, std::function<void(T)> onChangedOrLoaded, ControlEvent eventToListenTo,
            std::function<T(ET)> converter = nullptr)
        : key(std::move(key)),
          defaultValue(std::move(defaultValue)),
          onChangedOrLoaded(std::move(onChangedOrLoaded)),
          eventToListenTo(std::move(eventToListenTo)),
          converter(std::move(converter)) {}
    // Its listeners point at it, so it stays where it was made.
    Setting(const Setting&) = delete;
    Setting& operator=(const Setting&) = delete;
    ~Setting() override { Unregister(); }

    // Throws std::logic_error when there is no live control to listen to.
    ISetting& Register() override {
        if (!converter) converter = &Setting::DefaultConverter;
        engine::UiEvent<ET>* event = eventToListenTo.Get();
        if (!event) throw std::logic_error("Setting '" + key + "': no control to listen to");
        listenerTokens.push_back(event->AddListener([this](ET value) {
            const T converted = converter(value);
            Store(converted);
            if (onChangedOrLoaded) onChangedOrLoaded(converted);
        }));
        Load();
        localeTokens.push_back(engine::Localization::OnSelectedLocaleChanged().Subscribe([this] { Load(); }));
        return *this;
    }

    // Removes this setting's listeners only: other code listening to the same control keeps its own.
    void Unregister() override {
        if (engine::UiEvent<ET>* event = eventToListenTo.Get())
            for (const engine::EventToken token : listenerTokens) event->RemoveListener(token);
        listenerTokens.clear();
        for (const engine::EventToken token : localeTokens) engine::Localization::OnSelectedLocaleChanged().Unsubscribe(token);
        localeTokens.clear();
    }

    // The conversion used when no converter is given: the identity for the same type, numeric
    // conversion between numbers (to a whole number by rounding half to even, failing when out of
    // range), and the text of a number. Any other pair fails with std::invalid_argument.
    static T DefaultConverter(ET value) {
        if constexpr (std::is_same_v<T, ET>) {
            return value;
        } else if constexpr (std::is_same_v<T, bool> && std::is_arithmetic_v<ET>) {
            return value != ET{};
        } else if constexpr (std::is_integral_v<T> && std::is_floating_point_v<ET>) {
            const double rounded = std::nearbyint(static_cast<double>(value));
            if (!(rounded >= static_cast<double>(std::numeric_limits<T>::min()) &&
                  rounded <= static_cast<double>(std::numeric_limits<T>::max())))
                throw std::overflow_error("Setting: the control's value is out of range");
            return static_cast<T>(rounded);
        } else if constexpr (std::is_arithmetic_v<T> && std::is_arithmetic_v<ET>) {
            return static_cast<T>(value);
        } else if constexpr (std::is_same_v<T, std::string> && std::is_same_v<ET, bool>) {
            return value ? "True" : "False";
        } else if constexpr (std::is_same_v<T, std::string> && std::is_arithmetic_v<ET>) {
            return fmt::format("{}", value);
        } else {
            throw std::invalid_argument("Setting: no conversion from the control's value");
        }
    }

private:
    void Store(const T& value) const {
        if constexpr (std::is_same_v<T, bool>) {
            engine::PlayerPrefs::SetInt(key, value ? 1 : 0);
        } else if constexpr (std::is_same_v<T, int>) {
            engine::PlayerPrefs::SetInt(key, value);
        } else if constexpr (std::is_same_v<T, float>) {
            engine::PlayerPrefs::SetFloat(key, value);
        } else if constexpr (std::is_same_v<T, std::string>) {
            engine::PlayerPrefs::SetString(key, value);
        }
    }

    void Load() {
        if constexpr (std::is_same_v<T, bool>) {
            Loaded(engine::PlayerPrefs::GetInt(key, defaultValue ? 1 : 0) == 1);
        } else if constexpr (std::is_same_v<T, int>) {
            Loaded(engine::PlayerPrefs::GetInt(key, defaultValue));
        } else if constexpr (std::is_same_v<T, float>) {
            Loaded(engine::PlayerPrefs::GetFloat(key, defaultValue));
        } else if constexpr (std::is_same_v<T, std::string>) {
            Loaded(engine::PlayerPrefs::GetString(key, defaultValue));
        }
    }

    void Loaded(T value) {
        if (onChangedOrLoaded) onChangedOrLoaded(std::move(value));
    }

    std::vector<engine::EventToken> listenerTokens;
    std::vector<engine::EventToken> localeTokens;
};
