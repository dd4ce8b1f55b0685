// The resume record: where the player is inside a chapter (the chapter, the story frame, what is
// on screen and every store field), kept in its own file beside the save so that a game killed in
// the background comes back at the very line it showed. The save file is never touched by it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/renderer.h"

namespace summer {

class Engine;
class Store;

inline constexpr const char* resume_file_name = "resume.ini";
// A record is a few kilobytes (the player's name is the longest text in it).
inline constexpr std::size_t resume_file_cap = std::size_t{1} << 20;

struct ResumeRecord {
    // What the chapter screen is doing.
    enum class Moment {
        reading,     // a line is on show; the next tap runs the next beat
        choosing,    // the choice buttons are up
        responding,  // a pick was made; its response line comes when the timer runs out
        looking,     // chapter 1's look chooser is up
    };

    double chapter = 1;
    double frame = 0;
    std::int64_t tick = 0;   // the tick of the run that wrote it
    std::string save_stamp;  // what the save file held when it was written (a hash of its bytes)
    Moment moment = Moment::reading;
    std::string speaker;
    std::string line;
    Background background;
    std::string music;  // the chapter's track on, "" for none
    bool music_loop = true;
    int choice_sets = 0;     // stacked sets of choice buttons
    int choice_options = 0;  // buttons in each set
    int response_ticks = 0;  // left on the response timer
    // Every store field, by its name.
    std::vector<std::pair<std::string, double>> numbers;
    std::vector<std::pair<std::string, std::string>> texts;

    // The same place, whatever tick wrote it.
    bool same_place(const ResumeRecord& other) const;
    friend bool operator==(const ResumeRecord&, const ResumeRecord&) = default;

    void take_store(const Store& store);
    // Sets the store's fields from the record, all but the sound toggle, which lasts one run.
    void give_store(Store& store) const;
};

std::string_view moment_name(ResumeRecord::Moment moment);

std::string resume_text(const ResumeRecord& record);
// The last record in a text of records; nothing, with `fault` saying why, if it is damaged (a check
// that does not match, a value out of place) or is not a resume record of this game.
std::optional<ResumeRecord> parse_resume_text(std::string_view text, std::string* fault);

// What the save file holds now, in the form a record keeps it: a record continues only the save it
// was written beside. Read from the file once, and again after the game saves.
std::string save_stamp(Engine& engine);

// How surely a written record is on storage when the write returns.
enum class RecordKeeping {
    // In the system's file cache: a game killed at once still leaves it behind whole (the file
    // is replaced in one rename), only a power cut may take the last few beats. For every beat,
    // where a flush (about 10 ms on a plain disk) would hold up the frame.
    cached,
    // Flushed to storage: for the game going to the background or ending.
    flushed,
};

// The file beside the save: written atomically, read with every check, and removed. A write that
// fails is reported in the trace and otherwise ignored: the game plays on.
bool write_resume_record(Engine& engine, const ResumeRecord& record, RecordKeeping keeping);
void clear_resume_record(Engine& engine);

// The record file as one chapter screen keeps it: each record of a beat is added at the end of
// the records before it, so that a beat costs what its record holds; a kill that cuts an addition
// short leaves the last whole record, which is read as the place. The file is written whole, with
// the record alone, when the screen first writes it, when it would grow past `most_bytes`, when the
// record is flushed and when an addition fails.
class ResumeRecordFile {
public:
    static constexpr std::size_t most_bytes = std::size_t{32} << 10;
    bool write(Engine& engine, const ResumeRecord& record, RecordKeeping keeping);

private:
    std::size_t m_bytes = 0;  // in the file since this screen wrote it whole; 0 before that
};

// The record Continue may resume at: one for the chapter that the loaded save holds and written
// after that save. A damaged, foreign or stale record is removed with one line on standard error
// and a trace line; a missing one gives nothing without a word.
std::optional<ResumeRecord> usable_resume_record(Engine& engine);

}  // namespace summer
