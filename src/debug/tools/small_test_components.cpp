/*
 * Logs enable and disable events, refreshes a note's style from its settings, and swallows
 * warnings.
 */
#include "debug/tools/small_test_components.h"

#include "engine/core/log.h"

namespace debug {

void TestEnable::onEnable() {
    engine::Log::error("TestEnable: " + gameObject().name() + " OnEnable");
}

void TestEnable::onDisable() {
    engine::Log::error("TestEnable: " + gameObject().name() + " OnDisable");
}

// Starts again from the default style, so values set directly on Style are lost.
void ObjectNote::SetStyle() {
    Style = ObjectNoteStyle{};
    Style.fontSize = FontSize;
    Style.bold = Bold;
}

void UDebug::LogWarning(const std::string&) {}

}  // namespace debug
