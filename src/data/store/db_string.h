#pragma once

#include <compare>
#include <ostream>
#include <string>
#include <string_view>

namespace DB {

// A string cell: absent (never set) is distinct from empty. TAB and CR would split a cell of
// the table text, so they are replaced by a blank wherever a string enters a row.
class DbString {
  public:
    DbString() = default;
    DbString(std::string value) : value_(sanitize(std::move(value))), present_(true) {}
    DbString(std::string_view value) : DbString(std::string(value)) {}
    DbString(const char* value) : DbString(value ? std::string(value) : std::string()) {
        present_ = value != nullptr;
    }

    static DbString absent() { return DbString(); }
    // A present string the caller has already checked to hold no TAB and no CR.
    static DbString checked(std::string value) {
        DbString s;
        s.value_ = std::move(value);
        s.present_ = true;
        return s;
    }

    bool isAbsent() const { return !present_; }
    bool isNullOrEmpty() const { return !present_ || value_.empty(); }
    // The text; an absent string reads as empty.
    const std::string& str() const { return value_; }
    operator const std::string&() const { return value_; }
    const char* c_str() const { return value_.c_str(); }
    bool empty() const { return value_.empty(); }
    size_t size() const { return value_.size(); }

    // Absent equals only absent; present strings compare by text.
    bool operator==(const DbString& other) const {
        return present_ == other.present_ && value_ == other.value_;
    }
    bool operator==(std::string_view other) const { return present_ && value_ == other; }
    bool operator==(const std::string& other) const { return present_ && value_ == other; }
    bool operator==(const char* other) const {
        return other ? (present_ && value_ == other) : !present_;
    }
    bool operator<(const DbString& other) const {
        if (present_ != other.present_) return !present_;
        return value_ < other.value_;
    }

    static std::string sanitize(std::string value) {
        for (char& c : value)
            if (c == '\t' || c == '\r') c = ' ';
        return value;
    }

  private:
    std::string value_;
    bool present_ = false;
};

inline std::string operator+(const std::string& a, const DbString& b) {
    return a + b.str();
}
inline std::string operator+(const DbString& a, const std::string& b) {
    return a.str() + b;
}
inline std::string operator+(const char* a, const DbString& b) {
    return a + b.str();
}
inline std::string operator+(const DbString& a, const char* b) {
    return a.str() + b;
}
inline std::ostream& operator<<(std::ostream& os, const DbString& s) {
    return os << s.str();
}

struct DbStringHash {
    size_t operator()(const DbString& s) const {
        return std::hash<std::string>{}(s.str()) ^ (s.isAbsent() ? 0x9e3779b9u : 0u);
    }
};

}  // namespace DB
