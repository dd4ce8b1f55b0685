// Nothing to do but in a browser, where the page's script copies the folder out (see
// platform/web/page.js).
#include "platform/stored_files.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace summer {

void keep_written_files() {
#ifdef __EMSCRIPTEN__
    EM_ASM({
        if (typeof Module.keepWrittenFiles === 'function') Module.keepWrittenFiles();
    });
#endif
}

}  // namespace summer
