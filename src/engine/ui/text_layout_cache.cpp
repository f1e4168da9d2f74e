/*
 * Keeps finished text layouts in two process-wide hash maps, keyed by a byte string of the
 * settings followed by each span. A look-up empties both maps if the text metrics have changed,
 * then tries the recent map, then the older one, and only then runs the caller's compute. The key
 * buffer is shared between look-ups, so its content holds good only until the next one starts.
 */
#include "engine/ui/text_layout_cache.h"

#include <cstring>
#include <string>
#include <unordered_map>

#include "engine/render/text_metrics.h"

namespace engine::ui {

namespace {

using Entries = std::unordered_map<std::string, TextLayout>;

struct Store {
    // Two ages: a hit in the older one moves the entry to the recent one; when the recent one
    // is full the older one is dropped and the recent one takes its place.
    Entries recent;
    Entries older;
    unsigned generation = 0;
    std::string key;  // reused between look-ups
};

Store& store() {
    static Store instance;
    return instance;
}

template <typename T>
void appendBytes(std::string& key, const T& value) {
    char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    key.append(bytes, sizeof(T));
}

void appendStyle(std::string& key, const render::FontStyle& style) {
    appendBytes(key, style.pixelSize);
    key.push_back(static_cast<char>(style.bold | (style.italic << 1)));
}

void buildKey(std::string& key, const std::vector<TextSpan>& spans,
              const TextLayoutSettings& settings) {
    key.clear();
    appendBytes(key, settings.maxWidth);
    appendBytes(key, settings.boxHeight);
    appendBytes(key, settings.lineSpacing);
    key.push_back(static_cast<char>(settings.horizontal));
    key.push_back(static_cast<char>(settings.vertical));
    for (const TextSpan& span : spans) {
        // The length goes in front of the text so that span borders count: "ab" + "c" and "a" +
        // "bc" give different keys.
        appendBytes(key, span.text.size());
        key += span.text;
        appendStyle(key, span.style);
        appendBytes(key, span.color.r);
        appendBytes(key, span.color.g);
        appendBytes(key, span.color.b);
        appendBytes(key, span.color.a);
        key.push_back(static_cast<char>(span.strikethrough | (span.underline << 1)));
    }
}

void makeRoom(Store& s) {
    // Each map holds at most 2048 entries (4096 / 2), so the two together never pass the capacity.
    if (s.recent.size() < TextLayoutCache::kCapacity / 2) return;
    s.older.swap(s.recent);
    s.recent.clear();
}

}  // namespace

TextLayout TextLayoutCache::find(const std::vector<TextSpan>& spans,
                                 const TextLayoutSettings& settings, const Compute& compute) {
    Store& s = store();
    unsigned generation = render::textMetricsGeneration();
    if (generation != s.generation) {
        s.recent.clear();
        s.older.clear();
        s.generation = generation;
    }
    buildKey(s.key, spans, settings);
    if (auto hit = s.recent.find(s.key); hit != s.recent.end()) return hit->second;
    if (auto hit = s.older.find(s.key); hit != s.older.end()) {
        // Taken out before makeRoom, which may clear the very map the entry sits in. Moving the
        // node also leaves the key in one map only.
        auto node = s.older.extract(hit);
        makeRoom(s);
        return s.recent.insert(std::move(node)).position->second;
    }
    // A copy, because compute may itself look up a layout and overwrite the shared buffer.
    std::string key = s.key;
    TextLayout laid = compute();
    // The metrics changed while measuring (the font library could not start): keep nothing.
    if (render::textMetricsGeneration() != s.generation) return laid;
    makeRoom(s);
    s.recent.emplace(std::move(key), laid);
    return laid;
}

std::size_t TextLayoutCache::size() {
    return store().recent.size() + store().older.size();
}

void TextLayoutCache::clear() {
    Store& s = store();
    s.recent.clear();
    s.older.clear();
    s.key.clear();
}

}  // namespace engine::ui
