// A developer's reload of the chapter on show (with --developer only): F5, the replay's `reload`
// and a change to the chapter's file on disk, where the platform watches it, read the file again
// and lint it. A chapter that passes plays on at the same frame with its new text, and its scene
// opens the new script from then on; one that does not plays on as it was, and its faults stand
// over the scene, with file and line, until a reload passes or another scene opens.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/chapter_library.h"
#include "platform/entity.h"

namespace summer {

class ChapterReloader : public Entity {
public:
    ChapterReloader(ChapterSources sources, PlayedChapters played);

    void on_key(Key key) override;
    void on_tick() override;
    void on_draw(Renderer& renderer) override;
    // A change to the file on disk wakes the window with an event of its own.
    int still_ticks() const override;

    // What the last reload found, as "file:line: message" with the file's name only.
    const std::vector<std::string>& faults() const { return m_faults; }

private:
    void follow_scene();
    void reload(const char* cause);

    ChapterSources m_sources;
    PlayedChapters m_played;
    int m_watched = 0;  // the chapter whose file is watched; 0 for none
    std::vector<std::string> m_faults;
};

// With --developer, registers the reloader as furniture of every scene.
void add_chapter_reload(Engine& engine, const ChapterLibrary& library, const PlayedChapters& played);

}  // namespace summer
