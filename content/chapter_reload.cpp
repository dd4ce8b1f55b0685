// Reading the chapter on show again.
#include "content/chapter_reload.h"

#include <filesystem>

#include "platform/engine.h"
#include "state/store.h"
#include "story/chapter_controller.h"
#include "story/fault_panel.h"

namespace summer {

namespace {
// Over everything the scene draws, the history included.
constexpr int panel_depth = 2000;
}  // namespace

// The sources are the reloader's own, but m_played is a shared pointer to the map the chapter
// scenes read, so an entry written in reload is what the scene opens next time.
ChapterReloader::ChapterReloader(ChapterSources sources, PlayedChapters played)
    : Entity("chapter_reload"), m_sources(std::move(sources)), m_played(std::move(played)) {
    set_persistent();
    furniture = true;
    depth = panel_depth;
}

void ChapterReloader::on_key(Key key) {
    if (key == Key::f5) reload("key");
}

void ChapterReloader::on_tick() {
    // Goes first, so that a change is taken with the watch already on the chapter now on show.
    // With no chapter, take_change is not even called.
    follow_scene();
    FileWatch* watch = engine().file_watch();
    if (m_watched != 0 && watch && watch->take_change()) reload("file");
}

int ChapterReloader::still_ticks() const {
    // Still only while m_watched agrees with the scene. After a change of scene this gives 0,
    // since on_tick still has to let follow_scene catch up.
    const ChapterController* controller = chapter_controller_in_scene(engine());
    return (controller ? controller->script().number : 0) == m_watched ? still_for_good : 0;
}

// The file watched is the file of the chapter on show; a scene that is no chapter watches none.
// The faults of a chapter go with it.
void ChapterReloader::follow_scene() {
    const ChapterController* controller = chapter_controller_in_scene(engine());
    const int chapter = controller ? controller->script().number : 0;
    if (chapter == m_watched) return;
    m_watched = chapter;
    m_faults.clear();
    FileWatch* watch = engine().file_watch();
    const FileSource* files = engine().files();
    // The number and the faults are settled before this return, so old faults go and still_ticks
    // agrees again even where there is no file watch.
    if (!watch) return;
    auto file = m_sources.files.find(chapter);
    const auto path = files && file != m_sources.files.end() ? files->stream_name(file->second) : std::nullopt;
    watch->watch(path.value_or(std::string()));
}

void ChapterReloader::reload(const char* cause) {
    Engine& engine = this->engine();
    ChapterController* controller = chapter_controller_in_scene(engine);
    const FileSource* files = engine.files();
    if (!controller || !files) {
        engine.trace().emit("reload", {TraceField::word("by", cause), TraceField::word("result", "no_chapter")});
        return;
    }
    const int chapter = controller->script().number;
    std::vector<ScriptFault> faults;
    // Any fault, the lint's included, makes this null. A script that does come back carries its
    // number from the list, so it belongs under the same key of m_played.
    auto script = reread_chapter(*files, m_sources, chapter, engine.assets(), engine.measure(), faults);
    const double frame = store_of(engine).current_frame;
    if (script) {
        (*m_played)[chapter] = {script, true};
        // The map took its copy of the pointer above; moving it here first would leave the map
        // with a null script. That entry's true says the lines are checked, as reread_chapter
        // lints with LintScope::everything.
        controller->take_script(std::move(script));
        m_faults.clear();
        engine.trace().emit("reload", {TraceField::word("by", cause), TraceField::number("chapter", chapter),
                                       TraceField::number("frame", frame), TraceField::word("result", "ok"),
                                       TraceField::text("speaker", controller->character),
                                       TraceField::text("line", controller->dialogue)});
        return;
    }
    // The controller and m_played are untouched on this path. The new faults replace those of the
    // last reload rather than adding to them.
    m_faults.clear();
    for (const ScriptFault& fault : faults) {
        engine.warn(fault.to_string());
        m_faults.push_back(std::filesystem::path(fault.file).filename().string() + ":" + std::to_string(fault.line) +
                           ": " + fault.message);
    }
    engine.trace().emit("reload", {TraceField::word("by", cause), TraceField::number("chapter", chapter),
                                   TraceField::number("frame", frame), TraceField::word("result", "faults"),
                                   TraceField::number("faults", static_cast<double>(faults.size()))});
}

void ChapterReloader::on_draw(Renderer& renderer) { draw_fault_panel(renderer, engine().measure(), m_faults); }

void add_chapter_reload(Engine& engine, const ChapterLibrary& library, const PlayedChapters& played) {
    if (!engine.developer()) return;
    // Copied out of the library, with the cast shared, because the factory below may run after
    // this call has returned and must not refer to the library.
    ChapterSources sources{library.files, library.cast, library.chapter_count};
    engine.add_persistent([sources, played] { return std::make_unique<ChapterReloader>(sources, played); });
}

}  // namespace summer
