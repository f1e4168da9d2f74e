#pragma once

#include <compare>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <string_view>

#include "data/store/row_arena.h"

namespace DB {

// A string cell: absent (never set) is distinct from empty. TAB and CR would split a cell of
// the table text, so they are replaced by a blank wherever a string enters a row.
//
// Sixteen bytes: up to 15 characters in place, a longer text in one exact-size block (from the
// heap, or carved beside the rows by the text reader). The
// std::string that str(), c_str() and the conversion hand out is made on first use and kept
// from then on, so references to it stay valid through later assignments, as with a string.
class DbString {
  public:
    DbString() noexcept { setTag(kAbsent); }
    DbString(std::string value) : DbString(std::string_view(value)) {}
    DbString(std::string_view value) { initSanitized(value); }
    DbString(const char* value) {
        if (value)
            initSanitized(value);
        else
            setTag(kAbsent);
    }
    DbString(const DbString& other) { init(other.view(), other.present()); }
    DbString(DbString&& other) noexcept {
        std::memcpy(bytes_, other.bytes_, sizeof bytes_);
        other.setTag(other.present() ? 0 : kAbsent);
    }
    DbString& operator=(const DbString& other) {
        if (this != &other) assign(other.view(), other.present());
        return *this;
    }
    DbString& operator=(DbString&& other) {
        if (this == &other) return *this;
        unsigned char mine = tag();
        if (mine == kString || mine == kStringAbsent) {
            assign(other.view(), other.present());
            return *this;
        }
        release();
        std::memcpy(bytes_, other.bytes_, sizeof bytes_);
        other.setTag(other.present() ? 0 : kAbsent);
        return *this;
    }
    ~DbString() { release(); }

    static DbString absent() { return DbString(); }
    // A present string the caller has already checked to hold no TAB and no CR.
    static DbString checked(std::string_view value) {
        DbString s;
        s.init(value, true);
        return s;
    }
    // Sets a present text the caller has already checked to hold no TAB and no CR.
    void assignChecked(std::string_view value) {
        unsigned char t = tag();
        if (value.size() <= kInlineCapacity && (t <= kInlineCapacity || t == kAbsent)) {
            copyShort(bytes_, value.data(), value.size());
            setTag(static_cast<unsigned char>(value.size()));
            return;
        }
        assignPresent(value);
    }
    // assignChecked() for the text reader: a longer text of a string that holds none on the heap
    // is carved from the row arena, beside the row being read.
    void assignCheckedCarved(std::string_view value) {
        unsigned char t = tag();
        if (t <= kInlineCapacity || t == kAbsent) {
            if (value.size() <= kInlineCapacity) {
                copyShort(bytes_, value.data(), value.size());
                setTag(static_cast<unsigned char>(value.size()));
                return;
            }
            if (value.size() <= kLongestCarved) {
                auto* block = static_cast<char*>(RowArena::allocate(value.size()));
                std::memcpy(block, value.data(), value.size());
                setBlock(block, value.size(), kCarved);
                return;
            }
        }
        assignPresent(value);
    }
    bool isAbsent() const { return !present(); }
    bool isNullOrEmpty() const { return !present() || size() == 0; }
    // The text; an absent string reads as empty.
    const std::string& str() const {
        unsigned char t = tag();
        if (t == kString || t == kStringAbsent) return *stringPointer();
        if (t == kAbsent) return emptyString();
        return materialize();
    }
    operator const std::string&() const { return str(); }
    const char* c_str() const { return str().c_str(); }
    // The text without making a std::string; valid until this string changes.
    std::string_view view() const noexcept {
        unsigned char t = tag();
        if (t <= kInlineCapacity) return {bytes_, t};
        if (t == kOwned || t == kCarved) return {blockPointer(), blockSize()};
        if (t == kString) return *stringPointer();
        return {};
    }
    bool empty() const { return size() == 0; }
    size_t size() const { return view().size(); }

    // Absent equals only absent; present strings compare by text.
    bool operator==(const DbString& other) const {
        return present() == other.present() && view() == other.view();
    }
    bool operator==(std::string_view other) const { return present() && view() == other; }
    bool operator==(const std::string& other) const {
        return present() && view() == std::string_view(other);
    }
    bool operator==(const char* other) const {
        return other ? (present() && view() == std::string_view(other)) : !present();
    }
    bool operator<(const DbString& other) const {
        if (present() != other.present()) return !present();
        return view() < other.view();
    }

    static std::string sanitize(std::string value) {
        for (char& c : value)
            if (c == '\t' || c == '\r') c = ' ';
        return value;
    }

  private:
    // The last byte tells the form: 0 to 15 the length of a text in place, or one of these.
    static constexpr unsigned char kInlineCapacity = 15;
    static constexpr unsigned char kOwned = 16;         // own block: pointer, 32-bit size
    static constexpr unsigned char kCarved = 17;        // the same, carved from the row arena
    static constexpr unsigned char kString = 18;        // own std::string, present
    static constexpr unsigned char kStringAbsent = 19;  // own std::string kept, absent
    static constexpr unsigned char kAbsent = 20;
    static constexpr size_t kMaxBlockSize = std::numeric_limits<std::uint32_t>::max();
    static constexpr size_t kLongestCarved = 4096;

    static bool needsSanitizing(std::string_view value) {
        for (char c : value)
            if (c == '\t' || c == '\r') return true;
        return false;
    }
    // Copies fewer than 16 bytes with a few fixed-size moves.
    static void copyShort(char* to, const char* from, size_t n) {
        if (n >= 8) {
            std::memcpy(to, from, 8);
            std::memcpy(to + n - 8, from + n - 8, 8);
        } else if (n >= 4) {
            std::memcpy(to, from, 4);
            std::memcpy(to + n - 4, from + n - 4, 4);
        } else if (n > 0) {
            to[0] = from[0];
            to[n / 2] = from[n / 2];
            to[n - 1] = from[n - 1];
        }
    }
    static const std::string& emptyString() {
        static const std::string empty;
        return empty;
    }

    unsigned char tag() const { return static_cast<unsigned char>(bytes_[15]); }
    void setTag(unsigned char t) const { bytes_[15] = static_cast<char>(t); }
    bool present() const {
        unsigned char t = tag();
        return t != kAbsent && t != kStringAbsent;
    }
    const char* blockPointer() const {
        const char* p;
        std::memcpy(&p, bytes_, sizeof p);
        return p;
    }
    std::uint32_t blockSize() const {
        std::uint32_t n;
        std::memcpy(&n, bytes_ + sizeof(const char*), sizeof n);
        return n;
    }
    std::string* stringPointer() const {
        std::string* s;
        std::memcpy(&s, bytes_, sizeof s);
        return s;
    }
    void setStringPointer(std::string* s) const { std::memcpy(bytes_, &s, sizeof s); }

    void initSanitized(std::string_view value) {
        if (needsSanitizing(value))
            init(sanitize(std::string(value)), true);
        else
            init(value, true);
    }
    // Fills an empty (released or new) string.
    void init(std::string_view value, bool isPresent) {
        if (!isPresent) {
            setTag(kAbsent);
        } else if (value.size() <= kInlineCapacity) {
            std::memcpy(bytes_, value.data(), value.size());
            setTag(static_cast<unsigned char>(value.size()));
        } else if (value.size() <= kMaxBlockSize) {
            char* block = new char[value.size()];
            std::memcpy(block, value.data(), value.size());
            setBlock(block, value.size(), kOwned);
        } else {
            setStringPointer(new std::string(value));
            setTag(kString);
        }
    }
    void assign(std::string_view value, bool isPresent) {
        unsigned char t = tag();
        if (t == kString || t == kStringAbsent) {
            // The handed-out std::string stays the one that holds the text.
            if (isPresent)
                stringPointer()->assign(value.data(), value.size());
            else
                stringPointer()->clear();
            setTag(isPresent ? kString : kStringAbsent);
            return;
        }
        DbString fresh;
        fresh.init(value, isPresent);
        release();
        std::memcpy(bytes_, fresh.bytes_, sizeof bytes_);
        fresh.setTag(kAbsent);
    }
    // Out of line, so that the in-place case of assignChecked() stays small where it is inlined.
    [[gnu::noinline]] void assignPresent(std::string_view value) { assign(value, true); }
    // Inline: most strings hold their text in place, or none, and have nothing to free.
    [[gnu::always_inline]] void release() noexcept {
        if (static_cast<unsigned char>(tag() - kOwned) <= kStringAbsent - kOwned) releaseHeap();
    }
    void releaseHeap() noexcept {
        unsigned char t = tag();
        if (t == kOwned || t == kCarved)
            freeBlock();
        else if (t == kString || t == kStringAbsent)
            delete stringPointer();
    }
    void setBlock(char* block, size_t size, unsigned char form) {
        auto size32 = static_cast<std::uint32_t>(size);
        std::memcpy(bytes_, &block, sizeof block);
        std::memcpy(bytes_ + sizeof block, &size32, sizeof size32);
        setTag(form);
    }
    void freeBlock() const noexcept {
        if (tag() == kCarved)
            RowArena::deallocate(const_cast<char*>(blockPointer()), blockSize());
        else
            delete[] blockPointer();
    }
    const std::string& materialize() const {
        auto* s = new std::string(view());
        if (tag() == kOwned || tag() == kCarved) freeBlock();
        setStringPointer(s);
        setTag(kString);
        return *s;
    }

    alignas(8) mutable char bytes_[16]{};
};

static_assert(sizeof(DbString) == 16, "a string cell is sixteen bytes");

inline std::string operator+(const std::string& a, const DbString& b) {
    std::string out;
    out.reserve(a.size() + b.size());
    out.append(a).append(b.view());
    return out;
}
inline std::string operator+(const DbString& a, const std::string& b) {
    std::string out;
    out.reserve(a.size() + b.size());
    out.append(a.view()).append(b);
    return out;
}
inline std::string operator+(const char* a, const DbString& b) {
    std::string out(a);
    out.append(b.view());
    return out;
}
inline std::string operator+(const DbString& a, const char* b) {
    std::string out(a.view());
    out.append(b);
    return out;
}
inline std::ostream& operator<<(std::ostream& os, const DbString& s) {
    return os << s.view();
}

// A quick hash of short texts (ids): eight bytes at a time, each word mixed in by a multiply.
struct DbStringHash {
    size_t operator()(const DbString& s) const { return ofText(s.view(), s.isAbsent()); }
    // The hash of a string holding `text` (or of the absent one), without making the string.
    static size_t ofText(std::string_view text, bool absent = false) {
        const char* at = text.data();
        size_t left = text.size();
        std::uint64_t h = (text.size() + (absent ? 0x9e3779b9u : 0u)) * kMultiplier;
        for (; left >= 8; left -= 8, at += 8)
            h = mix(h, load(at, 8));
        if (left > 0) h = mix(h, load(at, left));
        return static_cast<size_t>(h ^ (h >> 29));
    }

  private:
    static constexpr std::uint64_t kMultiplier = 0xbf58476d1ce4e5b9ull;
    static std::uint64_t mix(std::uint64_t h, std::uint64_t word) {
        h = (h ^ word) * kMultiplier;
        return h ^ (h >> 31);
    }
    // Up to eight bytes at `at` as one word.
    static std::uint64_t load(const char* at, size_t n) {
        std::uint64_t word = 0;
        if (n >= 4) {
            std::uint32_t low, high;
            std::memcpy(&low, at, 4);
            std::memcpy(&high, at + n - 4, 4);
            word = low | (std::uint64_t{high} << 32);
        } else if (n > 0) {
            word = static_cast<unsigned char>(at[0]) |
                   (std::uint64_t{static_cast<unsigned char>(at[n / 2])} << 8) |
                   (std::uint64_t{static_cast<unsigned char>(at[n - 1])} << 16);
        }
        return word;
    }
};

}  // namespace DB
