#pragma once

#include <SDL.h>

namespace engine {

// SDL2's functions, opened on first use rather than linked, so the executable does not load
// SDL2's sound, window-system and input libraries at start. SDL_ttf, SDL_mixer and SDL_image
// are opened after it and find this same library by its soname.
struct SdlLibrary {
    decltype(&::SDL_ClearError) clearError = nullptr;
    decltype(&::SDL_ConvertSurfaceFormat) convertSurfaceFormat = nullptr;
    decltype(&::SDL_CreateRGBSurfaceWithFormatFrom) createRgbSurfaceWithFormatFrom = nullptr;
    decltype(&::SDL_CreateWindow) createWindow = nullptr;
    decltype(&::SDL_Delay) delay = nullptr;
    decltype(&::SDL_DestroyWindow) destroyWindow = nullptr;
    decltype(&::SDL_FlushEvents) flushEvents = nullptr;
    decltype(&::SDL_FreeSurface) freeSurface = nullptr;
    decltype(&::SDL_GL_CreateContext) glCreateContext = nullptr;
    decltype(&::SDL_GL_DeleteContext) glDeleteContext = nullptr;
    decltype(&::SDL_GL_GetDrawableSize) glGetDrawableSize = nullptr;
    decltype(&::SDL_GL_MakeCurrent) glMakeCurrent = nullptr;
    decltype(&::SDL_GL_SetAttribute) glSetAttribute = nullptr;
    decltype(&::SDL_GL_SetSwapInterval) glSetSwapInterval = nullptr;
    decltype(&::SDL_GL_SwapWindow) glSwapWindow = nullptr;
    decltype(&::SDL_GameControllerClose) gameControllerClose = nullptr;
    decltype(&::SDL_GameControllerGetJoystick) gameControllerGetJoystick = nullptr;
    decltype(&::SDL_GameControllerName) gameControllerName = nullptr;
    decltype(&::SDL_GameControllerOpen) gameControllerOpen = nullptr;
    decltype(&::SDL_GetClipboardText) getClipboardText = nullptr;
    decltype(&::SDL_GetCurrentAudioDriver) getCurrentAudioDriver = nullptr;
    decltype(&::SDL_GetDesktopDisplayMode) getDesktopDisplayMode = nullptr;
    decltype(&::SDL_GetDisplayBounds) getDisplayBounds = nullptr;
    decltype(&::SDL_GetDisplayMode) getDisplayMode = nullptr;
    decltype(&::SDL_GetError) getError = nullptr;
    decltype(&::SDL_GetNumDisplayModes) getNumDisplayModes = nullptr;
    decltype(&::SDL_GetTicks64) getTicks64 = nullptr;
    decltype(&::SDL_GetWindowDisplayIndex) getWindowDisplayIndex = nullptr;
    decltype(&::SDL_GetWindowFlags) getWindowFlags = nullptr;
    decltype(&::SDL_GetWindowSize) getWindowSize = nullptr;
    decltype(&::SDL_HasEvent) hasEvent = nullptr;
    decltype(&::SDL_InitSubSystem) initSubSystem = nullptr;
    decltype(&::SDL_IsGameController) isGameController = nullptr;
    decltype(&::SDL_JoystickInstanceID) joystickInstanceID = nullptr;
    decltype(&::SDL_LockSurface) lockSurface = nullptr;
    decltype(&::SDL_OpenURL) openUrl = nullptr;
    decltype(&::SDL_PollEvent) pollEvent = nullptr;
    decltype(&::SDL_PumpEvents) pumpEvents = nullptr;
    decltype(&::SDL_Quit) quit = nullptr;
    decltype(&::SDL_QuitSubSystem) quitSubSystem = nullptr;
    decltype(&::SDL_RWFromConstMem) rwFromConstMem = nullptr;
    decltype(&::SDL_ResetHint) resetHint = nullptr;
    decltype(&::SDL_SetClipboardText) setClipboardText = nullptr;
    decltype(&::SDL_SetHintWithPriority) setHintWithPriority = nullptr;
    decltype(&::SDL_SetTextInputRect) setTextInputRect = nullptr;
    decltype(&::SDL_SetWindowFullscreen) setWindowFullscreen = nullptr;
    decltype(&::SDL_SetWindowIcon) setWindowIcon = nullptr;
    decltype(&::SDL_SetWindowPosition) setWindowPosition = nullptr;
    decltype(&::SDL_SetWindowSize) setWindowSize = nullptr;
    decltype(&::SDL_ShowCursor) showCursor = nullptr;
    decltype(&::SDL_StartTextInput) startTextInput = nullptr;
    decltype(&::SDL_StopTextInput) stopTextInput = nullptr;
    decltype(&::SDL_UnlockSurface) unlockSurface = nullptr;
    decltype(&::SDL_WasInit) wasInit = nullptr;
    decltype(&::SDL_free) free = nullptr;

    // The system's SDL2, opened once; null when it or one of its functions is missing (said
    // once in an error line naming its package).
    static const SdlLibrary* get();
    // The library when an earlier get() opened it, else null; never opens it.
    static const SdlLibrary* ifOpened();
    // Opens the library of that file name; false when it or one of the functions is missing.
    static bool open(const char* fileName, SdlLibrary& out);
};

// The opened library, for code that runs only once get() has answered it (a window's).
inline const SdlLibrary& sdl() {
    return *SdlLibrary::ifOpened();
}

}  // namespace engine
