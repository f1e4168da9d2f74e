#pragma once

#include <stdexcept>
#include <string>

#include "data/store/db_string.h"

namespace DB {

// Raised when code misuses a row (the message and the parameter name are the system's own).
class ArgumentError : public std::invalid_argument {
  public:
    ArgumentError(const std::string& message, std::string paramName)
        : std::invalid_argument(message), paramName_(std::move(paramName)) {}
    const std::string& paramName() const { return paramName_; }

  private:
    std::string paramName_;
};

inline constexpr const char* kIdSetOnceMessage = "no puedes cambiar el id una vez establecido";

// The id of a saved row that game code may set once: while it is unset (0, or an absent
// string) an assignment succeeds; any later assignment, even of the same value, throws.
template <class T>
class SetOnceId {
  public:
    SetOnceId() = default;

    operator const T&() const { return value_; }
    const T& get() const { return value_; }

    SetOnceId& operator=(const T& value) {
        if (isSet()) throw ArgumentError(kIdSetOnceMessage, "original");
        value_ = value;
        return *this;
    }

    bool isSet() const {
        if constexpr (std::is_same_v<T, DbString>)
            return !value_.isAbsent();
        else
            return value_ != T{};
    }

    // Makes the id unset again.
    void clear() { value_ = T{}; }
    // Sets the value without the set-once check (the reader and the id counter use it).
    void assignRaw(const T& value) { value_ = value; }

  private:
    T value_{};
};

template <class T>
bool operator==(const SetOnceId<T>& a, const T& b) {
    return a.get() == b;
}

}  // namespace DB
