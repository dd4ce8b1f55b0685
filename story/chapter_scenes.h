// The chapter scenes: `myroom_chapter_NN` holds the controller of chapter NN over the start card's
// backdrop; the scene numbered after the story's last chapter holds nothing of its own.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "story/chapter_script.h"

namespace summer {

class Engine;

// The backdrop of a chapter scene until frame 0's background cue replaces it.
inline constexpr const char* chapter_card_background = "bg_chapter_card";
// The empty scene after the last of a story's chapters (`myroom_chapter_19` after chapter 18).
std::string scene_after_last_chapter(int chapter_count);

void add_chapter_scene(Engine& engine, std::shared_ptr<const ChapterScript> script);
// The same, with the script to play asked for each time the scene opens, and work for the
// chapter's first tick after the one that opened it (which has the scene's own to do: its music,
// its first pictures), before the first line can be read.
using ChapterToPlay = std::function<std::shared_ptr<const ChapterScript>(Engine&)>;
using ChapterFirstTick = std::function<void(Engine&)>;
void add_chapter_scene(Engine& engine, int number, ChapterToPlay script, ChapterFirstTick first_tick = {});
void add_empty_scene(Engine& engine, const std::string& name);

}  // namespace summer
