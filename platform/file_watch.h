// Hearing that a file the game reads has changed on disk: a writer saving the chapter that is
// being played. Only a backend knows how its machine watches files; where none does (the browser,
// the headless backend, an offscreen run), nothing is watched.
#pragma once

#include <string>

namespace summer {

class FileWatch {
public:
    virtual ~FileWatch() = default;
    // Watches the file at this path on disk in place of the one watched before; "" watches none.
    virtual void watch(const std::string& path) = 0;
    // True once after the watched file was written or replaced (an editor's save), however often.
    virtual bool take_change() = 0;
};

}  // namespace summer
