// The reading comforts of the story screen: the history of the lines read and skipping what was
// read before. One persistent entity `reading` keeps the reading log for the whole run and drives
// skipping, which taps the story on through the engine's own input path one beat at a time, so
// that every score, popup, sound and save happens exactly as if the player had tapped. (Auto-
// advance is the chapter controller's; the quick bar and the history switch it through the store.)
#pragma once

#include <cstdint>
#include <string>

#include "platform/entity.h"
#include "story/reading_log.h"

namespace summer {

class ChapterController;

inline constexpr const char* reading_kind = "reading";

class Reading : public Entity {
public:
    Reading();
    void on_game_start() override;
    void on_key(Key key) override;
    void on_scroll(double rows) override;
    void on_tick() override;
    int still_ticks() const override;

    ReadingLog& log() { return m_log; }
    bool skipping() const;
    bool auto_reading() const;

    // The quick bar's and the keys' actions; each does nothing outside a chapter.
    void toggle_skip();
    void toggle_auto();
    void open_history();

    // What the chapter controller and the choice buttons tell: a beat has run with this line as
    // shown (for the history); an option was picked.
    void beat_shown(int chapter, int frame, const std::string& speaker, const std::string& shown);
    void option_picked(const std::string& label);


private:
    void set_skip(bool on, const char* reason);
    void speak_line(const std::string& name, const std::string& shown);
    void save_log();

    ReadingLog m_log;
    bool m_skip_held = false;  // on while Ctrl is held, off when it is let go
    int m_last_chapter = -1;
    int m_last_frame = -1;
    bool m_told_fault = false;
};

// The reading entity of the run, if the game has one (tests of other parts may not).
Reading* reading_of(Engine& engine);

}  // namespace summer
