/*
 * On Windows, joins the parent process's console if it has one and reopens stdout and stderr onto
 * it; elsewhere it does nothing.
 */
#include "platform/console.h"

#ifdef _WIN32
#include <windows.h>

#include <cstdio>
#endif

namespace ov::platform {

void attach_parent_console() {
#ifdef _WIN32
    if (AttachConsole(ATTACH_PARENT_PROCESS)) {
        std::FILE* ignored = nullptr;
        freopen_s(&ignored, "CONOUT$", "w", stdout);
        freopen_s(&ignored, "CONOUT$", "w", stderr);
    }
#endif
}

}  // namespace ov::platform
