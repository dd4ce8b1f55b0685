// The flow of a chapter as a Graphviz graph (summerstory --graph): runs of beats, choices with
// their options and effects, the branches after them and the variants a love score gates, the
// scenery and music changes, the follower gains, and the end and leave beats.
#pragma once

#include <string>

#include "story/chapter_script.h"

namespace summer {

// The chapter's graph in the DOT language, ready for `dot -Tsvg`.
std::string chapter_graph(const ChapterScript& script);

}  // namespace summer
