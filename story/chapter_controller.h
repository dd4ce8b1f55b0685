// The chapter controllers `chapter_01`, `chapter_02` and on: one entity kind per chapter number, all
// running their chapter's script the same way. It shows the start card, runs the beat of the
// current story frame on each tap, shows the response line when its response timer expires, and
// at the end of the chapter raises the chapter number, saves and shows the interstitial advert.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/entity.h"
#include "state/resume_file.h"
#include "story/chapter_script.h"

namespace summer {

class ChapterController : public Entity {
public:
    // `first_tick` runs on the controller's first tick, the one after the chapter opened.
    explicit ChapterController(std::shared_ptr<const ChapterScript> script,
                               std::function<void(Engine&)> first_tick = {});

    void on_create() override;
    void on_any_tap(double x, double y) override;
    void on_timer(int slot) override;
    void on_draw(Renderer& renderer) override;
    void on_suspend() override;
    void on_tick() override;
    int still_ticks() const override;

    // Set by a pick; setting it while it runs starts it again.
    void set_response_timer(int ticks) { set_timer(response_timer_slot, ticks); }
    int response_timer() const { return timer(response_timer_slot); }

    std::string character;       // the speaker key on show
    std::string dialogue;        // the line on show; "" hides the box
    std::string chapter_title;   // the start card's title
    std::string chapter_number;  // the start card's label, "Chapter 01"

    const ChapterScript& script() const { return *m_script; }
    const std::shared_ptr<const ChapterScript>& shared_script() const { return m_script; }
    // The chapter's file read again (a developer's reload): play goes on at the same frame with
    // the new script, and the line on show, its speaker and the labels of the buttons on show are
    // the new script's. Nothing else happens again (no cue, no effect, no trace of a beat).
    void take_script(std::shared_ptr<const ChapterScript> script);
    // The line of the chapter file where the text on show is written (0 for none, or for a text
    // put back from a resume record): what a tool that follows the paths of a chapter saw.
    int line_source() const { return m_line_source; }

private:
    static constexpr int response_timer_slot = 0;

    // Where a tap would not simply read on ("choice", "look", "end", "name"; nullptr where it
    // would), and whether a response line is on its way by itself.
    struct ReadingStop {
        const char* stop = nullptr;
        bool response_coming = false;
    };
    ReadingStop reading_stop() const;
    // Ticks the line on show stays with auto-advance on before the story reads on.
    int auto_advance_ticks() const;

    void run_tap_beat(const Beat& beat);
    void run_response_beat(const Beat& beat);
    void run_body(const Beat& beat, const BeatFields& fields);
    void advance();
    void show_line(const std::string& line, int source_line);
    void trace_beat(const Beat& beat);
    // Asks the renderer to make the next backgrounds ahead of the beats that show them.
    void prepare_backgrounds();
    // Keeps the resume record up to date with what is on screen (written only when it changed, or
    // to flush a record so far only cached).
    void remember(RecordKeeping keeping = RecordKeeping::cached);
    // Puts the screen back as a resume record has it; false if the record does not fit the script.
    bool resume(const ResumeRecord& record);

    std::shared_ptr<const ChapterScript> m_script;
    std::function<void(Engine&)> m_first_tick;
    // The beat whose line is on show: its frame (-1: none yet) and whether it is a response.
    int m_shown_frame = -1;
    bool m_shown_response = false;
    // Drawing only: the tick the chapter opened on (its start card fades in from there), and the
    // speaker drawn last with the tick it came on, so that a new speaker's portrait comes in while
    // the one before goes.
    std::int64_t m_opened_tick = 0;
    std::string m_drawn_character;
    std::string m_leaving_character;
    std::int64_t m_character_since = 0;
    std::string m_music;  // the track the chapter last started
    bool m_music_loop = true;
    bool m_ended = false;  // the end beat has run: the chapter's progress is in the save
    std::optional<ResumeRecord> m_remembered;  // the record last written
    bool m_remembered_flushed = false;
    ResumeRecordFile m_record_file;
    int m_line_source = 0;
    bool m_line_was_seen = true;  // the line on show had been seen before (the start card counts)
    int m_skip_ticks = 0;
    int m_auto_ticks = 0;      // ticks the line on show has been read with auto-advance on
    std::string m_auto_line;   // the line those ticks were counted for
};

// The chapter controller of the active scene, if it has one.
ChapterController* chapter_controller_in_scene(Engine& engine);

// The end beat's steps: the chapter number goes up, the game is saved, the advert is shown.
void end_chapter(Engine& engine);
void call_ads(Engine& engine);

}  // namespace summer
