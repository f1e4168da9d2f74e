/*
 * Loads SDL2 at run time and fills a table of function pointers that the rest of the engine calls
 * instead of linking to SDL. get() does the opening, once, and publishes the result in an atomic
 * pointer; ifOpened() only reads that pointer, so it can ask about SDL without loading it. sdl()
 * relies on the same pointer and dereferences it unchecked, so a successful get() has to come
 * first. A new function needs both a field in the header and a bindSymbol line here.
 */
#include "engine/platform/sdl_library.h"

#include <atomic>

#include "engine/core/shared_library.h"

namespace engine {

namespace {
// The soname of the SDL2 runtime library, which is present without the development package's
// unversioned link.
constexpr const char* kSdlFile = "libSDL2-2.0.so.0";
// Null until get() has run, and still null after it if the opening failed.
std::atomic<const SdlLibrary*> opened{nullptr};
}  // namespace

// Fills the caller's table rather than the shared one, and leaves `opened` alone, so a library
// opened this way does not become the one sdl() uses.
bool SdlLibrary::open(const char* fileName, SdlLibrary& out) {
    return openLibrary(fileName, out, [](void* library, SdlLibrary& found) {
        // The && chain stops at the first symbol that is missing and makes the whole opening fail.
        // The fields after it are then still null, so a table is for use only when true came back.
        // Each name has to match its field: the pairing here decides which function a pointer
        // calls.
        return bindSymbol(library, "SDL_ClearError", found.clearError) &&
               bindSymbol(library, "SDL_ConvertSurfaceFormat", found.convertSurfaceFormat) &&
               bindSymbol(library, "SDL_CreateRGBSurfaceWithFormatFrom",
                          found.createRgbSurfaceWithFormatFrom) &&
               bindSymbol(library, "SDL_CreateWindow", found.createWindow) &&
               bindSymbol(library, "SDL_Delay", found.delay) &&
               bindSymbol(library, "SDL_DestroyWindow", found.destroyWindow) &&
               bindSymbol(library, "SDL_FlushEvents", found.flushEvents) &&
               bindSymbol(library, "SDL_FreeSurface", found.freeSurface) &&
               bindSymbol(library, "SDL_GL_CreateContext", found.glCreateContext) &&
               bindSymbol(library, "SDL_GL_DeleteContext", found.glDeleteContext) &&
               bindSymbol(library, "SDL_GL_GetDrawableSize", found.glGetDrawableSize) &&
               bindSymbol(library, "SDL_GL_MakeCurrent", found.glMakeCurrent) &&
               bindSymbol(library, "SDL_GL_SetAttribute", found.glSetAttribute) &&
               bindSymbol(library, "SDL_GL_SetSwapInterval", found.glSetSwapInterval) &&
               bindSymbol(library, "SDL_GL_SwapWindow", found.glSwapWindow) &&
               bindSymbol(library, "SDL_GameControllerClose", found.gameControllerClose) &&
               bindSymbol(library, "SDL_GameControllerGetJoystick",
                          found.gameControllerGetJoystick) &&
               bindSymbol(library, "SDL_GameControllerName", found.gameControllerName) &&
               bindSymbol(library, "SDL_GameControllerOpen", found.gameControllerOpen) &&
               bindSymbol(library, "SDL_GetClipboardText", found.getClipboardText) &&
               bindSymbol(library, "SDL_GetCurrentAudioDriver", found.getCurrentAudioDriver) &&
               bindSymbol(library, "SDL_GetDesktopDisplayMode", found.getDesktopDisplayMode) &&
               bindSymbol(library, "SDL_GetDisplayBounds", found.getDisplayBounds) &&
               bindSymbol(library, "SDL_GetDisplayMode", found.getDisplayMode) &&
               bindSymbol(library, "SDL_GetError", found.getError) &&
               bindSymbol(library, "SDL_GetNumDisplayModes", found.getNumDisplayModes) &&
               bindSymbol(library, "SDL_GetTicks64", found.getTicks64) &&
               bindSymbol(library, "SDL_GetWindowDisplayIndex", found.getWindowDisplayIndex) &&
               bindSymbol(library, "SDL_GetWindowFlags", found.getWindowFlags) &&
               bindSymbol(library, "SDL_GetWindowSize", found.getWindowSize) &&
               bindSymbol(library, "SDL_HasEvent", found.hasEvent) &&
               bindSymbol(library, "SDL_InitSubSystem", found.initSubSystem) &&
               bindSymbol(library, "SDL_IsGameController", found.isGameController) &&
               bindSymbol(library, "SDL_JoystickInstanceID", found.joystickInstanceID) &&
               bindSymbol(library, "SDL_LockSurface", found.lockSurface) &&
               bindSymbol(library, "SDL_OpenURL", found.openUrl) &&
               bindSymbol(library, "SDL_PollEvent", found.pollEvent) &&
               bindSymbol(library, "SDL_PumpEvents", found.pumpEvents) &&
               bindSymbol(library, "SDL_Quit", found.quit) &&
               bindSymbol(library, "SDL_QuitSubSystem", found.quitSubSystem) &&
               bindSymbol(library, "SDL_RWFromConstMem", found.rwFromConstMem) &&
               bindSymbol(library, "SDL_ResetHint", found.resetHint) &&
               bindSymbol(library, "SDL_SetClipboardText", found.setClipboardText) &&
               bindSymbol(library, "SDL_SetHintWithPriority", found.setHintWithPriority) &&
               bindSymbol(library, "SDL_SetTextInputRect", found.setTextInputRect) &&
               bindSymbol(library, "SDL_SetWindowFullscreen", found.setWindowFullscreen) &&
               bindSymbol(library, "SDL_SetWindowIcon", found.setWindowIcon) &&
               bindSymbol(library, "SDL_SetWindowPosition", found.setWindowPosition) &&
               bindSymbol(library, "SDL_SetWindowSize", found.setWindowSize) &&
               bindSymbol(library, "SDL_ShowCursor", found.showCursor) &&
               bindSymbol(library, "SDL_StartTextInput", found.startTextInput) &&
               bindSymbol(library, "SDL_StopTextInput", found.stopTextInput) &&
               bindSymbol(library, "SDL_UnlockSurface", found.unlockSurface) &&
               bindSymbol(library, "SDL_WasInit", found.wasInit) &&
               bindSymbol(library, "SDL_free", found.free);
    });
}

// A failure is remembered as well as a success: later calls return the same null without trying
// again or logging again.
const SdlLibrary* SdlLibrary::get() {
    // Static, so the table outlives this call and pointers to it stay valid for the callers.
    static SdlLibrary library;
    // The language runs this initialiser once even when several threads arrive together; the
    // others wait for it to finish. The lambda needs no capture because `library` is static.
    static const SdlLibrary* shared = [] {
        const SdlLibrary* found =
            openOrLog(kSdlFile, library, LogLevel::Error, "No window, sound, text or pictures: ");
        // The release store pairs with the acquire load in ifOpened(): a thread that sees the
        // pointer there also sees the function pointers written before it.
        opened.store(found, std::memory_order_release);
        return found;
    }();
    return shared;
}

// Stays apart from get()'s statics on purpose: touching those would run the initialiser and load
// SDL.
const SdlLibrary* SdlLibrary::ifOpened() {
    return opened.load(std::memory_order_acquire);
}

}  // namespace engine
